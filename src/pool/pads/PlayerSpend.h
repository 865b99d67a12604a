#pragma once

#include "engine/scene/Template.h"
#include "pool/Forward.h"

namespace pool {

/// Pays the pad under the avatar, one tick a step while the screen isn't touched. It is on the avatar's own object.
class PlayerSpend : public Component {
public:
    /// The bill that flies to the pad: a template of its own, since all its instances are hidden together.
    engine::Template moneyModel;

    /// The pad under the player, if any.
    Ref<Pad> Target() const { return pad; }

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnUpdate() override;

    void Pay();
    void OfferCash();
    void SpendAnimation();
    void LeavePad();

    Ref<Pad> pad;
    bool hasPaid = false;
    bool hasOffered = false;
    /// The next pad that a purchase brings out underfoot takes nothing until the player has moved; one that appears
    /// under a player who has paid nothing since stopping is stood on like any other.
    bool appearedUnderfoot = false;
    bool hasPaidAtThisStop = false;
};

/// How much a full tick takes from a pad that has this much left.
int SliceFor(int priceLeft);

}  // namespace pool
