#pragma once

#include <map>

#include "playtest/RestaurantSights.h"
#include "playtest/Shopping.h"

namespace playtest {

/// Runs the restaurant as a thrifty player would: saves up for the cheapest pad, does the chores for which there are
/// still hands to hire, and declines every ad. It lasts as long as the scene in which it was made.
class Restaurateur : public Shopper<restaurant::SpendPoint> {
public:
    explicit Restaurateur(Bot& bot);

    /// Goes wherever the tutorial points, up to the opening of the menu panel. `onStep` sees each new target.
    void FollowTutorial(const std::function<void(engine::Object& target)>& onStep = {});
    foundation::Refs<restaurant::SpendPoint> PadsOnSale() const override;
    /// Does the most urgent chore, or waits a moment.
    void Work();

    /// Adds that many to what the player carries, as far as there is room. A dry tower is refilled first.
    void Fetch(const restaurant::Food& food, int many);
    /// Fetches what is wanted and brings it to `place`.
    void Serve(restaurant::MenuOrderCtrl& order, engine::Object& place);
    void ThrowLeftovers();
    void Collect(restaurant::MoneyCollector& pile);
    /// Fetches `rolls` and brings one to each seat that has run out.
    void BringPaper(int rolls);

    // Each says whether there was such a thing to do.
    bool ServeDesk();
    bool ServeOldestOrder();
    bool CleanTable();
    bool RepairToilets();
    /// Whichever is most pressing of those for which there are still hands to hire.
    bool DoAChore();

private:
    int CashInHand() const override;
    /// A pad shows what it has opened before it counts as paid.
    bool Pay(restaurant::SpendPoint& pad) override;
    bool Earn(int wanted) override { return CollectCash(wanted) || DoAChore(); }
    void Refill(restaurant::BoomgBeerCtrl& tower);
    void ServeBar(const restaurant::Food& beer);
    bool CollectCash(int wanted);

    foundation::Refs<restaurant::SpendPoint> pads;
    foundation::Refs<restaurant::MoneyCollector> piles;
    /// When each open order was first noticed.
    std::map<const restaurant::MenuOrderCtrl*, double> noticedAt;
};

}  // namespace playtest
