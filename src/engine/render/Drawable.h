#pragma once

#include <cstdint>
#include <vector>

#include "engine/Service.h"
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

class Camera;

/// The drawables and cameras that are switched on.
class Stage : public Service<Stage> {
public:
    const std::vector<Drawable*>& Drawables() const { return drawables; }
    /// In the order in which they were enabled.
    const std::vector<Camera*>& Cameras() const { return cameras; }

private:
    friend class Camera;
    friend class Drawable;
    std::vector<Drawable*> drawables;
    std::vector<Camera*> cameras;
};

}  // namespace engine
