/*
 * Runs the check-in from arrival to payment. Trigger events record who serves and which couple
 * waits, and arrivals lead to CheckRoomsAvailable, which picks a room and starts the key clip. The
 * clip's last event calls FillKeyComplete, which sends the couple off, moves the queue up and pays
 * out. `customer` and `room` hold the check-in under way and are both emptied at its end.
 */
#include "hotel/desk/DeskManager.h"

#include <algorithm>

#include <utility>

#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Find.h"
#include "engine/storage/Prefs.h"
#include "foundation/audio/AudioTypeHash.h"
#include "foundation/core/Keys.h"
#include "foundation/core/Tags.h"
#include "hotel/cash/MoneyCollector.h"
#include "hotel/desk/ReceptionistCtrl.h"
#include "hotel/guests/CustomerSpawner.h"
#include "hotel/guests/Multiple.h"
#include "hotel/rooms/RoomCtrl.h"
#include "hotel/state/HotelCtrl.h"

namespace hotel {

// Works in whole numbers, rounding the bonus down but not below 1: 20 percent on 50 gives 60,
// while 10 percent of 5 would round to 0 and so gives 6.
int WithHotelIncome(int base, int bonusPercent) {
    return bonusPercent == 0 ? base : base + std::max(base * bonusPercent / 100, 1);
}

void DeskManager::OnFindReferences() {
    receptionistCtrlList = engine::FindAll<ReceptionistCtrl>(engine::Search::IncludeInactive);
}

void DeskManager::OnCreate() {
    keyFill->SetEnabled(false);
    keyFill->Listen("KeyFillComplete", this, &DeskManager::FillKeyComplete);
}

void DeskManager::OnEnable() { bus::ListenWhileEnabled(keys::Ab_Hotel_income, this, &DeskManager::SetHotelIncome); }

void DeskManager::SetValue(const foundation::DeskJson& deskJson) {
    for (const auto& each : receptionistCtrlList) each->SetValue(deskJson.receptionist);
}

bool DeskManager::IsReceptionistOnDesk() const { return receptionist && receptionist->ActiveInHierarchy(); }

void DeskManager::OnTriggerEnter(Collider& other) {
    if (other.HasTag(tags::kReceptionist)) {
        receptionist = other.Self();
        engine::Prefs::SetString("Receptionist", "");
        CheckRoomsAvailable();
    } else if (other.HasTag(tags::kPlayer) && !checkin && !IsReceptionistOnDesk()) {
        isPlayerOnDesk = true;
        CheckRoomsAvailable();
    }
}

// On staying and not on entering: the next couple may be inside before the last one has been served.
void DeskManager::OnTriggerStay(Collider& other) {
    const Refs<Multiple>& queue = customerSpawner->customers;
    if (customer || queue.empty() || &other.Self() != &queue.front()->Self()) return;
    customer = queue.front();
    CheckRoomsAvailable();
}

void DeskManager::OnTriggerExit(Collider& other) {
    if (other.HasTag(tags::kReceptionist)) receptionist = nullptr;
    if (!other.HasTag(tags::kPlayer)) return;
    isPlayerOnDesk = false;
    // A receptionist carries the check-in on when the player walks away.
    if (!IsReceptionistOnDesk()) keyFill->SetEnabled(false);
}

// The first free room in list order wins. The signal for a dirty one waits until the whole list
// has offered no free room, and leaves out a room that the player is in.
void DeskManager::CheckRoomsAvailable() {
    if (!customer || !(isPlayerOnDesk || IsReceptionistOnDesk())) return;

    Ref<RoomCtrl> dirty;
    for (const auto& candidate : HotelCtrl::Instance()->rooms) {
        if (candidate->IsFree()) return SendCustomerToRoom(*candidate);
        if (!dirty && candidate->IsDirty() && !candidate->IsPlayerIn()) dirty = candidate;
    }
    if (dirty) blockedByDirt.Emit(*dirty);
}

void DeskManager::SendCustomerToRoom(RoomCtrl& chosen) {
    // A second call during one check-in may choose another room, so the earlier ban is lifted
    // first.
    if (room) room->BanRoom(false);
    room = chosen;
    // With a receptionist at the desk, the player is free to walk into it meanwhile.
    if (IsReceptionistOnDesk()) room->BanRoom(true);
    engine::log::Info("FillKey");
    keyFill->SetEnabled(true);
}

void DeskManager::FillKeyComplete() {
    keyFill->Rewind();
    keyFill->SetEnabled(false);
    // Both are emptied before the signal and the queue's advance, so the desk can take the next
    // couple. Neither is null here, because the desk enables the clip only after both are set.
    RoomCtrl& given = *std::exchange(room, nullptr);
    Multiple& couple = *std::exchange(customer, nullptr);
    given.BanRoom(true);
    given.isRoomBusy = true;

    bus::Send(keys::NameDailyTask, keys::task::kWelcomeGuests, 1);
    if (isPlayerOnDesk) foundation::PlaySfx(foundation::AudioTypeHash::AttendCustomer);
    checkingIn.Emit(couple, given);
    couple.GotoRoom(given);
    customerSpawner->Advance();

    if (doingTut) return;
    const int pay = WithHotelIncome(given.Price(), hotelIncome);
    moneyCollector->AddMoney(customerStandPos->Position(), pay);
    moneyCollector->SpawnAmountCash(pay);
}

// `isStaffed` is never reset: after a receptionist's first arrival, the player's leaving no longer
// brings the ring back.
void CircleCtrl::OnTriggerEnter(Collider& other) {
    if (other.HasTag(tags::kReceptionist)) isStaffed = true;
    if (isStaffed || other.HasTag(tags::kPlayer)) sprite->SetActive(false);
}

void CircleCtrl::OnTriggerExit(Collider& other) {
    if (other.HasTag(tags::kPlayer) && !isStaffed) sprite->SetActive(true);
}

}  // namespace hotel
