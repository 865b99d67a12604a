/*
 * Lets bills or gems fly onto a heap and from there to the player, who is credited for them. Two
 * counters drive it: ordered picks the slot at launch, and landed is what a pick-up pays.
 */
#include "pool/cash/Pile.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "engine/timing/Random.h"
#include "foundation/core/ObjectPooling.h"
#include "foundation/core/Tags.h"
#include "pool/state/GameManager.h"

namespace pool {
namespace {

namespace tween = engine::tween;
using engine::Random;

constexpr int kMostInFlight = 21;

}  // namespace

void Pile::Collect(Vec3 start) {
    // With 54 slots, the 55th item goes to the first slot again.
    const Vec3 slot = Self().ToWorld(slots.at(ordered++ % slots.size()));
    Object& item = foundation::ObjectPooling::Instance()->GetGameObject(prefab, start, Self().Rotation());
    // A pooled item may come back from FlyTo(), which shrinks it to nothing.
    item.SetLocalScale(1);
    item.SetActive(true);
    Play(tween::Move(item, slot, 0.5f).WithEase(flight).OnComplete([this, item = Ref<Object>(item)] { Land(*item); }));
}

void Pile::Land(Object& item) {
    if (++landed > kMostShown) return item.SetActive(false);
    shown.emplace_back(item);
}

void Pile::OnTriggerStay(Collider& other) {
    if (!other.HasTag(tags::kPlayer)) return;
    // Clearing the count makes the sound play once per batch, even if all of it is still in the
    // air. Items that land later are credited by a later call.
    if (std::exchange(ordered, 0) > 0) AudioManagerPool::Play(sound);
    if (landed == 0) return;

    // Pays for hidden items too. Of 60 landed, 54 show: 21 fly to the player, 33 vanish at once,
    // and all 60 are credited.
    Credit(std::exchange(landed, 0));
    int flying = 0;
    for (const auto& item : std::exchange(shown, {})) {
        flying++ < kMostInFlight ? FlyTo(item, other.Self()) : item->SetActive(false);
    }
}

void Pile::FlyTo(Ref<Object> item, Ref<Object> player) {
    const Vec3 leap{Random::Range(-0.8f, 0.8f), Random::Range(3.0f, 3.5f), Random::Range(-0.8f, 0.8f)};
    const Vec3 tumble{Random::Range(30, 180), Random::Range(30, 180), Random::Range(30, 180)};
    // The player's position is read again when the fall starts, so the item follows someone who
    // has moved during the leap.
    const auto fall = [this, item, player] {
        Play(tween::Move(item, player->Position() + engine::kUp, 0.2f)
                 .With(tween::Scale(item, 0.0f, 0.2f))
                 .OnComplete([item] { item->SetActive(false); }));
    };
    Play(tween::Move(item, player->Position() + leap, 0.5f).With(tween::Rotate(item, tumble, 0.5f)).OnComplete(fall));
}

void MoneyManager::Credit(int count) const { GameManager::Instance()->CollectMoney(count * kMoneyGive); }

void GemManager::Credit(int count) const { GameManager::Instance()->AddGem(count); }

}  // namespace pool
