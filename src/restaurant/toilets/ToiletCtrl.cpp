/*
 * Hands out the places of a toilet area and keeps count of the paper at each seat. A guest claims
 * a seat, and PeeDone frees it with one use less. At zero uses its marker appears, and the seat is
 * passed over until a roll is brought to that marker; the restock then lets a waiting man try
 * again. The uses left are not saved, and the first frame fills the seats from the table.
 */
#include "restaurant/toilets/ToiletCtrl.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "engine/timing/Random.h"
#include "foundation/core/Tags.h"
#include "restaurant/cash/MoneyCollector.h"
#include "restaurant/guests/CustomerMale.h"
#include "restaurant/save/SaveGameManager.h"
#include "restaurant/tables/RestaurantProfile.h"

namespace restaurant {

namespace {

const foundation::ToiLetSO& TableOf(const ToiletCtrl& area) { return RestaurantProfile::Load().toiLetSOs.at(area.id); }

}  // namespace

void SeatToilet::SetPeeAmount(int uses) {
    peeAmount = uses;
    breakToilet->SetActive(IsBreak());
}

void SeatToilet::PeeDone() {
    isFill = false;
    SetPeeAmount(peeAmount - 1);
}

void ToiletCtrl::OnFindReferences() {
    seatToilets = FindParts<SeatToilet>(*this);
    waitPoints = FindParts<SeatWaitPointToilet>(*this);
    moneyCollector = FindPart<MoneyCollector>(*this);
}

void ToiletCtrl::OnFirstFrame() {
    for (const auto& seat : seatToilets) seat->SetPeeAmount(TableOf(*this).peePerPaper);
}

void ToiletCtrl::SaveState() const { Writer().SaveStateToilet(id, IsUnlock(), PriceLeft()); }

int ToiletCtrl::FullPrice() const { return TableOf(*this).moneyToOpen; }

Ref<SeatToilet> ToiletCtrl::GetSeatToilet() const {
    if (!IsUnlock()) return nullptr;
    for (const auto& seat : seatToilets) {
        // Paper is tested first, so that a seat without any is not marked as taken. The exchange
        // claims a free seat in the same step, before another guest can ask.
        if (!seat->IsBreak() && !std::exchange(seat->isFill, true)) return seat;
    }
    return nullptr;
}

Ref<SeatWaitPointToilet> ToiletCtrl::GetWaitPoint() const { return IsUnlock() ? TakeFirstFree(waitPoints) : nullptr; }

Ref<Seat> ToiletCtrl::GetSeatSofaPoint() const { return IsUnlock() ? TakeFirstFree(seatsSofaPoint) : nullptr; }

Ref<Seat> ToiletCtrl::GetSeatWaitPoint() const { return IsUnlock() ? TakeFirstFree(seatsWaitPoint) : nullptr; }

void ToiletCtrl::CustomerInWaitPointFindToilet() const {
    for (const auto& point : waitPoints) {
        // First by place in the list, not by time of waiting. The search ends with him, whether he
        // gets a seat or not.
        if (point->customer) return point->customer->GetPosToilet();
    }
}

void ToiletCtrl::PayPee() const {
    moneyCollector->SpawnMoney(engine::Random::Range(TableOf(*this).minDropCash, TableOf(*this).maxDropCash));
}

void ToiletCtrl::RepairToilet(const Object& breakToilet) const {
    if (!IsUnlock()) return;
    for (const auto& seat : seatToilets) {
        if (!seat->IsBreak() || seat->breakToilet.Get() != &breakToilet) continue;
        seat->SetPeeAmount(TableOf(*this).peePerPaper);
        // Comes after the restock, since GetSeatToilet passes over a seat without paper.
        CustomerInWaitPointFindToilet();
    }
}

void DoorToiletCtrl::OnTriggerEnter(Collider& other) {
    // A guest who enters while the door swings does not start it again.
    if (!other.HasTag(tags::kCustomer) || swing.IsPlaying()) return;
    const auto turn = [this](float degrees) { leaf->SetLocalEuler({0, degrees, 0}); };
    // Two passes of half the duration: with 2 seconds and 100 degrees, the leaf is fully open
    // after 1 second and shut after 2.
    swing = Play(engine::tween::Value(0, openDegrees, duration / 2, turn).Loops(2, engine::Loop::Yoyo));
}

}  // namespace restaurant
