/*
 * Moves a fill object while the player rests on the pad, and loads the scene when that move
 * completes. Entering the rest starts the fill and leaving the trigger drains it; each kills the
 * tween in `moving` first, so the two never pull at the object together. LoadPoolPoint renews its
 * lock in every update.
 */
#include "foundation/travel/DeparturePad.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "foundation/core/Tags.h"
#include "foundation/player/Avatar.h"

namespace foundation {
namespace {

constexpr float kDrainSeconds = 0.5f;

}  // namespace

bool IsRestingPlayer(const engine::Collider& other) {
    return other.HasTag(tags::kPlayer) && !engine::Input::PointerHeld() && !Avatar::Current()->IsStopped();
}

void DeparturePad::OnTriggerStay(engine::Collider& other) {
    // The exchange stands last, so `isFilling` rises only when the other conditions hold. Once it
    // is up, later calls stop here instead of restarting the tween.
    if (!isUnlocked || !IsRestingPlayer(other) || std::exchange(isFilling, true)) return;
    moving.Kill();
    moving = Play(engine::tween::LocalMove(fillAmount, point2, seconds).OnComplete([this] { ActionToDo(); }));
}

void DeparturePad::ActionToDo() { engine::Scenes::Load(scene); }

void DeparturePad::OnTriggerExit(engine::Collider& other) {
    if (!other.HasTag(tags::kPlayer)) return;
    isFilling = false;
    moving.Kill();
    moving = Play(engine::tween::LocalMove(fillAmount, point1, kDrainSeconds));
}

void LoadPoolPoint::OnUpdate() {
    isUnlocked = objectCondition->ActiveSelf();
    opened->SetActive(isUnlocked);
    locked->SetActive(!isUnlocked);
}

}  // namespace foundation
