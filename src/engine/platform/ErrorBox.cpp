#include "engine/platform/ErrorBox.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

/// The box is as wide as its longest line, and a path can make one very long.
std::string Wrapped(const std::string& text) {
    constexpr std::size_t kWidth = 72;
    std::istringstream words(text);
    std::string wrapped;
    std::size_t lineStart = 0;
    for (std::string word; words >> word;) {
        if (wrapped.size() > lineStart && wrapped.size() - lineStart + 1 + word.size() > kWidth) {
            wrapped += '\n';
            lineStart = wrapped.size();
        } else if (!wrapped.empty()) {
            wrapped += ' ';
        }
        wrapped += word;
    }
    return wrapped;
}

}  // namespace

void ShowErrorBox(const std::string& title, const std::string& text) {
    // SDL shows the box from a child process, which must not outlive the game however the game is ended.
    [[maybe_unused]] static const int withTheGame =
        pthread_atfork(nullptr, nullptr, [] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Wrapped(text).c_str(), nullptr) != 0) return;
    if (const char* record = std::getenv("BELLHOP_SHOWN_MESSAGES"); record && *record) {
        std::ofstream(record, std::ios::app) << title << ": " << text << '\n';
    }
}

}  // namespace engine
