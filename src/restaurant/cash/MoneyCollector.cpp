/*
 * Piles up payments and hands them to the player. The sums are the real money and the props only
 * show it: SendMoneyToPlayer books both sums at once, while each prop flies over by itself and is
 * then destroyed.
 */
#include "restaurant/cash/MoneyCollector.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "engine/timing/Random.h"
#include "engine/timing/Time.h"
#include "foundation/core/Tags.h"
#include "restaurant/state/AudioManager.h"
#include "restaurant/state/GameManager.h"

namespace restaurant {

using engine::Ease;
using engine::Random;
namespace tween = engine::tween;

namespace {

/// What one prop stands for.
constexpr int kDividend = 10;
constexpr float kFallHeight = 0.8f;
constexpr float kLeapSeconds = 0.3f;
constexpr float kHomingSpeed = 20;

}  // namespace

void Money::MoneyDrop(const Object& target) {
    const Vec3 tilt{0, 0, static_cast<float>(Random::Range(-50, 50))};
    KillTweens();
    Play(tween::Spin(Self(), tilt, 0.4f).WithEase(Ease::InOutSine).Loops(2, engine::Loop::Yoyo));
    Play(tween::Move(Self(), target.Position(), 0.5f).WithEase(Ease::InOutQuad).OnComplete([this] {
        Self().SetActive(false);
    }));
}

void Money::SpawnInMoneyCollector(Vec3 place) {
    Self().SetLocalPosition(place + kFallHeight * engine::kUp);
    Play(tween::LocalMove(Self(), place, 0.5f).WithEase(Ease::OutBounce));
}

void Money::MoneyFlyToPlayer(Object& player) {
    // Stops a fall still in progress, which would otherwise pull against the leap.
    KillTweens();
    Start(FlyTo(player));
}

Routine Money::FlyTo(Ref<Object> player) {
    const Vec3 leap{Random::Range(1.0f, 1.5f), Random::Range(3.0f, 6.0f), Random::Range(1.0f, 1.5f)};
    Play(tween::LocalMove(Self(), Self().LocalPosition() + leap, kLeapSeconds).WithEase(Ease::InOutQuad));
    Play(tween::LocalRotate(Self(), {0, 0, static_cast<float>(Random::Range(-90, 91))}, 0.5f));
    // Waits out the leap, so that the tween and the homing loop don't both set the position.
    co_await engine::Seconds(kLeapSeconds);
    // The player's position is read anew each frame, so the prop follows a moving player.
    while (engine::Distance(Position(), player->Position()) >= 0.1f) {
        co_await engine::NextFrame();
        Self().SetPosition(engine::MoveTowards(Position(), player->Position(), kHomingSpeed * engine::Time::Delta()));
    }
    AudioManager::Instance()->MoneyCollect();
    Self().Destroy();
}

void MoneyCollector::SpawnMoney(int amount, Kind kind) {
    (kind == Kind::Cash ? sumCash : sumGem) += amount;
    const int stacks = static_cast<int>(posSpawn.size());
    // A remainder gets a prop of its own: 25 lays three, at 25, 15 and 5 left. Once all stacks are
    // full no more are laid, but the sum above already holds the whole amount.
    for (int left = amount; left > 0 && std::ssize(props) < stacks * maxLayers; left -= kDividend) {
        const int lying = static_cast<int>(props.size());
        const int layer = lying / stacks;
        Money& prop = (kind == Kind::Cash ? bill : gem).Instantiate({.parent = &Self()}).Require<Money>();
        // Props go round the stacks, then up a layer: with four stacks, the prop laid when nine
        // are lying goes to stack 1, layer 2.
        prop.SpawnInMoneyCollector(posSpawn[lying % stacks] + layerHeight * static_cast<float>(layer) * engine::kUp);
        props.emplace_back(prop);
    }
}

// Gems alone wait until cash joins them.
void MoneyCollector::OnTriggerStay(Collider& other) {
    // Checked on every step inside, so cash that arrives while the player stands here is collected
    // too.
    if (sumCash != 0 && other.HasTag(tags::kPlayer)) SendMoneyToPlayer(other.Self());
}

void MoneyCollector::SendMoneyToPlayer(Object& player) {
    GameManager& game = *GameManager::Instance();
    game.AddCash(std::exchange(sumCash, 0));
    game.AddGem(std::exchange(sumGem, 0));
    // Emptying the list first lets the next payment start again from the bottom layer.
    for (const auto& prop : std::exchange(props, {})) prop->MoneyFlyToPlayer(player);
}

}  // namespace restaurant
