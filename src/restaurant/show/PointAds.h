#pragma once

#include "restaurant/Forward.h"

namespace restaurant {

/// A pad that fills while the player rests on it, and then shows a rewarded ad. Its object carries a trigger.
class PointAds : public Component {
public:
    Ref<engine::Image> fillAmount;

protected:
    virtual void Reward() = 0;

private:
    void OnEnable() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    engine::TweenHandle tween;
    /// It fills once a visit.
    bool hasStarted = false;
};

/// Starts the show of the pole above it.
class PointAdsDancerPoleDancing : public PointAds {
    void Reward() override;
};

}  // namespace restaurant
