#pragma once

#include <type_traits>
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

// Every mode has places of its own kinds, each with an `isFill`, so these take any of them.

/// The first place that nobody has taken, now taken; empty when all are.
template <class Place>
engine::Ref<Place> TakeFirstFree(const std::vector<engine::Ref<Place>>& places) {
    for (const auto& place : places) {
        if (place->isFill) continue;
        place->isFill = true;
        return place;
    }
    return nullptr;
}

/// Gives back the place in `held`, if any, and takes `next`, if any.
template <class Place>
void Claim(engine::Ref<Place>& held, std::type_identity_t<engine::Ref<Place>> next) {
    if (held) held->isFill = false;
    held = std::move(next);
    if (held) held->isFill = true;
}

/// Gives back a place, if one is held, and forgets it.
template <class Place>
void Vacate(engine::Ref<Place>& held) {
    Claim(held, nullptr);
}

}  // namespace foundation
