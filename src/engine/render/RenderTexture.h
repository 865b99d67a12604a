#pragma once

namespace engine {

/// A picture that a camera keeps up to date for the interface to show. Share it by `std::shared_ptr` between
/// `Camera::target` and an image. It needs no window to exist.
struct RenderTexture {
    int width = 512;
    int height = 512;
    /// The GL texture, with premultiplied alpha and its bottom row first; 0 until a camera has drawn into it.
    unsigned handle = 0;
};

}  // namespace engine
