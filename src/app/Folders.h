#pragma once

#include <string>

namespace app {

/// The absolute path of the folder that was asked for or, when none was, of ours in the user's XDG data folder.
std::string ChooseDataDir(const std::string& asked);

/// Throws when a data file that the game was built with cannot be read. Tables are loaded when first needed, and a
/// broken installation must show at the start, not an hour into play.
void CheckDataFiles(const std::string& assetDir);

}  // namespace app
