/*
 * Fills a ring while somebody stands on a dirty spot, then tells the facility that it is clean.
 * Soilable::Dirty starts the cycle, OnCleaning advances it, and the two signals carry the result
 * back to the Soilable.
 */
#include "pool/cleaning/Indicator.h"

#include "engine/physics/Collider.h"
#include "engine/timing/Time.h"
#include "engine/ui/Image.h"
#include "foundation/core/Tags.h"
#include "foundation/effects/FXManager.h"
#include "pool/tables/PoolTables.h"

namespace pool {
void Indicator::SetDirty(bool value) {
    dirty = value;
    ResetProgress();
    SetShown(signs, dirty);
    if (fill) fill->fillAmount = 0;
}

Indicator::Role Indicator::RoleOf(const Collider& other) const {
    if (!dirty) return Role::None;
    if (other.HasTag(tags::kPlayer)) return Role::Player;
    return other.HasTag(tags::kCleaner) ? Role::Staff : Role::None;
}

void Indicator::OnCleaning(const Collider& /*other*/, Role role) {
    attended.Emit(true);

    const float cleanTime = PoolTimings::Load().cleanTime;
    const bool done = Advance(engine::Time::Delta(), cleanTime);
    // With a cleanTime of 2, a progress of 0.5 fills a quarter of the ring.
    if (fill) fill->fillAmount = Progress() / cleanTime;
    if (!done) return;
    // The flag is cleared before cleaned is emitted, since listeners such as OnDirtChanged read
    // IsDirty.
    SetDirty(false);
    ShowSparkle(Position());
    cleaned.Emit(role == Role::Player);
}

void ShowSparkle(Vec3 position) { foundation::FXManager::Show(&foundation::FXManager::cleanFX, position); }

void Soilable::OnFindReferences() {
    indicator = FindPart<Indicator>(*this);
    indicator->attended.Connect(this, &Soilable::OnBeingCleaned);
    indicator->cleaned.Connect(*this, [this](bool byPlayer) {
        if (byPlayer) AudioManagerPool::Play(CleanSound());
        OnDirtChanged();
    });
}

void Soilable::Dirty() {
    // The place is given up here, yet IsAvailable stays false until the dirt is gone.
    isFilled = false;
    dirtySince = engine::Time::Frame();
    indicator->SetDirty(true);
    OnDirtChanged();
}

}  // namespace pool
