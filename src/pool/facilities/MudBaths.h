#pragma once

#include "foundation/core/Singleton.h"
#include "pool/cleaning/Indicator.h"
#include "pool/guests/GuestCouple.h"

namespace pool {

/// A tub for one. Its Indicator lies below it, inside `opened` or with it.
class MudBath : public Soilable {
public:
    /// Where the guest lies.
    Ref<Object> mudPoint;
    /// Shown while a guest lies there.
    Ref<Object> mudCylinder;
    /// The running water, shown while somebody cleans.
    Ref<Object> tap;
    /// Optional, either of them: an animator with the bool "isDirty", and what is shown while it is dirty.
    Ref<Animator> animator;
    Ref<Object> dirt;

    void MudBathTime() { mudCylinder->SetActive(true); }

private:
    void OnCreate() override { SetShown({mudCylinder, tap, dirt}, false); }
    void OnDirtChanged() override;
    void OnBeingCleaned(bool cleaned) override { tap->SetActive(cleaned); }
    Sound CleanSound() const override { return Sound::MudBathClean; }
};

/// Sends waiting guests into the mud baths below it.
class MudBathManager : public foundation::Singleton<MudBathManager> {
public:
    /// Optional. While it is inactive, guests leave instead of waiting.
    Ref<Object> opened;
    /// One guest waits on each, so these need no children.
    MudBathWaitPointController waitPointController;
    /// Where peeping thieves stand.
    Points pointsToSneak;

    // Found.
    Refs<MudBath> mudBath;

    CoupleQueue waitCouples;
    /// While this is set, nobody gets in.
    bool isAngryCus = false;

    Ref<PointController> GetAvailableWaitPoint() const;
    Ref<PointController> GetAvailableSneakPoint() const { return FirstFree(pointsToSneak); }
    Ref<MudBath> GetAvailableMudBath() const { return FirstThat(mudBath, &MudBath::IsAvailable); }
    Ref<Soilable> GetDirtyMudBath() const { return LongestDirty(mudBath); }

private:
    void OnFindReferences() override { mudBath = FindParts<MudBath>(*this); }
    void OnUpdate() override;
};

}  // namespace pool
