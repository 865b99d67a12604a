#pragma once

#include "hotel/Forward.h"

namespace hotel {

/// A bill on its way onto a pile, lying there, or flying to the player.
class Money : public Component {
public:
    float moveSpeed = 10.0f;

    /// Flies to its place on a stack.
    void GotoMoneyCollecter(Vec3 stackPlace) { Start(FlyTo(stackPlace)); }
    void GotoPlayer(Object& player);

private:
    Routine FlyTo(Vec3 place);
    Routine FlyToPlayer(Ref<Object> player);
};

/// The reach within which the avatar collects piles. Its object is a child of the avatar, is tagged "Magnet" and
/// carries a round trigger.
class PlayerMagnet : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;

    /// Each bonus replaces the last.
    void UpgradeAbilitySizeBox(int sizeBonus);

    float initialValueRadius = 0;
};

}  // namespace hotel
