/*
 * Leads a new player through the first bar, table and order in one routine, which waits for the
 * game to reach each goal before it goes on. A step points at a place with SpawnArrow, waits, and
 * clears up with CloseStep. The player's hands stay closed except while a step wants something
 * taken, and nameCheck is set to that item first. Closing the menu at the end, or leaving the
 * restaurant once it has been opened, finishes the tutorial, brings up the reward and saves.
 */
#include "restaurant/tutorial/Tutorial.h"

#include <utility>

#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "foundation/guidance/Guidance.h"
#include "restaurant/bar/BarAreaCtrl.h"
#include "restaurant/bar/BoomgBeerCtrl.h"
#include "restaurant/carry/HumanHold.h"
#include "restaurant/dining/EatAreaCtrl.h"
#include "restaurant/dining/EatTime.h"
#include "restaurant/display/CanvasCtrl.h"
#include "restaurant/display/UIMenu.h"
#include "restaurant/guests/Customer.h"
#include "restaurant/kitchen/MenuCtrl.h"
#include "restaurant/kitchen/MenuOrderCtrl.h"
#include "restaurant/lobby/DeskManager.h"
#include "restaurant/lobby/SpawnCustomer.h"
#include "restaurant/pads/SpendPoint.h"
#include "restaurant/player/CameraCrtl.h"
#include "restaurant/player/PlayerCtrl.h"
#include "restaurant/state/GameManager.h"
#include "restaurant/state/RestaurantCtrl.h"

namespace restaurant {

using engine::Seconds;
using engine::Until;
using foundation::guidance::kPlaceStyle;
using foundation::guidance::kSpotStyle;

namespace {

// A saved key: under another name, IsDone would be false for players who have finished.
constexpr const char* kDoneKey = "TutRestaurant";

// These look things up anew at each call. The tutorial plays in the first area of each kind, and
// at() throws if there is none.
LobbyAreaCtrl& Lobby() { return *Restaurant().lobbyCtrl.LobbyAreaCtrls.at(0); }
BarAreaCtrl& Bar() { return *Restaurant().barZoneCtrl.barAreaCtrls.at(0); }
EatTime& Table() { return *Restaurant().eatZoneCtrl.eatAreaCtrls.at(0)->eatTimes.at(0); }
MenuCtrl& Menu() { return *Restaurant().kitchenZoneCtrl.menuCtrls.at(0); }
BoomgBeerCtrl& Tower() { return *Bar().GetBoomgBeerByName(Tutorial::kBeer); }
PlayerHoldFood& Hands() { return *PlayerCtrl::Instance()->playerHoldFood; }
CanvasCtrl& Display() { return *CanvasCtrl::Instance(); }

}  // namespace

bool Tutorial::IsDone() { return engine::Prefs::GetInt(kDoneKey) != 0; }

// The bar must have its saved state by now, or IsUnlock would tell nothing about the player.
void Tutorial::OnCreateInstance() {
    // A bar that is already paid for means that the flag was lost, not that the player is new.
    if (IsDone() || Bar().IsUnlock()) return DoneTut();
    SpawnerManager(0).isTut = true;
    Lobby().deskManager->isTut = true;
    // Take opens them for one item at a time.
    Hands().canHold = false;
}

void Tutorial::OnFirstFrame() {
    if (!IsDone()) Start(Lead());
}

Routine Tutorial::Lead() {
    // The first arrow waits until the loading screen is out of the way.
    co_await Until([] { return !Display().uiLoading->isOpen; });
    co_await Buy(Bar().buyPoint, "Welcome! Stand on the pad to build our bar.");
    co_await Buy(Table().buyPoint, "Now we need a table.");
    co_await TutWelCome();
    co_await Take(kDish, Menu().Find(kDish)->posToGetFood, "They want beef. Stop at the kitchen to take it.", 0);
    co_await Deliver(Table().posToGetFoodByWaiter, "Bring it to their table.", kPlaceStyle);
    // The beer comes from this tower, so it has to be filled before the step that draws one.
    co_await Take(Tower().Self().name, Tower().posTakeBoomgBeer, "The tap is dry! Fetch a full beer tower.", 0);
    co_await Deliver(Tower().posFillBoomgBeerOrTakeBeer, "Set it up at the bar.", kSpotStyle);
    // The tower was set up at this same spot. The delay keeps the hands closed for two seconds
    // before a beer can be taken.
    co_await Take(kBeer, Tower().posFillBoomgBeerOrTakeBeer, "Stay there to draw a beer.", 2);
    co_await Deliver(Table().posToGetFoodByWaiter, "Now serve it to them.", kPlaceStyle);
    co_await TutUnlockNewFood();
}

Routine Tutorial::Buy(Ref<SpendPoint> pad, const char* words) {
    // A pad that is paid already gets no arrow, and the first wait passes at once.
    if (!pad->IsPaid()) SpawnArrow(pad->Self(), words);
    co_await Until([pad] { return pad->IsPaid(); });
    CloseStep();
    // Paid and revealed are separate states, and the next step needs the thing itself to be there.
    co_await Until([pad] { return pad->IsRevealed(); });
}

Routine Tutorial::TutWelCome() {
    // Guests may have been seated already, and then there is nothing to point at.
    if (!Table().IsFill()) SpawnArrow(*deskPlace, "Our first guests! Greet them at the desk.");
    co_await Until([] { return Table().IsFill(); });
    CloseStep();
    CameraCrtl::Instance()->SetCamTarget(Table().Customers().front()->Self());
    // The player is held until the table has an order and half a second more has passed, then
    // freed again.
    foundation::StopAvatar();
    co_await Until([] { return !Table().menuOrderCtrl->Orders().empty(); });
    co_await Seconds(0.5f);
    foundation::FreeAvatar();
}

Routine Tutorial::Take(std::string_view item, Ref<Object> source, const char* words, float delay) {
    SpawnArrow(*source, words, kSpotStyle);
    // The arrow is up during the delay, but the hands are still closed.
    co_await Seconds(delay);
    // The name goes in before the hands open, so that they don't open with the last step's item
    // still named.
    Hands().nameCheck = item;
    Hands().canHold = true;
    co_await Until([] { return Hands().IsHolding(); });
    // Closed as soon as something is held, so that nothing more is taken on the way to the next
    // place.
    Hands().canHold = false;
    CloseStep();
}

Routine Tutorial::Deliver(Ref<Object> place, const char* words, int style) {
    SpawnArrow(*place, words, style);
    // Empty hands count as delivered; where the item went is not looked at.
    co_await Until([] { return !Hands().IsHolding(); });
    CloseStep();
}

Routine Tutorial::TutUnlockNewFood() {
    SpawnArrow(Menu().Self(), "Well done! Have a look at our menu.", kSpotStyle);
    co_await Until([] { return Display().uiMenu->isOpen; });
    CloseStep();
    // From here on, leaving the restaurant also finishes the tutorial, through GameManager::Leave.
    isAtMenu = true;
    SpawnerManager(0).SpawnDelayTime();
    co_await Until([] { return !Display().uiMenu->isOpen; });
    FinishIfAtMenu();
}

void Tutorial::FinishIfAtMenu() {
    // Both the routine and Leave come here. The exchange lets the first one through, so the reward
    // is shown once, and a call before the menu step does nothing.
    if (!std::exchange(isAtMenu, false)) return;
    Display().OpenAndSetUICashRw(kReward);
    DoneTut();
    // At once: a flag without its file would cost the player the bar, the table and the reward.
    GameManager::Instance()->SaveData();
}

// Also runs at creation for a player who is done, so it sets the final state outright instead of
// relying on the steps to have run.
void Tutorial::DoneTut() {
    SetShown(objDoneTut, true);
    SpawnerManager(0).isTut = false;
    Hands().canHold = true;
    Hands().nameCheck.clear();
    engine::Prefs::SaveInt(kDoneKey, 1);
}

// Replaces whatever target was set before. Each call is paired with a CloseStep once the goal is
// reached, which clears the target and hides the words.
void Tutorial::SpawnArrow(Object& place, const char* words, int style) {
    target = place;
    foundation::guidance::ShowRegisteredMarker(place, style);
    foundation::guidance::ShowArrow(PlayerCtrl::Instance()->Self(), place);
    CameraCrtl::Instance()->Glance(place, 1);
    textAdvice->Set(words);
    advice->SetActive(true);
}

void Tutorial::CloseStep() {
    target = nullptr;
    foundation::guidance::FinishStep();
    advice->SetActive(false);
}

}  // namespace restaurant
