#pragma once

#include "meta/Vocabulary.h"

namespace engine {
class Animator;
}

namespace meta {

/// The box in which a drawn skin arrives. Whenever it is shown it drops, then waits for a tap, bursts open and gives
/// way to the prize.
class UnlockBox : public Component {
public:
    /// Begins with the drop, whose events are "Bump" and, at its end, "Dropped". The trigger "open" opens it.
    Ref<engine::Animator> box;
    /// Shown while the box waits.
    Ref<engine::Button> idleBox;
    Ref<Object> bgFlash;
    Ref<Object> bgSkinUnBox;

    void OpenBox();

private:
    void OnFindReferences() override;
    void OnEnable() override;

    engine::Routine Opening();

    bool isOpen = false;
};

/// Flashes its image over the screen whenever it is shown, and hides itself again.
class BGFlash : public Component {
public:
    float timeFadeToOne = 0.1f;
    float waitTime = 0.5f;
    float timeFadeToZero = 1.0f;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace meta
