#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {

class DrawList;

/// A component that shows something in 3D while it is enabled and its object is active.
class Drawable : public Component {
public:
    /// Adds what it shows now. Drawing must never change the state of the game.
    virtual void Draw(DrawList& list) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// The object's layer as a camera's mask has it.
    std::uint32_t LayerBit() const;

private:
    std::size_t slot = 0;
};

}  // namespace engine
