/*
 * Leads the player through the first visit in one long coroutine, Round, which follows a single
 * couple from the desk onwards. A step points at a place, waits for a condition or a signal, and
 * ends with StepDone, which clears the goal and the words. AttackThief and PutAwaySauna are
 * separate lessons built in the same way. The steps share goal, hasCome and the speech, so they
 * must run one after another. Only Close marks the tutorial as done.
 */
#include "pool/tutorial/TutorialPool.h"

#include "engine/navigation/NavAgent.h"
#include "engine/scene/Find.h"
#include "engine/storage/Prefs.h"
#include "engine/timing/Time.h"
#include "engine/ui/Text.h"
#include "foundation/core/Keys.h"
#include "foundation/guidance/Guidance.h"
#include "foundation/player/Avatar.h"
#include "foundation/player/CameraFollow.h"
#include "foundation/ui/UIBase.h"
#include "pool/carrying/Dispenser.h"
#include "pool/cleaning/Pipes.h"
#include "pool/facilities/MudBaths.h"
#include "pool/facilities/PoolManager.h"
#include "pool/facilities/ReceptionDeskManager.h"
#include "pool/facilities/Saunas.h"
#include "pool/facilities/SeaSeat.h"
#include "pool/guests/Guest.h"
#include "pool/guests/GuestSpawner.h"
#include "pool/pads/Pad.h"
#include "pool/pads/PadOwners.h"
#include "pool/state/GameManager.h"
#include "pool/thieves/ThiefSpawners.h"
#include "pool/thieves/Thieves.h"

namespace pool {
namespace {

namespace guidance = foundation::guidance;
using engine::Seconds;
using engine::Until;
using foundation::CameraFollow;

constexpr char kDone[] = "TutPool";
/// Every pause of the tutorial, and every visit of its camera.
constexpr float kBeat = 1;

}  // namespace

// Any value but 1 counts as pending. Close stores the 1, so a player who quits before that starts
// again from the beginning.
bool TutorialPool::IsPending() { return engine::Prefs::GetInt(kDone) != 1; }

void TutorialPool::OnFindReferences() {
    // Whatever isn't a towel dispenser is taken for the sauna's, and the last one found of a kind
    // wins. OnFirstFrame needs both.
    for (const auto& dispenser : engine::FindAll<ReceiveStartingPointController>()) {
        (dispenser->kind == HoldObjectEnum::Towel ? towelGive : saunaGive) = dispenser;
    }
    pipes = engine::Find<PipelineManager>();
    playerHold = FindPart<PlayerHold>(*foundation::Avatar::Current());
}

void TutorialPool::OnFirstFrame() {
    Say({});
    if (!IsPending()) return;
    bus::Send(keys::DeactiveMap);
    towelGive->banToReceive = saunaGive->banToReceive = true;

    // A receptionist hired on an earlier visit may check the couple in before the player has been asked to.
    ReceptionDeskManager::Instance()->served.Connect(*this, [this](GuestCouple& served) {
        // The first couple is kept whoever is served next, until Close empties the slot to wait
        // for another.
        if (!couple) couple = served;
    });
    Start(Round());
}

void TutorialPool::Expect(engine::Signal<>& signal) {
    // One flag serves all waits. A second Expect before the first signal has come would let either
    // signal end both.
    hasCome = false;
    signal.Connect(*this, [this, &signal] {
        hasCome = true;
        signal.Disconnect(*this);
    });
}

// Listens only from the moment it starts; a signal sent earlier is missed.
Routine TutorialPool::Next(engine::Signal<>* signal) {
    Expect(*signal);
    co_await Until([this] { return hasCome; });
}

Routine TutorialPool::Round() {
    co_await Until(foundation::UILoadingPool::IsOver);
    co_await OpenTheSpa();
    co_await ServeDesk("Welcome to the spa! Stand at the desk to greet our first guests.");
    FollowCouple();

    const auto pool = PoolManager::Instance();
    co_await Next(&couple->reachedPool);
    for (const auto& seat : pool->seats) {
        if (seat->IsOpened()) seat->Dirty();
    }
    engine::Time::SetScale(1);
    foundation::FreeAvatar();
    co_await Clean(FirstThat(pool->seats, &SeaSeat::IsOpened),
                   "They need a clean sunbed. Stand beside it to tidy it up.");
    co_await Supply(towelGive, pool->towelShelf->receiveEndingPointController, "The shelf is empty. Fetch a towel!",
                    "Now bring it to the shelf.");

    Say("Lovely! Let them enjoy the sun.");
    co_await Next(&couple->leftSunbed);
    const auto baths = MudBathManager::Instance();
    baths->isAngryCus = true;
    // Must be dirty before Clean is called, which would otherwise finish at once.
    pipes->listPipes.at(0)->Dirty();
    co_await Clean(pipes->listPipes.at(0), "A pipe has burst, and the mud has run dry. Fix it!");
    baths->isAngryCus = false;

    Say("Every pipe you fix leaves a gem.");
    const auto saunas = SaunaMananger::Instance();
    co_await Next(&couple->leftMudBath);
    saunas->isTut = true;
    if (const auto bath = baths->GetDirtyMudBath()) co_await Clean(bath, "What a mess! Rinse the mud bath.");
    pipes->listPipes.at(1)->Dirty();
    co_await Clean(pipes->listPipes.at(1), "Another leak! The sauna stays cold until it's fixed.");
    saunas->isTut = false;
    pipes->isWearing = true;

    co_await Supply(saunaGive, saunas->roomControllers.front()->receiveEndingPointController,
                    "Every sauna visit uses up the hot stones. Fetch new ones!", "Bring them to the sauna.");
    co_await Close();
}

Routine TutorialPool::OpenTheSpa() {
    constexpr std::string_view kWords[] = {"The spa opens today, and the pool is on the house!",
                                           "So is the mud garden. Enjoy!"};
    // After the first visit's look at the desk, which holds the camera meanwhile.
    co_await engine::NextFrame();
    co_await Until([] { return CameraFollow::Instance()->IsEnabled(); });
    foundation::StopAvatar();
    // Counts the areas opened in this run. The first takes words 0, the second and any later one
    // words 1, so the index stays within the two lines.
    int opened = 0;
    for (const auto& area : engine::FindAll<BuyPointArea>()) {
        // When the tutorial starts over, areas opened last time are passed over.
        if (area->IsUnlocked()) continue;
        // What opens, rather than its pad, which lies at its edge.
        Say(kWords[std::min(opened++, 1)], area->opened);
        CameraFollow::Instance()->Glance(area->opened, 2 * kBeat);
        // The area opens one second into the two-second look at it. The next look starts 2.5
        // seconds after this one did, when this one is over.
        co_await Seconds(kBeat);
        area->buyPoint->Complete();
        co_await Seconds(1.5f * kBeat);
    }
}

Routine TutorialPool::ServeDesk(std::string_view words) {
    foundation::StopAvatar();
    co_await Seconds(kBeat);
    foundation::FreeAvatar();
    PointAt(*deskPlace, words, 0);
    // Ends at once if a couple has already been checked in, for instance during the pause above.
    co_await Until([this] { return static_cast<bool>(couple); });
    StepDone();
}

void TutorialPool::FollowCouple() {
    foundation::StopAvatar();
    CameraFollow::Instance()->SetCamTarget(couple->bather->Self());
    couple->swimmer->agent->speed = 5;
    couple->bather->agent->speed = 4.8f;
    couple->mudBathTime = couple->saunaTime = 2;
    // Supply adjusts this limit later, and Close restores the full capacity.
    playerHold->maxSlotAmount = 1;
    Say("Off they go to get changed.", couple->bather->Self());
}

Routine TutorialPool::Clean(Ref<Soilable> facility, std::string_view words) {
    PointAt(facility->indicator->Self(), words, kBeat, foundation::guidance::kSpotStyle);
    // Looks at the state and not at who changed it, so the step ends whoever does the cleaning.
    co_await Until([facility] { return !facility->IsDirty(); });
    StepDone();
}

Routine TutorialPool::Supply(Ref<ReceiveStartingPointController> dispenser, Ref<ReceiveEndingPointController> receiver,
                             std::string_view fetch, std::string_view deliver) {
    Say(fetch);
    co_await foundation::CameraVisit(receiver->Self(), kBeat);
    engine::Time::SetScale(1);
    // Opened only after the look at the receiver, and left open afterwards.
    dispenser->banToReceive = false;
    // A carrier hired on an earlier visit may get there first.
    Expect(receiver->delivered);
    PointAt(dispenser->Self(), fetch, 0, foundation::guidance::kSpotStyle);
    // A second towel may be in the player's one free hand when the stones are due.
    playerHold->maxSlotAmount = playerHold->HoldAmount() + 1;
    // Holding the item is enough, even one taken earlier. If the delivery has already been made,
    // this wait ends and so does the one below, as hasCome is not cleared in between.
    co_await Until([this, dispenser] { return hasCome || playerHold->CountOf(dispenser->kind) > 0; });
    StepDone();

    PointAt(receiver->Self(), deliver, kBeat, foundation::guidance::kSpotStyle);
    co_await Until([this] { return hasCome; });
    StepDone();
}

Routine TutorialPool::Close() {
    GuestSpawner::Instance()->isTut = false;
    // Otherwise ServeDesk would find the first couple still there and end at once.
    couple = nullptr;
    co_await ServeDesk("That's all there is to it. Here come the next guests!");

    playerHold->maxSlotAmount = PlayerHold::kPlayerCapacity;
    bus::Send(keys::ActiveMap);
    // Set before SaveData, whose write stores it along with the rest of the pool.
    engine::Prefs::SetInt(kDone, 1);
    GameManager::Instance()->SaveData();
}

Routine TutorialPool::AttackThief() {
    // The list must hold a peeper, or at() throws. A reference of its own is needed, because the
    // spawner drops him from the list once he flees.
    const Ref<SneakerController> thief = SneakerSpawner::Instance()->sneakerList.at(0);
    foundation::FreeAvatar();
    PointAt(thief->Self(), "A peeper! Stand beside him to chase him off.", kBeat);
    co_await Until([thief] { return !thief || thief->IsLeaving(); });
    // On a visit that began with the tutorial the spawner leaves the queue alone, so it is let go
    // here.
    if (IsPending()) MudBathManager::Instance()->isAngryCus = false;
    StepDone();
}

Routine TutorialPool::PutAwaySauna() {
    const Ref<TrashBin> bin = engine::Find<TrashBin>();
    bin->isTut = true;
    PointAt(bin->Self(), "Throw away what you don't need.", kBeat);
    co_await Next(&bin->foundEmpty);
    bin->isTut = false;
    StepDone();
    // Also ends a pending tutorial; on a later visit the lesson stands alone.
    if (IsPending()) co_await Close();
}

void TutorialPool::PointAt(Object& place, std::string_view words, float markerDelay, int style) {
    // Kept in a member, because the delayed marker reads it after this method has returned.
    goal = place;
    Say(words);
    guidance::ShowArrow(foundation::Avatar::Current()->Self(), place);
    // Named so that StepDone can find and cancel it. The arrow shows now, the marker and the
    // glance only after the delay.
    Invoke("SpawnArrow", markerDelay, [this, style] {
        guidance::ShowRegisteredMarker(*goal, style);
        CameraFollow::Instance()->Glance(goal, kBeat);
    });
}

void TutorialPool::StepDone() {
    // A step that was done before its marker came must not leave the camera with the guests.
    if (IsInvoking("SpawnArrow")) CameraFollow::Instance()->SetCamTarget(foundation::Avatar::Current()->Self());
    // Cancelled before goal is emptied, since the waiting call dereferences it.
    CancelInvoke("SpawnArrow");
    goal = nullptr;
    Say({});
    guidance::FinishStep();
}

void TutorialPool::Say(std::string_view words, Ref<Object> about) {
    subject = about;
    SetShown(speech, !words.empty());
    if (advice) advice->Set(words);
}

}  // namespace pool
