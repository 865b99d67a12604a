#pragma once

#include <cstdint>
#include <string>

#include "engine/render/Model.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// The description behind a Sprite, which only the painter reads.
struct SpriteData {
    enum class Kind { Box, Stack, Polygon, Strokes, Letter, Emoji, Thumbnail, Live, Icon };

    Kind kind = Kind::Box;
    Color top{};
    Color bottom{};
    /// A box's corner radius, or how far a figure extends around its paths.
    float radius = 0.0f;
    float blur = 0.0f;
    float border = 0.0f;
    Color borderColor{};
    Color shadowColor = Color::Clear();
    float shadowBlur = 0.0f;
    float shadowDrop = 0.0f;

    std::vector<std::vector<Vec2>> paths;
    char32_t letter = 0;
    std::string emoji;
    Model model;
    float yaw = 0.0f;
    float pitch = 0.0f;
    std::shared_ptr<const RenderTexture> texture;
    std::vector<SpriteLayer> layers;
    std::vector<SpritePiece> pieces;

    /// Names the picture in the atlas: the same for sprites that differ only in how it is coloured.
    std::uint64_t pictureKey = 0;

    bool operator==(const SpriteData&) const = default;
};

}  // namespace engine
