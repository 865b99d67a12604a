#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/scene/Component.h"

namespace foundation {

/// The drawn outline of a mark on the floor where the player stands to act: a pad's face or a spot's circle. The mark's
/// trigger is worked out from it, and so is the tutorial's ring round it, so that a figure that stands on what is drawn
/// is answered.
class MarkOutline : public engine::Component {
public:
    /// The middle of the outline, in the object's space.
    engine::Vec3 centre{0};
    /// Half the sides of a square mark, along the object's x and z; zero for a round one.
    engine::Vec2 halfSides{0};
    /// Of a round mark; zero for a square one.
    float radius = 0;

    /// The radius of the largest ring about the middle that lies on the mark.
    float InnerRadius() const { return radius > 0 ? radius : std::min(halfSides.x, halfSides.y); }
    /// The middle in the world.
    engine::Vec3 Middle() const;
    /// Whether a point of the floor lies on the mark or within `margin` of it.
    bool Covers(engine::Vec3 point, float margin = 0) const;

    /// The marks of the scene that are running, for those who keep off them.
    static std::span<const MarkOutline* const> Running() { return running; }

    ~MarkOutline() override { std::erase(running, this); }

private:
    void OnEnable() override { running.push_back(this); }
    void OnDisable() override { std::erase(running, this); }

    static inline std::vector<const MarkOutline*> running;
};

}  // namespace foundation
