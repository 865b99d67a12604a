#pragma once

#include <initializer_list>
#include <string_view>
#include <variant>

namespace online {

/// Takes note of named events in the player's progress.
class Analytics {
public:
    struct Parameter {
        std::string_view name;
        std::variant<int, std::string_view> value;
    };

    virtual ~Analytics() = default;
    virtual void LogEvent(std::string_view name, std::initializer_list<Parameter> parameters) = 0;
};

/// Logs to the game's analytics service: `online::LogEvent("level_up", {{"level", 3}})`.
void LogEvent(std::string_view name, std::initializer_list<Analytics::Parameter> parameters = {});

}  // namespace online
