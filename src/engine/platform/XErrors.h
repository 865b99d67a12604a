#pragma once

#include <string>

namespace engine {

/// Xlib ends the process on an error that nobody handles, and a system without a usable OpenGL driver raises one while
/// SDL probes it. While a catch lives, such errors are noted rather than fatal, so that the window can say what went
/// wrong. Outside one they end the process as before. Make the first before SDL reaches the display, which keeps the
/// handler that it finds and calls it in turn.
class XErrorCatch {
public:
    XErrorCatch();
    ~XErrorCatch();
    XErrorCatch(const XErrorCatch&) = delete;
    XErrorCatch& operator=(const XErrorCatch&) = delete;

    /// Xlib's words for the first error caught, or nothing.
    const std::string& First() const { return first; }

private:
    std::string first;
    XErrorCatch* outer;
};

}  // namespace engine
