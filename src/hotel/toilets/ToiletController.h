#pragma once

#include "foundation/core/Bus.h"
#include "foundation/core/ToiLetSO.h"
#include "foundation/guidance/WaitingPoint.h"
#include "hotel/Forward.h"
#include "hotel/state/Saved.h"

namespace hotel {

/// One toilet. A guest stands at its object and faces its way.
class ToiletPoint : public Component {
public:
    Ref<PaperReceiver> paperReceiver;

    /// A guest has taken it.
    bool isPeeing = false;

    /// Takes it, and one use of its roll.
    void Reserve();
    void Release();
};

/// A zone's toilet area. Its object lies under the zone and stays active. Somewhere below it are a ToiletBuyPoint and,
/// in the branch which that unlocks, the ToiletPoints, a MoneyCollector, and a trigger tagged "Toilet" that every guest
/// crosses on the way in. Zone 0's pad is kept back until level 2.
class ToiletController : public Component {
public:
    /// Where guests wait for a free toilet. A couple that finds none free goes home.
    foundation::WaitingPoints waitingPoints;

    // Found.
    int idZone = 0;
    Refs<ToiletPoint> toiletPoints;
    Ref<ToiletBuyPoint> buyPoint;
    Ref<MoneyCollector> moneyCollector;

    Saved<foundation::ToiletJson> toiletJson;

    const foundation::ToiLetSO& Table() const;
    bool IsOpened() const { return toiletJson->isUnlocked != 0; }

    void SetValue(const foundation::ToiletJson& saved);
    /// The first toilet that is free and has paper.
    Ref<ToiletPoint> GetToiletAvailable() const;
    Ref<foundation::WaitingPoint> GetWaitingPoint() const { return foundation::FirstFree(waitingPoints); }
    /// A guest at `position` pays for its visit.
    void Charge(Vec3 position) const;

private:
    void OnFindReferences() override;
    void OnCreate() override;

    bus::Subscription activeBuyPoint;
};

}  // namespace hotel
