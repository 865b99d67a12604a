#include "engine/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>
#include <utility>

namespace engine::log {
namespace {

std::mutex mutex;
Redirect::Listener redirected;

spdlog::logger& Console() {
    static const auto logger = [] {
        auto made = spdlog::stderr_color_st("bellhop");
        made->set_pattern("%T.%e %^%l%$ %v");
        return made;
    }();
    return *logger;
}

}  // namespace

void Write(Level level, std::string_view message) {
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    const std::scoped_lock lock(mutex);
    if (redirected) {
        redirected(level, message);
    } else {
        Console().log(kLevels[static_cast<int>(level)], spdlog::string_view_t(message.data(), message.size()));
    }
}

Redirect::Redirect(Listener listener) {
    const std::scoped_lock lock(mutex);
    previous = std::exchange(redirected, std::move(listener));
}

Redirect::~Redirect() {
    const std::scoped_lock lock(mutex);
    redirected = std::move(previous);
}

}  // namespace engine::log
