#pragma once

#include "drone/Forward.h"

namespace drone {

/// Directs the scenery behind the board, whose birds come and go until the level is lost.
class GameplaySpineBG : public Component {
public:
    /// It has the states "idle", "lose", "bird_fly_in" and "bird_fly_out".
    Ref<engine::Animator> animator;

    void PlayLoseAnim();

private:
    void OnFirstFrame() override { Start(BirdCycle()); }

    Routine BirdCycle();
    Routine LoseSequence();
    void PlaySpineAnimation(std::string_view animName, bool isLoop);
};

}  // namespace drone
