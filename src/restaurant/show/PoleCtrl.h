#pragma once

#include "restaurant/cash/MoneyCollector.h"
#include "restaurant/pads/Unlockable.h"

namespace restaurant {

struct PoleProfile;

/// Where a man dances during the show.
class SeatToDancePole : public Seat {
public:
    /// What he faces.
    Ref<Object> posRotate;
    /// Which dance he does.
    int idDance = 0;
};

/// Where a woman cheers during the show.
class SeatToCheer : public Seat {
public:
    /// What she faces.
    Ref<Object> posRotate;
};

/// The acrobat's pole. Once it is bought and the area has had a guest, the acrobat performs, and an ad starts a special
/// show. Its own object stays active; its pad reveals what is in it, the acrobat first of all.
class PoleCtrl : public Unlockable {
public:
    /// The bool "isDance", and the float "idDance": 0 for the usual act, k + 1 for the special one to track k. A
    /// special one fires the event "StopSpecialSound" once, about 3 s before the end of the show.
    Ref<Animator> animatorDancer;
    /// Inactive at first. It carries a PointAdsDancerPoleDancing.
    Ref<Object> adsSpecial;
    float timeToDance = 60;

    // Found.
    Refs<SeatToDancePole> seatToDancePoles;
    Refs<SeatToCheer> seatToCheers;
    Ref<MoneyCollector> moneyCollector;

    int FullPrice() const override;
    void IsHasCus() { isHasCus = true; }
    /// Starts the show, unless it is running.
    void Special();
    bool IsDancingSpecialDance() const { return show.IsRunning(); }

    Ref<SeatToDancePole> GetPosToDance() const { return TakeFirstFree(seatToDancePoles); }
    Ref<SeatToCheer> GetPosToCheer() const { return TakeFirstFree(seatToCheers); }

private:
    void SaveState() const override;
    void OnFindReferences() override;
    void OnUpdate() override;
    const PoleProfile& Profile() const;
    Routine RunShow();
    void SpawningItemSpecial();
    MoneyCollector::Kind CalculateProportionCashAndGem() const;
    void ResetDancing();
    DeskManager& Desk() const;

    engine::RoutineHandle show;
    bool isHasCus = false;
    bool isDancing = false;
};

}  // namespace restaurant
