/*
 * Runs the rides that the player can borrow. The manager counts down, takes away the old pickup
 * and lays a new one near the player; stopping on it sets the manager's popup flag and sends the
 * offer. An item that becomes active changes the avatar's speed, sound and hold position, counts
 * its own time and then puts them back. While the flag is set or an item is running, the manager's
 * countdown stands still.
 */
#include "pool/items/Items.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/timing/Random.h"
#include "engine/timing/Time.h"
#include "foundation/core/ObjectPooling.h"
#include "foundation/core/Tags.h"
#include "foundation/player/PlayerController.h"
#include "pool/Keys.h"
#include "pool/carrying/PlayerHold.h"
#include "pool/tutorial/TutorialPool.h"

namespace pool {
namespace {

using foundation::PlayerController;

/// No pickup appears nearer to the player than this.
constexpr float kArmsLength = 2;

Object& HoldPos() { return *PlayerController::Instance()->Self().Require<PlayerHold>().holdPos; }

void SetRunSound(const engine::AudioClip* clip) {
    engine::AudioSource& source = *PlayerController::Instance()->runAudio;
    source.Stop();
    source.clip = clip;
}

}  // namespace

void ItemDetector::OnTriggerStay(Collider& other) {
    if (!other.HasTag(tags::kPlayer) || PlayerController::Instance()->isMove) return;
    // This runs on each physics step, so the flag is swapped in the same expression: the first
    // step at rest sends the offer, and later ones find it already set.
    if (!std::exchange(ItemAdsManager::Instance()->isPopupOpen, true)) bus::Send(keys::OpenUIItemPool, *this);
}

void ItemAdsController::OnEnable() {
    PlayerController& avatar = *PlayerController::Instance();
    timer = itemAdsSo.timeUsing;
    avatar.idItemUsed = itemAdsSo.idItem;
    avatar.speed = itemAdsSo.speed;
    // The clip and the hold position are read before they are replaced, because PutAway restores
    // from these copies. Speed needs no copy: it comes back from the avatar's currentSpeed.
    clipDefault = avatar.runAudio->clip;
    if (itemClip) SetRunSound(itemClip);
    defaultHoldPos = HoldPos().LocalPosition();
    HoldPos().SetLocalPosition(playerHoldPos.value_or(defaultHoldPos));
}

void ItemAdsController::OnUpdate() {
    if (anim) anim->SetBool("isMove", PlayerController::Instance()->isMove);
    timer -= engine::Time::Delta();
    if (timer < 0) PutAway();
}

void ItemAdsController::PutAway() {
    PlayerController& avatar = *PlayerController::Instance();
    avatar.idItemUsed = PlayerController::kNoItem;
    avatar.speed = avatar.currentSpeed;
    SetRunSound(clipDefault);
    HoldPos().SetLocalPosition(defaultHoldPos);
    Self().SetActive(false);
}

Ref<ItemAdsController> ItemAdsManager::ItemInUse() const { return FirstThat(listItems, &Component::IsRunning); }

void ItemAdsManager::DeActiveSpawned() { SetShown(std::exchange(itemSpawned, nullptr), false); }

// The timer starts at 0, so the first pickup comes as soon as time passes after the tutorial.
// Later, a pickup that nobody took is swapped for a new one each interval.
void ItemAdsManager::OnUpdate() {
    if (isPopupOpen || ItemInUse() || TutorialPool::IsPending()) return;
    timer -= engine::Time::Delta();
    if (timer >= 0) return;
    timer = PoolTimings::Load().timeToSpawnItem;
    DeActiveSpawned();
    SpawnItem();
}

Vec3 ItemAdsManager::GetSpawnPointNearest() const {
    const Vec3 player = PlayerController::Instance()->Position();
    // Points that are too near all count as endlessly far, which leaves the first when there are no others.
    return std::ranges::min(listSpawnPos, {}, [&](Vec3 point) {
        // With points 1.5, 3 and 6 away, the distances count as infinity, 3 and 6, and the one at
        // 3 wins. A point at exactly 2 still qualifies.
        const float distance = engine::Distance(point, player);
        return distance < kArmsLength ? INFINITY : distance;
    });
}

void ItemAdsManager::SpawnItem() {
    // The timer has already been reset, so an empty list warns once an interval and not on every
    // frame.
    if (listSpawnPos.empty()) return engine::log::Warning("Points array is empty or null.");
    const Vec3 nearest = GetSpawnPointNearest();
    itemSpawned = foundation::ObjectPooling::Instance()->GetGameObject(engine::Random::Pick(itemSpawns), nearest);
    itemSpawned->SetActive(true);
}

}  // namespace pool
