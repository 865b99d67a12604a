#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Model.h"

namespace engine {

/// How a model's shadow is made: not at all, once while it stands still, or in every frame.
enum class Casting : std::uint8_t { None, Cached, Live };

/// One model to draw in the current frame.
struct DrawItem {
    const Model* model = nullptr;
    Mat4 transform{1.0f};
    Color tint{};
    /// One bit, to test against a camera's mask.
    std::uint32_t layerBit = 1;
    /// Only what is cached has its patterns laid out in the world; all else carries them along.
    Casting casting = Casting::None;
    /// Filled in by the list.
    Extent bounds{};

    bool Casts(Casting how, std::uint32_t layers) const {
        return casting == how && tint.a >= 1.0f && (layerBit & layers);
    }
};

/// What the scene shows in one frame. The models must outlive the frame's drawing.
class DrawList {
public:
    void Add(DrawItem item) {
        if (item.model->Empty() || item.tint.a <= 0.0f) return;
        item.bounds = item.model->DrawnBounds().Transformed(item.transform);
        items.push_back(item);
    }
    void Clear() { items.clear(); }
    const std::vector<DrawItem>& Items() const { return items; }

private:
    std::vector<DrawItem> items;
};

}  // namespace engine
