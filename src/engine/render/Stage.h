#pragma once

#include <vector>

#include "engine/Service.h"

namespace engine {

class Camera;
class Drawable;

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
