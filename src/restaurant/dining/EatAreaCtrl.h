#pragma once

#include <deque>
#include "restaurant/Forward.h"

namespace restaurant {

/// A group of tables with its pole, cleaners and waiters. It queues the tables that wait for staff, oldest first.
class EatAreaCtrl : public Component {
public:
    int id = 0;

    // Found.
    Refs<EatTime> eatTimes;
    Ref<PoleCtrl> poleCtrl;
    Refs<CleanerCtrl> cleanerCtrls;
    Refs<WaiterCtrl> waiterCtrls;

    /// The first table that is bought and free, or empty. It reserves nothing.
    Ref<EatTime> GetEatTime() const;

    void AddEatTimesOrder(EatTime& table);
    /// Takes the oldest order off the queue; empty when there is none.
    Ref<EatTime> GetEatTimeOrder();
    void CheckAndDeductEatTimesOrderInList(EatTime& table);

    void AddEatTimeDirty(EatTime& table);
    /// Takes the oldest dirty table off the queue; empty when there is none.
    Ref<EatTime> FindEatTimeToSendCleaner();
    /// The table is clean: nobody need go there any more.
    void DeductEatTimeDirty(EatTime& table);

private:
    void OnFindReferences() override;

    std::deque<Ref<EatTime>> eatTimesOrder;
    std::deque<Ref<EatTime>> eatTimesDirty;
};

}  // namespace restaurant
