/*
 * Sends Xlib errors to the innermost living catch through one handler for the whole process.
 * Catches are linked through `outer`, so they must end in the reverse order of their making.
 */
#include "engine/platform/XErrors.h"

#include <X11/Xlib.h>

namespace engine {
namespace {

XErrorCatch* catching = nullptr;
XErrorHandler uncaught = nullptr;

}  // namespace

XErrorCatch::XErrorCatch() : outer(catching) {
    // Installed once only: a second time would store this handler in `uncaught`, and it would call
    // itself without end.
    [[maybe_unused]] static const bool installed = [] {
        uncaught = XSetErrorHandler([](Display* display, XErrorEvent* error) {
            if (!catching) return uncaught ? uncaught(display, error) : 0;
            if (catching->first.empty()) {
                char text[256] = "";
                XGetErrorText(display, error->error_code, text, sizeof text);
                catching->first = text;
            }
            return 0;
        });
        return true;
    }();
    catching = this;
}

XErrorCatch::~XErrorCatch() { catching = outer; }

}  // namespace engine
