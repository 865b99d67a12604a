#pragma once

#include "engine/scene/Template.h"
#include "restaurant/Forward.h"

namespace restaurant {

/// A bill or a gem: on a pile, on its way to the player, or dropped onto a pad.
class Money : public Component {
public:
    /// Flies onto the target and hides, to be used again.
    void MoneyDrop(const Object& target);
    /// Falls onto a place in its parent's space.
    void SpawnInMoneyCollector(Vec3 place);
    /// Leaps up, homes in on the player and is gone.
    void MoneyFlyToPlayer(Object& player);

private:
    Routine FlyTo(Ref<Object> player);
};

/// A pile of cash, and at the pole of gems too, which the player takes by walking over it. Its object carries a
/// trigger, and the props become its children.
class MoneyCollector : public Component {
public:
    enum class Kind { Cash, Gem };

    // Their roots carry a Money. Only the pole's pile needs the gem.
    engine::Template bill;
    engine::Template gem;
    /// The feet of its stacks, in the pile's own space.
    std::vector<Vec3> posSpawn{Vec3{}};
    float layerHeight = 0.1f;
    /// What comes later is counted but not shown.
    int maxLayers = 10;

    void SpawnMoney(int amount, Kind kind = Kind::Cash);
    int SumCash() const { return sumCash; }
    int SumGem() const { return sumGem; }

private:
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
    void SendMoneyToPlayer(Object& player);

    Refs<Money> props;
    int sumCash = 0;
    int sumGem = 0;
};

}  // namespace restaurant
