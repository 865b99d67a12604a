/*
 * Asks the current GL context who draws, so both functions need a context that is current on the
 * calling thread.
 */
#include "engine/render/gl/Driver.h"

#include <GLES3/gl3.h>

#include <string_view>

namespace engine {

namespace {

std::string_view Say(GLenum name) {
    // Without a current context glGetString returns null, from which no string_view may be built.
    const auto* words = reinterpret_cast<const char*>(glGetString(name));
    return words ? words : "unknown";
}

}  // namespace

bool IsSoftwareDriver() {
    const std::string_view name = Say(GL_RENDERER);
    for (const std::string_view software : {"llvmpipe", "softpipe", "SwiftShader"}) {
        if (name.find(software) != std::string_view::npos) return true;
    }
    return false;
}

std::string DriverName() { return std::string(Say(GL_RENDERER)) + ", " + std::string(Say(GL_VERSION)); }

}  // namespace engine
