#pragma once

#include <string>
#include "restaurant/Forward.h"

namespace restaurant {

/// A beer tower. Its object is active exactly while it holds beer, so one that starts inactive is empty, and its two
/// triggers are not beneath it. It is named like the carried tower that refills it: "BoomgBeer" for "Beer".
class BoomgBeerCtrl : public Component {
public:
    std::string nameBeer;
    /// The gauge.
    Ref<engine::Image> image;
    /// Where a full tower is fetched: inside its "HoldBoomg" source.
    Ref<Object> posTakeBoomgBeer;
    /// Where it is set up and drawn from: inside the trigger of its FillOrTakeBeer.
    Ref<Object> posFillBoomgBeerOrTakeBeer;
    int fillMax = 7;

    bool IsFill() const { return Self().ActiveSelf(); }
    int FillAmount() const { return IsFill() ? fillAmount : 0; }
    void DeductBeer();
    /// Takes the full tower out of those hands, if it is empty itself.
    void Refill(HoldCtrl& hands);

private:
    void OnEnable() override { SetFillAmount(fillMax); }
    void SetFillAmount(int beers);

    int fillAmount = 0;
};

/// A tower's stand. Its object is the source of that beer: tagged "HoldFood", named like the beer, with a trigger that
/// is tall enough to touch a carried tower.
class FillOrTakeBeer : public Component {
public:
    Ref<BoomgBeerCtrl> boomgBeerCtrl;

private:
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
};

}  // namespace restaurant
