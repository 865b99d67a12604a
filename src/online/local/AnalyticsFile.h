#pragma once

#include <cstdint>
#include <string>

#include "online/Analytics.h"

namespace online {

/// Analytics that go nowhere: one JSON line per event in a local file. A full file becomes "<name>.old", replacing
/// the one before it, so the two together never exceed twice the limit.
class AnalyticsFile : public Analytics {
public:
    explicit AnalyticsFile(std::string path, std::uintmax_t maxBytes = 128 * 1024);

    void LogEvent(std::string_view name, std::initializer_list<Parameter> parameters) override;

private:
    std::string path;
    std::uintmax_t maxBytes;
};

}  // namespace online
