/*
 * Leads a beginner through the first round: desk, first stay, cleaning, second room, desk again,
 * third room. The steps are routines that await one another, from FirstGuests through CleanRoom,
 * TutOpenRoom2, AwaitPad and TutReturnReceptionDesk to TutOpenRoom3. The desk's signals feed them
 * through awaitsFirstGuests, firstRoom and checkIns, while reminder tells OnUpdate where to point
 * the camera for a player who stands still. Once the round is done, a blocked check-in can still
 * bring a hint about a dirty room.
 */
#include "hotel/tutorial/TutZone1.h"

#include <utility>

#include "engine/storage/Prefs.h"
#include "foundation/guidance/Guidance.h"
#include "foundation/player/Avatar.h"
#include "foundation/player/CameraFollow.h"
#include "hotel/cleaning/CleanIndicator.h"
#include "hotel/cleaning/CleanerCtrl.h"
#include "hotel/desk/DeskManager.h"
#include "hotel/guests/Customer.h"
#include "hotel/guests/Multiple.h"
#include "hotel/pads/ZonePads.h"
#include "hotel/rooms/RoomCtrl.h"
#include "hotel/rooms/ZoneCtrl.h"
#include "hotel/state/GameManager.h"
#include "hotel/state/HotelCtrl.h"
#include "hotel/tutorial/ListHandTut1.h"

namespace hotel {
namespace {

using engine::Seconds;
using engine::Until;
using foundation::CameraFollow;
namespace guidance = foundation::guidance;

constexpr float kFirstStaySeconds = 5.0f;
/// The player only watches the first stay, so it runs a little faster.
constexpr float kFirstStayTimeScale = 1.1f;

bool IsBeginner() { return GameManager::Instance()->levelExp <= 1; }

ZoneCtrl& FirstZone() { return *HotelCtrl::Instance()->listZones.at(0); }

BuyPoint& PadOfRoom(int index) { return *FirstZone().rooms.at(index)->buyPoint; }

void SpawnArrow(Object& place) {
    guidance::ShowRegisteredMarker(place);
    CameraFollow::Instance()->Glance(place);
}

void LeadTo(Object& place) {
    SpawnArrow(place);
    guidance::ShowArrow(foundation::Avatar::Current()->Self(), place);
}

/// A marker on each dirty spot of a room, which goes when the spot is clean.
class SpotMarkers {
public:
    explicit SpotMarkers(const RoomCtrl& room) {
        for (const auto& spot : room.Spots()) {
            if (spot->IsDirty()) marks.push_back({spot, guidance::ShowMarker(spot->Self(), guidance::kSpotStyle)});
        }
    }

    void FinishCleaned() {
        Finish([](const Mark& mark) { return !mark.spot || !mark.spot->IsDirty(); });
    }
    void FinishAll() {
        Finish([](const Mark&) { return true; });
    }

private:
    struct Mark {
        Ref<CleanIndicator> spot;
        Ref<foundation::DestinationArrowCtrl> marker;
    };

    void Finish(bool (*isOver)(const Mark&)) {
        for (const Mark& mark : marks) {
            if (isOver(mark)) mark.marker->Done();
        }
        // Finished marks are dropped, so Done is called once for each and FinishAll meets just the
        // rest.
        std::erase_if(marks, isOver);
    }

    std::vector<Mark> marks;
};

}  // namespace

void TutZone1::OnFirstFrame() {
    // Connected before the early return below, since the dirt hint runs just when the tour is
    // over.
    DeskManager& desk = *HotelCtrl::Instance()->deskManager;
    desk.checkingIn.Connect(this, &TutZone1::OnCheckIn);
    desk.blockedByDirt.Connect(this, &TutZone1::OnBlockedByDirt);

    if (!IsBeginner()) SetDone();
    // A second room already bought counts as a finished tour even if that was never saved.
    tut = engine::Prefs::GetInt("Tut") == 1 || PadOfRoom(1).IsOwned();
    if (tut) return;
    // Kept back until TutOpenRoom2 reveals it, so that the player cleans before buying.
    PadOfRoom(1).Self().SetActive(false);
    Start(TutWelcome());
    TutFirstGuests();
}

void TutZone1::Begin(Routine next) {
    chapter.Stop();
    chapter = Start(next);
}

void TutZone1::SetDone() {
    tut = true;
    engine::Prefs::SaveInt("Tut", 1);
}

Routine TutZone1::TutWelcome() {
    co_await Seconds(1);
    SpawnArrow(*deskPlace);
}

Routine TutZone1::FirstGuests() {
    awaitsFirstGuests = true;
    // The flag is tested first, so firstRoom is read only after OnCheckIn has set it.
    co_await Until([this] { return !awaitsFirstGuests && firstRoom->IsDirty(); });
    co_await CleanRoom(firstRoom);
}

void TutZone1::OnCheckIn(Multiple& couple, RoomCtrl& room) {
    ++checkIns;
    // The exchange lets just the first couple through; later check-ins are only counted.
    if (!std::exchange(awaitsFirstGuests, false)) return;
    firstRoom = room;
    room.isTutorial = true;
    couple.timeBed = kFirstStaySeconds;
    guidance::CloseRegisteredMarkers();
    CameraFollow::Instance()->SetCamTarget(couple.customers.at(0)->Self());
    foundation::StopAvatar();
    engine::Time::SetScale(kFirstStayTimeScale);
}

Routine TutZone1::CleanRoom(Ref<RoomCtrl> room) {
    // Undoes what OnCheckIn did for the first stay: the room's mark, the faster time and the
    // stopped player.
    room->isTutorial = false;
    engine::Time::SetScale(1);
    foundation::FreeAvatar();
    CameraFollow::Instance()->Glance(room->Self());
    guidance::ShowArrow(foundation::Avatar::Current()->Self(), room->Self());
    reminder = room->Self();

    SpotMarkers markers(*room);
    while (room->IsDirty()) {
        co_await engine::NextFrame();
        // Swept after each wait and before the next test, so the last spot's marker goes too.
        markers.FinishCleaned();
    }
    guidance::ArrowsDone();
    reminder = nullptr;
    co_await TutOpenRoom2();
}

Routine TutZone1::TutOpenRoom2() {
    co_await Seconds(0.5f);
    const Ref<BuyPoint> pad = PadOfRoom(1);
    if (pad->IsOwned()) co_return;
    pad->Reveal();
    LeadTo(pad->Self());
    reminder = pad->Self();
    co_await AwaitPad(pad);
}

Routine TutZone1::AwaitPad(Ref<BuyPoint> pad) {
    co_await Until([pad] { return pad->IsOwned(); });
    guidance::FinishStep();
    reminder = nullptr;
    // Saved as soon as the second room is bought, so a restart from here on skips the desk and
    // third room steps.
    SetDone();
    co_await TutReturnReceptionDesk();
}

Routine TutZone1::TutReturnReceptionDesk() {
    // Read before the waits, so guests who check in during them are enough: with 1 before and 2
    // after, the Until below passes at once.
    const int checkInsBefore = checkIns;
    co_await Seconds(1);
    CameraFollow::Instance()->Glance(deskPlace);
    co_await TutWelcome();
    co_await Until([&] { return checkIns > checkInsBefore; });
    guidance::CloseRegisteredMarkers();
    co_await TutOpenRoom3();
}

Routine TutZone1::TutOpenRoom3() {
    co_await Seconds(0.5f);
    const Ref<BuyPoint> pad = PadOfRoom(2);
    if (pad->IsOwned()) co_return;
    LeadTo(pad->Self());
    co_await Until([pad] { return pad->IsOwned(); });
    guidance::FinishStep();
}

void TutZone1::OnBlockedByDirt(RoomCtrl& room) {
    const auto cleaner = FirstZone().cleanerCtrl;
    // During the tour CleanRoom marks the spots itself, and a hired cleaner or a running hint
    // makes another needless.
    if (!tut || !IsBeginner() || (cleaner && cleaner->IsHired()) || dirtHint.IsRunning()) return;
    dirtHint = Start(ShowDirtyRoom(room));
}

Routine TutZone1::ShowDirtyRoom(Ref<RoomCtrl> room) {
    SpotMarkers markers(*room);
    co_await Seconds(1);
    co_await foundation::CameraVisit(room->Self());
    markers.FinishAll();
}

void TutZone1::OnUpdate() {
    if (!reminder || !IsBeginner() || foundation::Avatar::Current()->isMove) {
        timer = 0;
        return;
    }
    timer += engine::Time::Delta();
    if (timer < timeDelay) return;
    // Keeps the surplus: with a timeDelay of 5, a timer at 5.02 goes on from 0.02.
    timer -= timeDelay;
    if (const auto hands = ListHandTut1::Instance()) hands->CloseHand();
    CameraFollow::Instance()->Glance(reminder);
}

}  // namespace hotel
