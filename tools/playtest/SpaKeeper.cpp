/*
 * Plays the pool by walking the avatar to pads, piles and chores, and waiting at each until the
 * game shows the result. BuyNext calls Earn while cash is short, which tries CollectCash and then
 * DoAChore, and calls Pay once there is enough. Towels and stones pass through Fetch, which loads
 * the hands before the walk to the shelf or sauna. The pads, piles and the player's hands are
 * looked up once, in the constructor, while staff and dispensers are searched for when needed.
 */
#include "playtest/SpaKeeper.h"

#include "foundation/core/Tags.h"
#include "playtest/ShoppingLoop.h"
#include "playtest/Walk.h"
#include "pool/annex/UpgradePoint.h"
#include "pool/carrying/Carriers.h"
#include "pool/carrying/Dispenser.h"
#include "pool/cash/Pile.h"
#include "pool/cleaning/Cleaner.h"
#include "pool/facilities/ChangingRooms.h"
#include "pool/facilities/MudBaths.h"
#include "pool/facilities/PoolManager.h"
#include "pool/facilities/Saunas.h"
#include "pool/facilities/SeaSeat.h"
#include "pool/guests/GuestSpawner.h"
#include "pool/state/GameManager.h"
#include "pool/thieves/ThiefSpawners.h"
#include "pool/thieves/Thieves.h"
#include "pool/tutorial/TutorialPool.h"

namespace playtest {

template class Shopper<pool::Pad>;

namespace {

using namespace pool;

// Also finds pads and piles that are switched off when the scene starts, so those that open later
// are already in the lists.
constexpr auto kEverywhere = engine::Search::IncludeInactive;

int Cash() { return GameManager::Instance()->Cash(); }
Object& DeskPlace() { return *TutorialPool::Instance()->deskPlace; }

// `job` points to the flag that marks a cleaner's kind of work, and serves as the test for each
// cleaner found.
bool HasCleaner(bool CleanController::*job) {
    return static_cast<bool>(FirstThat(engine::FindAll<CleanController>(), job));
}

}  // namespace

SpaKeeper::SpaKeeper(Bot& bot)
    // Longer than the tour that shows the next pads.
    : Shopper(bot, {.longestShow = 10}),
      pads(engine::FindAll<Pad>(kEverywhere)),
      piles(engine::FindAll<MoneyManager>(kEverywhere)),
      hands(Avatar(bot).Require<PlayerHold>()) {}

void SpaKeeper::FinishTutorial() {
    const auto tutorial = TutorialPool::Instance();
    while (TutorialPool::IsPending()) {
        // Waits for either outcome, because the tutorial may end without setting another goal; the
        // empty goal below then means it is over.
        WaitUntil("the tutorial has a job", [&] { return tutorial->Goal() || !TutorialPool::IsPending(); });
        const auto goal = tutorial->Goal();
        if (!goal) return;
        const auto isDone = [&] { return tutorial->Goal() != goal; };
        GoTo(*goal, isDone);
        WaitUntil("the job is done", isDone);
    }
}

// A pad that takes no cash is left out, or BuyNext could pick it as the cheapest and save up for
// it in vain.
Refs<Pad> SpaKeeper::PadsOnSale() const {
    Refs<Pad> onSale = pads;
    std::erase_if(onSale, [](const auto& pad) { return !pad->IsRunning() || !pad->TakesCash(); });
    return onSale;
}

int SpaKeeper::CashInHand() const { return Cash(); }

bool SpaKeeper::Pay(Pad& pad) {
    // One that has appeared underfoot waits for the player to move.
    if (DistanceTo(pad) < 1.5f) GoTo(DeskPlace(), [&] { return DistanceTo(pad) > 1.5f; });
    GoTo(pad.Self());
    // Ends when the pad is sold or the money has run out. With 40 in hand for a price of 100, it
    // stops at 0 cash and Pay returns false, after which BuyNext goes back to earning.
    WaitUntil("the pad has taken what it will",
              [&] { return !pad.IsRunning() || (Cash() == 0 && pad.PurchaseAmount() > 0); });
    return !pad.IsRunning();
}

bool SpaKeeper::DoAChore() {
    // Evaluated from left to right up to the first success, so dirty seats and baths are looked up
    // only when their turn comes.
    return ChasePeeper() || Clean(DirtySeat()) || BringTowels() || Clean(DirtyBath()) || BringStones() || ServeDesk();
}

Ref<Soilable> SpaKeeper::DirtySeat() const {
    return HasCleaner(&CleanController::isSeaSeat) ? nullptr : PoolManager::Instance()->GetDirtySeaSeat();
}

Ref<Soilable> SpaKeeper::DirtyBath() const {
    return HasCleaner(&CleanController::isMudBath) ? nullptr : MudBathManager::Instance()->GetDirtyMudBath();
}

bool SpaKeeper::ChasePeeper() {
    // Counts only peepers who have arrived and aren't already on their way out.
    const auto thief = Nearest(SneakerSpawner::Instance()->sneakerList, [](const SneakerController& each) {
        return !each.IsLeaving() && each.ReachedDestination();
    });
    if (!thief) return false;
    // The peeper may be gone from the scene during the chase, so the handle is tested before it is
    // used.
    const auto isCaught = [&] { return !thief || thief->IsLeaving(); };
    GoTo(thief->Self(), isCaught);
    WaitUntil("the peeper is caught", isCaught);
    return true;
}

// Takes an empty handle as nothing to do, so the results of DirtySeat and DirtyBath can be passed
// straight in.
bool SpaKeeper::Clean(Ref<Soilable> facility) {
    if (!facility) return false;
    const auto isClean = [&] { return !facility->IsDirty(); };
    GoTo(facility->indicator->Self(), isClean);
    WaitUntil(facility->Self().Path() + " is clean", isClean);
    return true;
}

void SpaKeeper::Fetch(HoldObjectEnum kind, int count) {
    // Any of this kind in hand is enough, even fewer than `count`. Hands full of something else
    // are emptied first, but a partial load of another kind is kept.
    if (hands->CountOf(kind) > 0) return;
    if (hands->IsFull()) {
        GoTo(bot.See<TrashBin>()->Self());
        WaitUntil("the player's hands are empty", [this] { return hands->HoldAmount() == 0; });
    }
    const auto dispenser = FirstThat(engine::FindAll<ReceiveStartingPointController>(),
                                     [kind](const auto& each) { return each.kind == kind; });
    GoTo(dispenser->Self());
    WaitUntil("the player has a load", [&] { return hands->IsFull() || hands->CountOf(kind) >= count; });
}

bool SpaKeeper::BringTowels() {
    const auto shelf = PoolManager::Instance()->towelShelf;
    // Waits until at most 1 towel remains, and leaves the job to a loader if there is one.
    if (shelf->Remaining() > 1 || engine::Find<LoaderPoolController>()) return false;
    Fetch(HoldObjectEnum::Towel, hands->maxSlotAmount);
    const auto receiver = shelf->receiveEndingPointController;
    GoTo(receiver->Self());
    WaitUntil("the towels are shelved",
              [&] { return receiver->IsFilled() || hands->CountOf(HoldObjectEnum::Towel) == 0; });
    return true;
}

bool SpaKeeper::BringStones() {
    const auto saunas = SaunaMananger::Instance();
    const auto room = saunas->GetDirtySaunaRoom();
    if (!room || engine::Find<LoaderSaunaController>()) return false;
    // Asks for as many stones as there are dirty rooms. Any left over serve the next call, since
    // Fetch returns at once while some are in hand.
    Fetch(HoldObjectEnum::Sauna, static_cast<int>(saunas->dirtyRooms.size()));
    const auto isOver = [&] { return !room->IsDirty() || hands->CountOf(HoldObjectEnum::Sauna) == 0; };
    GoTo(room->receiveEndingPointController->Self(), isOver);
    WaitUntil("the sauna has its stones", isOver);
    return true;
}

bool SpaKeeper::ServeDesk() {
    const CoupleQueue& queue = GuestSpawner::Instance()->guestCouples;
    if (queue.empty() || !RCCManager::Instance()->GetAvailableWaitPoint()) return false;
    if (engine::FindByTag(tags::kReceptionist)) return false;
    // Keeps the couple itself, not a reference to the front of the queue, so the wait below can
    // tell when another has taken its place.
    const auto head = queue.front();
    GoTo(DeskPlace());
    WaitUntil("a couple is checked in", [&] { return queue.empty() || queue.front() != head; });
    return true;
}

bool SpaKeeper::CollectCash(int wanted) {
    const auto pile =
        PileFor(piles, wanted, [](const MoneyManager& each) { return each.Count() * MoneyManager::kMoneyGive; });
    // No wait follows: the walk ends at the pile, or sooner if it is emptied on the way.
    if (pile) GoTo(pile->Self(), [&] { return pile->Count() == 0; });
    return static_cast<bool>(pile);
}

}  // namespace playtest
