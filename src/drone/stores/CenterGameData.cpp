/*
 * Keeps the player's progress as three numbers in Prefs, so that nothing but playLevel lives in
 * the object itself. UnlockNextLevel goes through the single setters and then saves once for both.
 */
#include "drone/stores/CenterGameData.h"

#include <algorithm>

#include "engine/storage/Prefs.h"

namespace drone {
namespace {

using engine::Prefs;

constexpr std::string_view kUnlockedLevel = "UnlockedLevel";
constexpr std::string_view kPlayLevel = "PlayLevel";
constexpr std::string_view kMaxPlayLevel = "MaxPlayLevel";

}  // namespace

int CenterGameData::GetUnlockedLevel() const { return Prefs::GetInt(kUnlockedLevel); }

void CenterGameData::SetUnlockedLevel(int levelIndex) {
    if (GetUnlockedLevel() < levelIndex) Prefs::SetInt(kUnlockedLevel, levelIndex);
}

int CenterGameData::GetPlayLevel() { return playLevel = Prefs::GetInt(kPlayLevel); }

void CenterGameData::SetPlayLevel(int levelIndex) { Prefs::SetInt(kPlayLevel, levelIndex); }

int CenterGameData::GetMaxPlayLevel() const { return Prefs::GetInt(kMaxPlayLevel); }

void CenterGameData::SetMaxPlayLevel(int levelIndex) {
    Prefs::SaveInt(kMaxPlayLevel, std::max(levelIndex, GetMaxPlayLevel()));
}

void CenterGameData::UnlockNextLevel(int currentLevel, int maxLvlIndex) {
    // Clamping before adding 1 keeps the result from 0 to maxLvlIndex, which must not be negative.
    // With a maxLvlIndex of 9, level 3 leads to 4 and level 9 to 9 again.
    const int next = std::clamp(currentLevel, -1, maxLvlIndex - 1) + 1;
    SetUnlockedLevel(next);
    SetPlayLevel(next);
    Prefs::Save();
}

}  // namespace drone
