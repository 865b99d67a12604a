/*
 * Finds a table's JSON file, reads it into the record and turns file errors into DataError, so
 * callers handle one type.
 */
#include "engine/storage/DataTable.h"

#include <fmt/core.h>

#include <system_error>

#include "engine/platform/Application.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

namespace engine {

void ReadTable(std::string_view name, RecordSlot table) {
    // Without a running Application the asset folder is located separately.
    const std::string assets = Application::Exists() ? Application::AssetDir() : Application::LocateAssets();
    const std::string path = fmt::format("{}/data/{}.json", assets, name);
    try {
        json::Read(files::Read(path), table, json::Strictness::Strict);
    } catch (const DataError& error) {
        throw DataError(fmt::format("{}: {}", path, error.what()));
    } catch (const std::system_error& error) {
        // The system error's message already contains the path.
        throw DataError(error.what());
    }
}

}  // namespace engine
