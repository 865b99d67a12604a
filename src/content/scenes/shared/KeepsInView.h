#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Rect.h"

namespace content {

/// Slides a canvas that hangs in the air, such as an order bubble, sideways along the screen so that `shown` stays
/// whole in the window and clear of the display's side buttons, once any of it would show. It comes back to its place
/// as soon as there is room.
class KeepsInView : public engine::Component {
public:
    /// What must be seen whole: the bubble, which its canvas holds in the middle.
    engine::Ref<engine::Rect> shown;

private:
    /// After the camera has moved, so that the sign is placed for what this frame shows.
    int Order() const override { return 100; }
    void OnLateUpdate() override;

    std::optional<engine::Vec3> home;
};

}  // namespace content
