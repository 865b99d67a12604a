#pragma once

#include "restaurant/Forward.h"

namespace restaurant {

/// On the player: pays the pad underfoot while no finger is on the screen, and offers help when the cash runs out.
class PlayerManager : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnUpdate() override;
    void OfferHelp();

    Ref<SpendPoint> spendPoint;
    bool isOpenedUINotEnough = false;
};

}  // namespace restaurant
