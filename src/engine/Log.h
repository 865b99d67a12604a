#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

/// The engine's log. It may be written from any thread. Any error line fails a test or a playtest.
namespace engine::log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// From now on every line is also kept in the file at `path`, which a bug report can carry. The file of the run
/// before is kept beside it with ".old" appended. Without a file the log goes on to the console alone.
void CopyToFile(const std::string& path);
/// Writes to that file alone, for what has already been said on the console in a form of its own.
void WriteToFile(Level level, std::string_view message);

/// While it lives, log lines go to its listener instead of the console.
class Redirect {
public:
    using Listener = std::function<void(Level, std::string_view)>;

    explicit Redirect(Listener listener);
    ~Redirect();
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;

private:
    Listener previous;
};

}  // namespace engine::log
