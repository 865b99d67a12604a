/*
 * Works out afresh in each update what the speech bubble says, from the state of the hotel and the
 * tutorial. OnUpdate counts how long the player has stood idle, asks Advice for a line, and shows
 * it while it is fresh or the player idles. Advice tries the first guests, the paper lesson, the
 * tour and then the idle hints, and the first that has words wins. An empty line hides the bubble.
 */
#include "hotel/tutorial/Concierge.h"

#include <algorithm>

#include "engine/scene/Find.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "foundation/guidance/DestinationArrowCtrl.h"
#include "foundation/player/Avatar.h"
#include "hotel/cash/MoneyCollector.h"
#include "hotel/cleaning/CleanerCtrl.h"
#include "hotel/desk/DeskManager.h"
#include "hotel/desk/ReceptionistCtrl.h"
#include "hotel/pads/LobbyPads.h"
#include "hotel/pads/ZonePads.h"
#include "hotel/rooms/RoomCtrl.h"
#include "hotel/rooms/ZoneCtrl.h"
#include "hotel/state/GameManager.h"
#include "hotel/state/HotelCtrl.h"
#include "hotel/toilets/PaperReceiver.h"
#include "hotel/toilets/RollStack.h"
#include "hotel/toilets/ToiletController.h"
#include "hotel/tutorial/ToiletLesson.h"
#include "hotel/tutorial/TutZone1.h"

namespace hotel {
namespace {

constexpr float kPatienceSeconds = 2.5f;
/// After this long the words make way for a player who is busy, and come back for one who stands idle.
constexpr float kReadingSeconds = 4.0f;

const ZoneCtrl& FirstZone() { return *HotelCtrl::Instance()->listZones.front(); }

BuyPoint& ReceptionistPad() { return *HotelCtrl::Instance()->deskManager->receptionistCtrlList.front()->buyPoint; }

bool IsAtDesk(Vec3 position) { return engine::FlatDistance(position, TutZone1::Instance()->deskPlace->Position()) < 1; }

// Cash equal to the price is enough, and a pad that isn't on sale fails whatever the cash.
bool CanAfford(const Pad& pad) { return pad.IsOnSale() && pad.PurchaseAmount() <= GameManager::Instance()->Cash(); }

}  // namespace

void Concierge::OnFindReferences() { rolls = engine::Find<ReceiveToiletPaper>(engine::Search::IncludeInactive); }

void Concierge::OnUpdate() {
    const auto avatar = foundation::Avatar::Current();
    idleSeconds = avatar->isMove || avatar->IsStopped() ? 0 : idleSeconds + engine::Time::Delta();

    const Line line = Advice();
    const std::string_view advice = line.words;
    subject = line.about;
    // Silence is stored as empty text too, so a line that returns after a silence counts as new
    // and gets its full reading time.
    if (advice != text->Value()) {
        text->Set(advice);
        adviceSeconds = 0;
        // Hidden first, so that new words pop in.
        speech->SetActive(false);
    }
    adviceSeconds += engine::Time::Delta();
    // A tour line shows for 4 seconds, hides while the player is busy, and returns after 2.5 idle
    // seconds. An idle hint goes with the first step, as Advice then returns nothing.
    speech->SetActive(!advice.empty() && (adviceSeconds < kReadingSeconds || idleSeconds >= kPatienceSeconds));
}

Concierge::Line Concierge::Advice() const {
    if (std::ranges::any_of(givesWayTo, [](const auto& other) { return other->ActiveSelf(); })) return {};
    // This comes before the test for a stopped player, because TutZone1 stops the player for the
    // first stay and the line would otherwise stay hidden.
    if (FirstZone().rooms.front()->isTutorial)
        return {"Your first guests! They pay at the desk, and tip after a good sleep."};
    if (foundation::Avatar::Current()->IsStopped()) return {};
    if (const Line paper = PaperAdvice(); !paper.words.empty()) return paper;
    // Whoever has come this far knows the trade.
    if (GameManager::Instance()->levelExp > GameManager::kStaffLevel || ReceptionistPad().IsOwned()) return {};
    if (const Line tour = TourAdvice(); !tour.words.empty()) return tour;
    return idleSeconds >= kPatienceSeconds ? IdleAdvice() : Line{};
}

Concierge::Line Concierge::PaperAdvice() const {
    if (!FirstZone().toiletController->IsOpened()) return {};
    if (ToiletLesson::IsDue()) return {"The washroom needs paper. Fetch a roll from the store!"};
    // Someone who found the store early has had no lesson, and the washroom may need nothing.
    const bool isWanted = std::ranges::any_of(FirstZone().toiletController->toiletPoints,
                                              [](const auto& point) { return point->paperReceiver->IsCalling(); });
    // Three things must hold: a holder calls for paper, there is a roll to bring, and none was
    // delivered before, as ToiletLesson sets "TutToilet" to 1 on delivery.
    if (isWanted && rolls->Count() > 0 && engine::Prefs::GetInt("TutToilet") == 0)
        return {"Now take it to the washroom!"};
    return {};
}

// Reads the step of the tour from the markers in the scene: none means nothing to say, and where
// the last one stands tells the pad from the desk.
Concierge::Line Concierge::TourAdvice() const {
    const bool isFirstRound = !TutZone1::Instance()->IsDone();
    if (isFirstRound && FirstZone().rooms.front()->IsDirty())
        return {"What a mess! Stand on each marked spot to clean it."};

    const auto& markers = foundation::DestinationArrowManager::Instance()->destinationArrowCtrls;
    if (markers.empty()) return {};
    if (!IsAtDesk(markers.back()->Position()))
        return {"Guests are waiting! Stand still on the pad to open another room."};
    if (IsAtDesk(foundation::Avatar::Current()->Position())) return {};
    return {isFirstRound ? "Welcome to your hotel! Stand behind the desk to check guests in."
                         : "Well done! Now go back to the desk for the next guests."};
}

// The order is the ranking: things to buy come first, then guests to check in, cash to collect and
// rooms to clean. With cash for either a room or a cleaner, the room is named.
Concierge::Line Concierge::IdleAdvice() const {
    const ZoneCtrl& zone = FirstZone();
    // Gives the first room in list order that passes, or null, which the ifs below take as a no.
    const auto firstRoom = [&](auto test) -> RoomCtrl* {
        const auto found = std::ranges::find_if(zone.rooms, [&](const auto& room) { return test(*room); });
        return found == zone.rooms.end() ? nullptr : found->Get();
    };

    if (RoomCtrl* room = firstRoom([](const RoomCtrl& room) { return CanAfford(*room.buyPoint); }))
        return {"You can afford another room. Stand on its pad!", room->buyPoint->Self()};
    if (Pad& pad = *zone.cleanerCtrl->buyPoint; CanAfford(pad))
        return {"Hire a cleaner! The pad is at the end of the corridor.", pad.Self()};
    if (Pad& pad = *zone.toiletController->buyPoint; CanAfford(pad))
        return {"Open a washroom! The pad is at the end of the corridor.", pad.Self()};

    if (CanAfford(ReceptionistPad()))
        return {"Hire a receptionist! The pad is beside the desk.", ReceptionistPad().Self()};

    const Ref<Object> desk = TutZone1::Instance()->deskPlace;
    if (firstRoom([](const RoomCtrl& room) { return room.IsOpened() && !room.isRoomBusy; })) {
        // A player at the desk is already in the right place, and the return also keeps the cash
        // and cleaning hints from showing.
        if (IsAtDesk(foundation::Avatar::Current()->Position())) return {};
        return {"A room is free. Check guests in at the desk!", desk};
    }
    if (MoneyCollector& cash = *HotelCtrl::Instance()->deskManager->moneyCollector; cash.SumMoney() > 0)
        return {"Walk over the cash by the desk to pick it up.", cash.Self()};
    if (RoomCtrl* room = firstRoom([](const RoomCtrl& room) { return room.IsDirty(); }))
        return {"No room is free. Clean one that guests have left!", room->Self()};
    return {"Every room is taken. Guests leave tips by their doors."};
}

}  // namespace hotel
