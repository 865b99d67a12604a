#pragma once

#include "hotel/Forward.h"

namespace hotel {

class GameManager;

/// The experience bar, which spans the last ten points of the level.
class ExpUI : public Component {
public:
    Ref<engine::Image> imageExp;
    Ref<engine::Text> textAmountExp;
    Ref<engine::Text> textLevel;

private:
    void OnUpdate() override;
    void SetTextExp(const GameManager& game);

    int expLevel = -1;
    int expAmount = -1;
};

/// A star that drifts from the middle of the screen and then flies into the experience bar. It is the root of
/// `FXManager::starExp`: a screen element, with an image.
class StarFx : public Component {
public:
    /// How long the flight takes, after a second of drifting.
    float duration = 2.0f;

private:
    void OnEnable() override;
};

}  // namespace hotel
