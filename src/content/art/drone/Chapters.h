#pragma once

#include "content/art/scenery/Garden.h"
#include "content/art/widgets/Theme.h"

namespace content::lagoon {

inline constexpr int kLevelsPerChapter = 10;
inline constexpr int kChapterCount = 10;

/// The waters in which one page of levels is played.
struct Chapter {
    const char* name;
    const char* emoji;
    widgets::Tone tone;
    Color sea;
    Color turf;
    garden::TreeStyle trees;
};

/// An index beyond either end gives the nearest chapter.
const Chapter& ChapterOf(int levelIndex);

}  // namespace content::lagoon
