#pragma once

#include "drone/Forward.h"

namespace drone {

/// A place on the board: it shows what a tap on it would mean, and says when it gets one.
class GameplayNode : public Component {
public:
    /// A press counts when it hits this ball, which holds the node and the drone above it.
    static constexpr Vec3 kTapCentre{0, 0.45f, 0};
    static constexpr float kTapRadius = 0.85f;

    enum class Look {
        Normal,
        /// A target of the selected drone, or a node that may be banned.
        CanSelect,
        /// Under the selected drone.
        Selected,
    };

    int nodeId = 0;
    bool isEndNode = false;
    Ref<Object> normal;
    Ref<Object> selected;
    Ref<Object> hightlight;
    Ref<Object> banned;
    Ref<Object> circleRed;
    Ref<Object> circleGreen;
    engine::Signal<> tapped;

    void Show(Look look, bool isBanned);

private:
    void OnUpdate() override;
};

/// Shows the effect of a tap.
class FXSpawnController : public foundation::Singleton<FXSpawnController> {
public:
    Template clickFX;

    /// From the pool, and still hidden.
    Object& SpawnFX(const Template& effect, Vec3 position);
};

}  // namespace drone
