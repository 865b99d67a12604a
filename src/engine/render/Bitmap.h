#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// A picture in memory: four bytes a pixel (red, green, blue, alpha), top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    /// Throws when the file cannot be written.
    void SavePng(const std::string& path) const;
};

}  // namespace engine
