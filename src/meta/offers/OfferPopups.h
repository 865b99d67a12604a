#pragma once

#include "foundation/ui/BasePopup.h"
#include "meta/Dates.h"
#include "meta/Reward.h"
#include "meta/Vocabulary.h"

namespace meta {

/// Hands out its contents for the taking. The gem offer and the coin offer are no more than this.
class OfferPopup : public foundation::BasePopup {
public:
    Reward contents;
    Ref<engine::Button> takeButton;

    virtual void Take();
};

/// Gems and cash, for a player who is short of gems.
using UIGemOfferManager = OfferPopup;
/// Ability coins and cash, for a player who is short of coins.
using UICoinOfferManager = OfferPopup;

/// An offer that can be taken once a day. Until it is, it greets every start of a hotel above level 1, and waits behind
/// its opener.
class UIDailyOfferManager : public OfferPopup {
public:
    /// The mark on its opener.
    Ref<Object> badge;

    void Take() override;

private:
    void OnFirstFrame() override;
    void OnUpdate() override;
    engine::Routine ShowWhenClear();
    bool CanShowDailyOffer() const;

    /// The first run notes its date as if the offer had been taken, yet has one to give.
    bool hasFirstOffer = false;
    SecondHand secondHand;
};

}  // namespace meta
