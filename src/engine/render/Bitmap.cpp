#include "engine/render/Bitmap.h"

#include <stb/stb_image_write.h>

#include <stdexcept>
#include <string>

#include "engine/storage/Files.h"

namespace engine {

void Bitmap::SavePng(const std::string& path) const {
    std::string png;
    const auto write = [](void* encoded, void* bytes, int count) {
        static_cast<std::string*>(encoded)->append(static_cast<const char*>(bytes), static_cast<std::size_t>(count));
    };
    if (stbi_write_png_to_func(write, &png, width, height, 4, rgba.data(), width * 4) == 0) {
        throw std::runtime_error("Cannot encode the picture " + path);
    }
    // Whatever has the name, a link among them, is replaced rather than written through.
    files::Replace(path, png);
}

}  // namespace engine
