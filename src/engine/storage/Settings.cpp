/*
 * Lays the data folder's settings over the assets' once, at construction; each setting asked for
 * is then parsed from that merged text.
 */
#include "engine/storage/Settings.h"

#include <fmt/core.h>

#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

namespace engine {
namespace {

constexpr const char* kFileName = "settings.json";

}  // namespace

Settings::Settings(const std::string& assetDir, const std::string& dataDir) {
    std::string path = assetDir + '/' + kFileName;
    try {
        text = json::Indent(files::Read(path));
        // Reassigned before the second read, so that an error names the file being worked on: the
        // data folder's from here on.
        path = dataDir + '/' + kFileName;
        if (files::Exists(path)) text = json::Overlay(text, files::Read(path));
    } catch (const DataError& error) {
        throw DataError(fmt::format("{}: {}", path, error.what()));
    }
}

void Settings::ReadInto(std::string_view name, RecordSlot value) const {
    try {
        json::Read(text, value, json::Strictness::Strict, name);
    } catch (const DataError& error) {
        throw DataError(fmt::format("{}: {}", kFileName, error.what()));
    }
}

}  // namespace engine
