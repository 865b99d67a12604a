/*
 * Writes each event as one line of JSON, first moving the file aside if the line would take it
 * past the limit. If the move fails, the event is dropped with a warning.
 */
#include "online/local/AnalyticsFile.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "engine/Log.h"
#include "engine/storage/Files.h"

namespace online {

AnalyticsFile::AnalyticsFile(std::string path, std::uintmax_t maxBytes) : path(std::move(path)), maxBytes(maxBytes) {}

void AnalyticsFile::LogEvent(std::string_view name, std::initializer_list<Parameter> parameters) {
    nlohmann::ordered_json event = {{"event", name}};
    for (const Parameter& parameter : parameters) {
        std::visit([&](const auto& value) { event["parameters"][std::string(parameter.name)] = value; },
                   parameter.value);
    }
    // Without indentation the event stays on one line, and invalid UTF-8 is replaced, where dump
    // would otherwise throw.
    const std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // With a limit of 131072, a file of 131000 bytes makes way for a line of 100. If the size
    // can't be read, as when there is no file yet, the move is skipped.
    if (!error && size + line.size() > maxBytes) {
        std::filesystem::rename(path, path + ".old", error);
        if (error) {
            engine::log::Warning("Could not set {} aside: {}", path, error.message());
            return;
        }
    }
    try {
        engine::files::Append(path, line);
    } catch (const std::system_error& error) {
        engine::log::Warning("Could not append to {}: {}", path, error.what());
    }
}

}  // namespace online
