#include "pool/cleaning/Indicator.h"

#include "engine/physics/Collider.h"
#include "engine/timing/Time.h"
#include "engine/ui/Image.h"
#include "foundation/core/Tags.h"
#include "foundation/effects/FXManager.h"
#include "pool/tables/PoolTables.h"

namespace pool {
namespace {

bool Cleans(const Collider& other) { return other.HasTag(tags::kPlayer) || other.HasTag(tags::kCleaner); }

}  // namespace

void Indicator::SetDirty(bool value) {
    dirty = value;
    timer = 0;
    SetShown(signs, dirty);
    if (fill) fill->fillAmount = 0;
}

void Indicator::OnTriggerStay(Collider& other) {
    if (!dirty || !Cleans(other)) return;
    attended.Emit(true);

    const float cleanTime = PoolTimings::Load().cleanTime;
    timer += engine::Time::Delta();
    if (fill) fill->fillAmount = timer / cleanTime;
    if (!engine::Time::Reached(timer, cleanTime)) return;
    SetDirty(false);
    ShowSparkle(Position());
    cleaned.Emit(other.HasTag(tags::kPlayer));
}

void Indicator::OnTriggerExit(Collider& other) {
    if (dirty && Cleans(other)) attended.Emit(false);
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
    isFilled = false;
    dirtySince = engine::Time::Frame();
    indicator->SetDirty(true);
    OnDirtChanged();
}

}  // namespace pool
