/*
 * Takes items from the source a carrier stands in and throws them away on a timer. The triggers
 * only record the source; OnUpdate does the taking, once ConditionHold of the subclass agrees.
 */
#include "restaurant/carry/HumanHold.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/timing/Time.h"
#include "foundation/core/Tags.h"
#include "restaurant/bar/BoomgBeerCtrl.h"
#include "restaurant/carry/HoldCtrl.h"
#include "restaurant/state/AudioManager.h"

namespace restaurant {

using engine::Time;

namespace {

constexpr float kThrowSeconds = 0.5f;

}  // namespace

void HumanHold::OnFindReferences() {
    holdCtrl = FindPart<HoldCtrl>(*this);
    anim = FindPart<Animator>(*this);
}

bool HumanHold::IsHolding() const { return holdCtrl->ItemsHoldCount() > 0; }

void HumanHold::ShowPose() {
    anim->SetFloat("WithBox", holdCtrl->IsHoldMany() ? 2.0f : IsHolding() ? 1.0f : 0.0f);
    if (!IsHolding()) DonThrow();
}

void HumanHold::Throw() {
    // A trash circle may call this on every step, so a running timer is kept rather than
    // restarted.
    if (!IsHolding() || IsInvoking("ThrowTrash")) return;
    InvokeRepeating("ThrowTrash", 0, kThrowSeconds, [this] { holdCtrl->DeductItemByName({}); });
}

void HumanHold::OnTriggerStay(Collider& other) {
    if (other.HasTag(tags::kHoldFood) || other.HasTag(tags::kHoldBoomg)) source = other.Self();
}

void HumanHold::OnTriggerExit(Collider& other) {
    // Another source may already have replaced this one, and leaving the old one must not clear
    // it.
    if (source.Get() == &other.Self()) source = nullptr;
}

void HumanHold::OnUpdate() {
    if (!source || stopHold) return;
    const bool isBoomg = source->HasTag(tags::kHoldBoomg);
    const std::string& item = isBoomg ? source->Parent()->Parent()->name : source->name;
    const auto* stand = source->Get<FillOrTakeBeer>();
    if (!ConditionHold(item) || (stand && !stand->boomgBeerCtrl->IsFill())) return;

    // Time counts only while taking is allowed, and a pause keeps what has built up.
    timerSpawn += Time::Delta();
    if (!Time::Reached(timerSpawn, timerSpawnDelay)) return;
    timerSpawn = 0;
    if (!holdCtrl->Spawn(item, isBoomg)) return;
    // The stand loses a beer only after Spawn has found room for it.
    if (stand) stand->boomgBeerCtrl->DeductBeer();
    OpenAudio();
}

bool PlayerHoldFood::ConditionHold(std::string_view item) const {
    if (!canHold || engine::Input::PointerHeld()) return false;
    return nameCheck.empty() || (item == nameCheck && !IsHolding());
}

void PlayerHoldFood::OpenAudio() { AudioManager::Instance()->TakeSomething(); }

// With manyHold at 0, empty hands already count as enough, so nothing is taken.
bool StaffHold::CheckEnoughHold() const { return holdCtrl->ItemsHoldCount() >= manyHold; }

}  // namespace restaurant
