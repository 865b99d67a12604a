#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace foundation {

/// A place that one character or thing takes at a time: a seat, a spot in a queue, the spot of a gift. Whoever takes it
/// stands at its object's position and faces its way.
class WaitingPoint : public engine::Component {
public:
    bool isFill = false;
};

using WaitingPoints = std::vector<engine::Ref<WaitingPoint>>;

/// The first place that nobody has taken; empty when all are.
inline engine::Ref<WaitingPoint> FirstFree(const WaitingPoints& points) {
    for (const auto& point : points) {
        if (!point->isFill) return point;
    }
    return nullptr;
}

}  // namespace foundation
