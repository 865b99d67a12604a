#pragma once

#include "hotel/Forward.h"
#include "playtest/Worker.h"

namespace playtest {

/// Runs the hotel as a thrifty player would: saves up for the cheapest pad, does the chores that no staff does yet, and
/// declines every ad and offer. It lasts as long as the scene in which it was made.
class Hotelier : public Worker {
public:
    explicit Hotelier(Bot& bot);

    /// The pads that take payment now.
    hotel::Refs<hotel::Pad> PadsOnSale() const;
    /// Works until the cheapest pad is paid, and returns that; empty when nothing is on sale any more.
    hotel::Ref<hotel::Pad> BuyNext();

private:
    bool Pay(hotel::Pad& pad);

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
