#pragma once

#include "engine/scene/Template.h"
#include "pool/Forward.h"
#include "pool/state/AudioManagerPool.h"

namespace pool {

/// A heap of bills or gems, which the player takes by standing in it. Its object carries a trigger.
class Pile : public Component {
public:
    /// Any more are counted, but not shown.
    static constexpr int kMostShown = 54;

    /// One bill or gem, a moving model. Instances are pooled.
    engine::Template prefab;
    /// Where they lie, in the pile's own space, filled in this order and then over again: best 54 of them.
    std::vector<Vec3> slots{Vec3{}};

    /// One more flies onto the pile from there.
    void Collect(Vec3 start);
    /// How many have landed.
    int Count() const { return landed; }

protected:
    Pile(engine::Ease flight, Sound sound) : flight(flight), sound(sound) {}
    virtual void Credit(int count) const = 0;

private:
    void OnTriggerStay(Collider& other) override;
    void Land(Object& item);
    void FlyTo(Ref<Object> item, Ref<Object> player);

    const engine::Ease flight;
    const Sound sound;
    Refs<Object> shown;
    int landed = 0;
    /// Since the last pick-up, those in the air included.
    int ordered = 0;
};

class MoneyManager : public Pile {
public:
    static constexpr int kMoneyGive = 5;

    MoneyManager() : Pile(engine::Ease::Linear, Sound::CollectMoney) {}

private:
    void Credit(int count) const override;
};

class GemManager : public Pile {
public:
    GemManager() : Pile(engine::Ease::InOutExpo, Sound::PickGem) {}

private:
    void Credit(int count) const override;
};

}  // namespace pool
