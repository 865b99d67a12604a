/*
 * Sends each log line to the console, or to a listener in its place, and also to a file once one
 * has been opened. One mutex guards the listener, the file and the writing itself, which is why
 * loggers without locks of their own are enough.
 */
#include "engine/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <utility>

namespace engine::log {
namespace {

std::mutex mutex;
Redirect::Listener redirected;
std::shared_ptr<spdlog::logger> fileCopy;

spdlog::logger& Console() {
    // Made once, on first use, because spdlog refuses a second logger of the same name.
    static const auto logger = [] {
        auto made = spdlog::stderr_color_st("bellhop");
        made->set_pattern("%T.%e %^%l%$ %v");
        return made;
    }();
    return *logger;
}

spdlog::level::level_enum Spdlog(Level level) {
    // Indexed by the value of Level, so both must keep the same order: Warning is 1 and gives
    // warn.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return kLevels[static_cast<int>(level)];
}

spdlog::string_view_t Spdlog(std::string_view message) { return {message.data(), message.size()}; }

}  // namespace

void Write(Level level, std::string_view message) {
    // The lock is held while the listener runs and can't be taken twice by one thread, so a
    // listener must not write to the log.
    const std::scoped_lock lock(mutex);
    if (redirected) {
        redirected(level, message);
    } else {
        Console().log(Spdlog(level), Spdlog(message));
    }
    if (fileCopy) fileCopy->log(Spdlog(level), Spdlog(message));
}

void WriteToFile(Level level, std::string_view message) {
    const std::scoped_lock lock(mutex);
    if (fileCopy) fileCopy->log(Spdlog(level), Spdlog(message));
}

void CopyToFile(const std::string& path) {
    std::error_code missing;
    // The error code takes the failure when there is no earlier file, so that a first run goes on.
    std::filesystem::rename(path, path + ".old", missing);
    std::shared_ptr<spdlog::logger> made;
    try {
        made =
            std::make_shared<spdlog::logger>("file", std::make_shared<spdlog::sinks::basic_file_sink_st>(path, true));
    } catch (const spdlog::spdlog_ex& error) {
        // This logs through Write, which takes the mutex, so it must come before the lock below.
        return Warning("Keeping no log file: {}", error.what());
    }
    made->set_pattern("%Y-%m-%d %T.%e %l %v");
    // A run that is killed, or that crashes, is the one whose log is wanted.
    made->flush_on(spdlog::level::info);
    const std::scoped_lock lock(mutex);
    fileCopy = std::move(made);
}

Redirect::Redirect(Listener listener) {
    const std::scoped_lock lock(mutex);
    previous = std::exchange(redirected, std::move(listener));
}

Redirect::~Redirect() {
    const std::scoped_lock lock(mutex);
    // Redirects nest, so they must end in the reverse order of their making for the right listener
    // to come back.
    redirected = std::move(previous);
}

}  // namespace engine::log
