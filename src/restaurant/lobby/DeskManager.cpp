/*
 * Welcomes the head party and sends it to a table or a bar seat. Members report through
 * AddCustomers, and OnUpdate lets the welcome clip run only while the desk is staffed, the whole
 * party is present and a place is free. The clip's closing event calls FillCompleted, which resets
 * the clip and has AttendCustomer seat the party and move the queue up. The lobby's id also picks
 * the eating area and the bar.
 */
#include "restaurant/lobby/DeskManager.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "foundation/core/Keys.h"
#include "foundation/core/Tags.h"
#include "restaurant/bar/BarAreaCtrl.h"
#include "restaurant/dining/EatAreaCtrl.h"
#include "restaurant/dining/EatTime.h"
#include "restaurant/guests/CustomerMale.h"
#include "restaurant/guests/Muiltiple.h"
#include "restaurant/lobby/SpawnCustomer.h"
#include "restaurant/save/SaveGameManager.h"
#include "restaurant/show/PoleCtrl.h"
#include "restaurant/state/AudioManager.h"
#include "restaurant/state/RestaurantCtrl.h"
#include "restaurant/tables/RestaurantProfile.h"

namespace restaurant {

void DeskManager::OnFindReferences() {
    lobbyAreaCtrl = Self().GetInParents<LobbyAreaCtrl>();
    fillKey->SetEnabled(false);
    fillKey->Listen("FillKeyCompleted", this, &DeskManager::FillCompleted);
}

void DeskManager::OnTriggerEnter(Collider& other) {
    if (other.HasTag(tags::kPlayer)) isPlayerInDesk = true;
    if (other.HasTag(tags::kReceptionist)) isReceptionistInDesk = true;
}

void DeskManager::OnTriggerExit(Collider& other) {
    // Only the player's flag is cleared: once a receptionist has stepped in, the desk counts as
    // staffed from then on.
    if (other.HasTag(tags::kPlayer)) isPlayerInDesk = false;
}

void DeskManager::OnUpdate() {
    fillKey->SetEnabled((isPlayerInDesk || isReceptionistInDesk) && CheckEatTimeAvailable());
}

void DeskManager::AddCustomers(Customer& customer) { customers.emplace_back(customer); }

bool DeskManager::CheckEatTimeAvailable() const {
    if (customers.empty()) return false;
    const Muiltiple& party = *customers.front()->muiltiple;
    // A couple needs two reports; with only one of them here, the clip stays off.
    if (customers.size() < party.customers.size()) return false;
    if (party.IsAlone())
        return static_cast<bool>(Restaurant().barZoneCtrl.barAreaCtrls.at(lobbyAreaCtrl->id)->TakeSeat());
    return static_cast<bool>(Restaurant().eatZoneCtrl.eatAreaCtrls.at(lobbyAreaCtrl->id)->GetEatTime());
}

void DeskManager::FillCompleted() {
    AudioManager::Instance()->AttendCus();
    fillKey->Rewind();
    fillKey->SetEnabled(false);
    AttendCustomer();
}

void DeskManager::AttendCustomer() {
    bus::Send(keys::NameDailyTask, keys::task::kWelcomeGuests, 1);
    const EatAreaCtrl& area = *Restaurant().eatZoneCtrl.eatAreaCtrls.at(lobbyAreaCtrl->id);
    area.poleCtrl->IsHasCus();

    // Emptied before RemoveCustomer runs, because that sends the next party to the desk and its
    // members must be counted from zero.
    const Refs<Customer> arrived = std::exchange(customers, {});
    const Muiltiple& party = *arrived.front()->muiltiple;
    // The last member joins the show: the woman of a couple, or the man himself when he is alone.
    if (isSetCusDance) party.customers.back()->willJoinShow = true;
    if (party.IsAlone()) {
        SeatInDeskBar& seat = *Restaurant().barZoneCtrl.barAreaCtrls.at(lobbyAreaCtrl->id)->TakeSeat();
        arrived.front()->Self().Require<CustomerMale>().GoToDeskBar(seat);
    } else {
        EatTime& table = *area.GetEatTime();
        table.isTut = isTut;
        table.Welcome(arrived);
    }

    SpawnCustomer& spawner = *lobbyAreaCtrl->spawnCustomer;
    // The head has to leave first, since Spawning adds nothing to a full queue.
    spawner.RemoveCustomer();
    if (!std::exchange(isTut, false)) spawner.Spawning();
}

void ReceptionistCtrl::SaveState() const {
    const int idLobbyArea = Self().GetInParents<LobbyAreaCtrl>()->id;
    Writer().SaveStateReceptionist(id, idLobbyArea, IsUnlock(), PriceLeft());
}

int ReceptionistCtrl::FullPrice() const { return RestaurantProfile::Load().receptionistSOs.at(id).price; }

void LobbyAreaCtrl::OnFindReferences() {
    spawnCustomer = FindPart<SpawnCustomer>(*this);
    deskManager = FindPart<DeskManager>(*this);
    receptionistCtrls = FindParts<ReceptionistCtrl>(*this);
}

}  // namespace restaurant
