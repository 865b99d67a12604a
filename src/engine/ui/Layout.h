#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// How a Layout arranges its children.
struct Arrangement {
    /// How many go side by side: 1 makes a column, more a grid, 0 a single row.
    int columns = 0;
    Vec2 spacing{0, 0};
    Vec2 padding{0, 0};
    /// Where they gather when there is room to spare, from (0, 0) at the bottom left to (1, 1) at the top right.
    Vec2 align{0.5f, 0.5f};
    /// Whether the element takes the width or height of its children, as the content of a scroll view does.
    bool fitsWidth = false;
    bool fitsHeight = false;
};

/// Places its active child elements side by side at their own sizes. It does so at the end of any step in which
/// they were added, removed, reordered, resized, shown or hidden.
class Layout final : public Component {
public:
    explicit Layout(const Arrangement& arrangement) : arrangement(arrangement) {}

    /// Arranges now if anything has changed, for those who need the positions at once. Tells whether it had to.
    bool Settle();
    void Disturb() { disturbed = true; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Arrange();

    Arrangement arrangement;
    bool disturbed = true;
    /// Only compared, never followed.
    std::vector<Object*> arranged;
};

}  // namespace engine
