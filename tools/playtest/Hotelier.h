#pragma once

#include "hotel/Forward.h"
#include "playtest/Shopping.h"

namespace playtest {

/// Runs the hotel as a thrifty player would: saves up for the cheapest pad, does the chores that no staff does yet, and
/// declines every ad and offer. It lasts as long as the scene in which it was made.
class Hotelier : public Shopper<hotel::Pad> {
public:
    explicit Hotelier(Bot& bot);

    hotel::Refs<hotel::Pad> PadsOnSale() const override;

private:
    int CashInHand() const override;
    bool Pay(hotel::Pad& pad) override;
    bool Earn(int wanted) override;
    /// The tour keeps the first pad back until the first room has been cleaned.
    bool MayRunOut() const override;

    // Each says whether there was such a thing to do.
    bool CollectCash(int wanted);
    bool ServeDesk();
    bool CleanRoom();
    bool BringPaper();

    hotel::Refs<hotel::Pad> pads;
    hotel::Refs<hotel::MoneyCollector> piles;
    hotel::Refs<hotel::PaperReceiver> holders;
    hotel::Ref<hotel::ReceiveToiletPaper> rolls;
};

}  // namespace playtest
