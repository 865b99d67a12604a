#pragma once

#include "playtest/Registry.h"

namespace playtest {

/// Random drags and taps in `scene` for that much game time. Only a logged error or a crash fails it.
void Monkey(Bot& bot, const std::string& scene, const Stage& stage, double minutes);

/// Plays and draws `scene` at its fullest and returns the figures as one line of JSON.
std::string Bench(Bot& bot, const std::string& scene, const Stage& stage);

/// The JSON in a save file, opened with the secret that the game would use in that file's folder.
std::string Dump(const std::string& path);

}  // namespace playtest
