#pragma once

#include "playtest/Worker.h"
#include "pool/Forward.h"
#include "pool/carrying/PlayerHold.h"

namespace playtest {

/// Runs the pool as a thrifty player would: saves up for the cheapest pad, does the chores that no staff does yet, and
/// declines every ad. It lasts as long as the scene in which it was made.
class SpaKeeper : public Worker {
public:
    explicit SpaKeeper(Bot& bot);

    /// Goes wherever the tutorial says, until it is over.
    void FinishTutorial();
    /// The pads that take cash now.
    pool::Refs<pool::Pad> PadsOnSale() const;
    /// Works until the cheapest pad is paid, and returns that; empty when nothing is on sale any more.
    pool::Ref<pool::Pad> BuyNext();
    /// Stands on it for as long as it takes cash, and says whether it is paid.
    bool Pay(pool::Pad& pad);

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
    void Fetch(pool::HoldObjectEnum kind, int count);
    /// Empty when there is none, or when a cleaner looks after them.
    pool::Ref<pool::Soilable> DirtySeat() const;
    pool::Ref<pool::Soilable> DirtyBath() const;

    pool::Refs<pool::Pad> pads;
    pool::Refs<pool::MoneyManager> piles;
    pool::Ref<pool::PlayerHold> hands;
};

}  // namespace playtest
