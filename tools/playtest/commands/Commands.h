#pragma once

#include "playtest/Registry.h"

namespace playtest {

/// What the monkey may be told to leak, to show that it notices.
enum class PlantedLeak { None, Objects, Memory };

/// Random drags and taps in `scene` for that much game time, with `kills` ends of the program at random moments. It
/// fails on a logged error, a balance below zero, an avatar held still with no panel open, objects or memory that keep
/// growing, or a program that doesn't come back from a kill to what it had saved.
void Monkey(Bot& bot, const std::string& scene, const Stage& stage, double minutes, int kills,
            PlantedLeak planted = PlantedLeak::None);

/// Plays and draws `scene` at its fullest and returns the figures as one line of JSON.
std::string Bench(Bot& bot, const std::string& scene, const Stage& stage);

/// The JSON in a save file, opened with the secret that the game would use in that file's folder.
std::string Dump(const std::string& path);

}  // namespace playtest
