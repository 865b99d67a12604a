/*
 * Prints a save file's content as text for the `dump` command, treating the folder that holds it
 * as the save folder.
 */
#include <filesystem>

#include "engine/platform/Application.h"
#include "engine/storage/SaveFiles.h"
#include "engine/storage/Settings.h"
#include "playtest/commands/Commands.h"

namespace playtest {

std::string Dump(const std::string& path) {
    // Made absolute first, since a bare file name has no parent path to take.
    const std::string folder = std::filesystem::absolute(path).parent_path();
    const engine::Settings settings(engine::Application::LocateAssets(), folder);
    const engine::SaveFiles saveFiles(folder, engine::Settings::Read<std::string>("saveSecret"));
    try {
        return saveFiles.Describe(engine::files::Read(path));
    } catch (const engine::DataError& error) {
        throw Failure(fmt::format("{}: {}", path, error.what()));
    }
}

}  // namespace playtest
