/*
 * Collects the parts of one dining area and hands its waiting tables to staff. Tables put
 * themselves into the queues, and a taken table leaves its queue, so two askers never get the same
 * entry. A finished job is erased as well, because it may end before anyone was sent.
 */
#include "restaurant/dining/EatAreaCtrl.h"

#include "restaurant/dining/EatTime.h"
#include "restaurant/show/PoleCtrl.h"
#include "restaurant/staff/CleanerCtrl.h"
#include "restaurant/staff/WaiterCtrl.h"

namespace restaurant {

namespace {

Ref<EatTime> TakeOldest(std::deque<Ref<EatTime>>& queue) {
    if (queue.empty()) return nullptr;
    const Ref<EatTime> oldest = queue.front();
    queue.pop_front();
    return oldest;
}

}  // namespace

void EatAreaCtrl::OnFindReferences() {
    eatTimes = FindParts<EatTime>(*this);
    poleCtrl = FindPart<PoleCtrl>(*this);
    cleanerCtrls = FindParts<CleanerCtrl>(*this);
    waiterCtrls = FindParts<WaiterCtrl>(*this);
}

// Until Welcome is called on the table, another call can return the same one.
Ref<EatTime> EatAreaCtrl::GetEatTime() const {
    for (const auto& table : eatTimes) {
        // A table is paid for a moment before it appears.
        if (table->IsUnlock() && table->IsRunning() && !table->IsFill()) return table;
    }
    return nullptr;
}

void EatAreaCtrl::AddEatTimesOrder(EatTime& table) { eatTimesOrder.emplace_back(table); }

Ref<EatTime> EatAreaCtrl::GetEatTimeOrder() { return TakeOldest(eatTimesOrder); }

void EatAreaCtrl::CheckAndDeductEatTimesOrderInList(EatTime& table) { std::erase(eatTimesOrder, Ref<EatTime>(table)); }

void EatAreaCtrl::AddEatTimeDirty(EatTime& table) { eatTimesDirty.emplace_back(table); }

Ref<EatTime> EatAreaCtrl::FindEatTimeToSendCleaner() { return TakeOldest(eatTimesDirty); }

void EatAreaCtrl::DeductEatTimeDirty(EatTime& table) {
    std::erase(eatTimesDirty, Ref<EatTime>(table));
    // Stops at the first cleaner whose DeductRoom returns true.
    for (const auto& cleaner : cleanerCtrls) {
        if (cleaner->DeductRoom(table)) return;
    }
}

}  // namespace restaurant
