#include "engine/render/gl/Driver.h"

#include <GLES3/gl3.h>

#include <string_view>

namespace engine {

bool IsSoftwareDriver() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    for (const std::string_view software : {"llvmpipe", "softpipe", "SwiftShader"}) {
        if (name.find(software) != std::string_view::npos) return true;
    }
    return false;
}

}  // namespace engine
