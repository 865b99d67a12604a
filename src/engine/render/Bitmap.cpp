#include "engine/render/Bitmap.h"

#include <stb/stb_image_write.h>

#include <fstream>
#include <stdexcept>

namespace engine {

void Bitmap::SavePng(const std::string& path) const {
    std::ofstream file(path, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    const bool encoded = stbi_write_png_to_func(write, &file, width, height, 4, rgba.data(), width * 4) != 0;
    file.close();
    if (!encoded || !file) throw std::runtime_error("Cannot write the picture " + path);
}

}  // namespace engine
