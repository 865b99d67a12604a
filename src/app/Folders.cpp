/*
 * Picks the folder for the player's data from the command line or the environment, and proves at
 * the start that the shipped files can be opened; both throw when they find nothing usable.
 */
#include "app/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace app {
namespace {

/// Empty when the variable is unset or relative, which the XDG rules say to ignore.
std::filesystem::path FolderIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : "";
}

}  // namespace

std::string ChooseDataDir(const std::string& asked) {
    // A relative folder is resolved against the current directory, so "saves" asked for in /tmp
    // becomes /tmp/saves. Nothing here creates the folder.
    if (!asked.empty()) return std::filesystem::absolute(asked);
    if (const auto data = FolderIn("XDG_DATA_HOME"); !data.empty()) return data / "bellhop";
    if (const auto home = FolderIn("HOME"); !home.empty()) return home / ".local/share/bellhop";
    throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set: name a data folder with --data-dir");
}

void CheckDataFiles(const std::string& assetDir) {
    std::istringstream names(BELLHOP_DATA_FILES);
    for (std::string name; std::getline(names, name, ':');) {
        const std::string path = (std::filesystem::path(assetDir) / name).string();
        if (!std::ifstream(path)) throw std::runtime_error("Cannot read the data file " + path);
    }
}

}  // namespace app
