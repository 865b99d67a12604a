#pragma once

#include <array>

#include "foundation/core/Singleton.h"
#include "pool/guests/GuestCouple.h"

namespace pool {

/// A pair of cubicles for one couple.
class RCCRoomController : public Component {
public:
    Ref<Object> opened;
    /// Where each guest changes.
    std::array<Ref<Object>, 2> points;
    /// Each gets one bill. They may be the same pile.
    std::array<Ref<MoneyManager>, 2> moneyManagers;
    /// The doors or curtains, with the bool "isOpen". It is false only while a couple changes.
    Refs<Animator> animators;
    /// Optional: shown only while a couple changes.
    Refs<Object> planeRoof;

    bool isFilled = false;
    bool isChanging = false;

    bool IsAvailable() const { return opened->ActiveSelf() && !isFilled; }

private:
    void OnUpdate() override;
};

/// Sends the couples that have checked in into the changing rooms below it.
class RCCManager : public foundation::Singleton<RCCManager> {
public:
    RCCWaitPointController waitPoints;

    // Found.
    Refs<RCCRoomController> roomControllers;

    CoupleQueue waitCouples;

    /// None while the pool is locked.
    Ref<PointController> GetAvailableWaitPoint() const;
    Ref<RCCRoomController> GetAvailableRoom() const {
        return FirstThat(roomControllers, &RCCRoomController::IsAvailable);
    }

private:
    void OnFindReferences() override { roomControllers = FindParts<RCCRoomController>(*this); }
    void OnUpdate() override;
};

}  // namespace pool
