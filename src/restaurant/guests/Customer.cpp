/*
 * Moves a guest through its visit as a chain of walks, each with a callback that OnUpdate runs on
 * arrival. At a table the guest sits, opens the order, eats for a fixed time and reports to the
 * table; the derived class then picks what follows. GoToExitPoint can cut in at any point of this.
 */
#include "restaurant/guests/Customer.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "foundation/core/Keys.h"
#include "restaurant/dining/EatAreaCtrl.h"
#include "restaurant/dining/EatTime.h"
#include "restaurant/guests/Muiltiple.h"
#include "restaurant/lobby/DeskManager.h"
#include "restaurant/lobby/SpawnCustomer.h"
#include "restaurant/state/RestaurantCtrl.h"

namespace restaurant {

void Customer::OnFindReferences() {
    agent = Self().Require<engine::NavAgent>();
    anim = FindPart<Animator>(*this);
    muiltiple = Self().GetInParents<Muiltiple>();
}

void Customer::OnEnable() {
    bus::ListenWhileEnabled(keys::SetCustomerWillDanceOrCheer, this, [this] { willJoinShow = true; });
    bus::ListenWhileEnabled(keys::SetCustomerWillNotDanceOrCheer, this, [this] { willJoinShow = false; });
    bus::ListenWhileEnabled(keys::DoneDanceOrCheer, this, &Customer::OnShowEnded);
}

// The same idLobby picks the toilets, the eating area and the lobby, so those three lists must be
// in the same order.
ToiletCtrl& Customer::Toilet() const { return *Restaurant().toiletManager.toiletCtrls.at(muiltiple->idLobby); }

PoleCtrl& Customer::Pole() const { return *Restaurant().eatZoneCtrl.eatAreaCtrls.at(muiltiple->idLobby)->poleCtrl; }

LobbyAreaCtrl& Customer::Lobby() const { return *Restaurant().lobbyCtrl.LobbyAreaCtrls.at(muiltiple->idLobby); }

void Customer::WalkTo(Vec3 place, std::function<void()> arrived) {
    agent->SetDestination(place);
    anim->SetBool("isSitting", false);
    anim->SetBool("Walk", true);
    onArrival = std::move(arrived);
    isWalking = true;
}

void Customer::OnUpdate() {
    if (!isWalking || !agent->Arrived()) return;
    isWalking = false;
    anim->SetBool("Walk", false);
    // The callback is taken out before it runs, because it may start another walk and store a new
    // one, which clearing afterwards would lose.
    if (const auto next = std::exchange(onArrival, nullptr)) next();
}

void Customer::RotateCustomer(const Object& target) {
    Self().SetRotation(engine::LookRotation(engine::Flat(target.Position() - Position())));
}

void Customer::GoToWaitPointReceptionDesk(const Object& spot, bool isHead) {
    WalkTo(spot.Position(), [this, isHead] {
        // The head alone reports to the desk, so a group is added once.
        if (isHead) Lobby().deskManager->AddCustomers(*this);
    });
}

void Customer::GoToEatTime(const Object& chair, EatTime& table) {
    // Stored before the walk, since the arrival callback reads it.
    eatTime = table;
    WalkTo(chair.Position(), [this] {
        RotateCustomer(*eatTime->eatTable);
        anim->SetBool("isSitting", true);
        eatTime->OpenOrder();
    });
}

void Customer::Eating(std::string_view nameDrink) {
    const auto found = std::ranges::find_if(drinks, [&](const auto& drink) { return drink->name == nameDrink; });
    // A name that matches no drink gives null, and the guest then eats without one.
    Start(WaitToEat(found == drinks.end() ? nullptr : *found));
}

Routine Customer::WaitToEat(Ref<Object> drink) {
    if (drink) anim->SetFloat("idEat", 1);
    SetShown(drink, true);
    anim->SetBool("Eat", true);
    anim->SetBool("isSitting", false);
    co_await engine::Seconds(timeEat);
    SetShown(drink, false);
    anim->SetBool("Eat", false);
    // A guest who was never sent to a table has none to report to. The table is told before
    // DoingAfterEat, which may send the guest walking.
    if (eatTime) eatTime->DoneEat();
    DoingAfterEat();
}

void Customer::GoToExitPoint() {
    // A repeated call would otherwise give up the places and start the walk again.
    if (std::exchange(isExit, true)) return;
    // A meal still being timed would otherwise end later and send the leaving guest somewhere
    // else.
    StopAllRoutines();
    LeavePlaces();
    // The stopped routine can no longer reset these itself.
    anim->SetBool("Eat", false);
    anim->SetFloat("pee", 0);
    WalkTo(Restaurant().exitPoint->Position(), [this] { muiltiple->CheckCusIsDoneExitPoint(); });
}

}  // namespace restaurant
