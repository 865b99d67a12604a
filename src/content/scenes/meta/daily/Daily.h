#pragma once

#include "engine/ui/Button.h"

namespace meta {
class UIDailyQuest;
}

/// The panels that turn over at midnight. Each goes under `panels`, and `opener`, made by `AddOpener`, opens it and
/// wears its badge. They pay through the scene's RunningMode.
namespace content::metascene {

/// `mode` names the table of templates: "hotel" or "restaurant". The scene needs a SharedSave.
meta::UIDailyQuest& BuildDailyQuests(engine::Object& panels, engine::Button& opener, std::string_view mode);

enum class GiftBoxes { Without, With };

/// The calendar shows `opener` once `isUnlocked` holds, and hides it for good when all has been claimed.
void BuildLoginCalendar(engine::Object& panels, engine::Button& opener, std::function<bool()> isUnlocked,
                        GiftBoxes boxes = GiftBoxes::Without);

void BuildStreakCalendar(engine::Object& panels, engine::Button& opener);

}  // namespace content::metascene
