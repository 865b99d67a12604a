/*
 * Answers which table, bar point or vending machine is free, giving null when there is none, and
 * lets waiting couples and bar guests move on in their updates.
 */
#include "pool/annex/Catering.h"

#include "engine/animation/Animator.h"
#include "pool/annex/ZoneController.h"
#include "pool/carrying/Receiver.h"
#include "pool/guests/GuestCouple.h"

namespace pool {

Ref<DiningTable> RestaurantManager::GetAvailableDiningTable() const {
    return FirstThat(diningTables, [](const DiningTable& table) { return !table.isFilled; });
}

void RestaurantManager::OnUpdate() {
    // At most one couple leaves the queue in each update, and none while every table is filled.
    if (!waitCouples.empty() && GetAvailableDiningTable()) PopHead(waitCouples).LeaveQueue();
}

Ref<PointController> BarManager::GetBarWaitPointAvailable() const {
    return opened->ActiveSelf() ? FirstFree(barWaitPoints) : nullptr;
}

void BarGuest::Initialize(PointController& barWaitPoint, Object& exitPoint) {
    exitPosition = exitPoint;
    goToBar = true;
    TakePlace(barWaitPoint.Self());
}

void BarGuest::ExitHotel() {
    GuestBase::ExitHotel();
    animator->SetFloat("WalkBlend", 1);
    SetShown(itemRoot, true);
}

void BarGuest::OnUpdate() {
    GuestBase::OnUpdate();
    if (CheckArrivedExitPoint()) Self().Destroy();
}

void VendingMachine::SetSodaAmount(int amount) {
    sodaAmount = amount;
    // OnCreate comes through here as well, so the receiver starts out in step with the first three
    // sodas.
    if (const auto receiver = FindPart<ReceiveEndingPointController>(*this)) receiver->SetFilled(amount != 0);
}

bool VendingMachine::IsAvailable() const {
    return Self().GetInParents<SodaRoom>()->IsUnlocked() && sodaAmount > 0 && !isFilled;
}

Ref<VendingMachine> VendingMachineManager::GetVendingMachineAvailable() const {
    return FirstThat(FindParts<VendingMachine>(*this), &VendingMachine::IsAvailable);
}

}  // namespace pool
