#include "engine/platform/ErrorBox.h"

#include <SDL.h>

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
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), Wrapped(text).c_str(), nullptr) != 0) return;
    if (const char* record = std::getenv("BELLHOP_SHOWN_MESSAGES"); record && *record) {
        std::ofstream(record, std::ios::app) << title << ": " << text << '\n';
    }
}

}  // namespace engine
