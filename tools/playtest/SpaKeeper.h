#pragma once

#include "playtest/Shopping.h"
#include "pool/Forward.h"
#include "pool/carrying/PlayerHold.h"

namespace playtest {

/// Runs the pool as a thrifty player would: saves up for the cheapest pad, does the chores that no staff does yet, and
/// declines every ad. It lasts as long as the scene in which it was made.
class SpaKeeper : public Shopper<pool::Pad> {
public:
    explicit SpaKeeper(Bot& bot);

    /// Goes wherever the tutorial says, until it is over.
    void FinishTutorial();
    pool::Refs<pool::Pad> PadsOnSale() const override;
    bool Pay(pool::Pad& pad) override;

    // Each says whether there was such a thing to do.
    bool ChasePeeper();
    bool Clean(pool::Ref<pool::Soilable> facility);
    bool BringTowels();
    bool BringStones();
    bool ServeDesk();
    /// Goes to one pile, provided that this much is lying about in all.
    bool CollectCash(int wanted);
    /// Whichever is most pressing of those that earn.
    bool DoAChore();

private:
    int CashInHand() const override;
    bool Earn(int wanted) override { return CollectCash(wanted) || DoAChore(); }
    void Fetch(pool::HoldObjectEnum kind, int count);
    /// Empty when there is none, or when a cleaner looks after them.
    pool::Ref<pool::Soilable> DirtySeat() const;
    pool::Ref<pool::Soilable> DirtyBath() const;

    pool::Refs<pool::Pad> pads;
    pool::Refs<pool::MoneyManager> piles;
    pool::Ref<pool::PlayerHold> hands;
};

}  // namespace playtest
