#pragma once

#include "foundation/core/Singleton.h"
#include "foundation/player/Avatar.h"

namespace foundation {

/// The avatar of the hotel and the pool: it carries things, rides speed items and gains speed from abilities.
class PlayerController : public QuietSingleton<PlayerController, Avatar> {
public:
    static constexpr int kNoItem = -1;

    /// Set by whatever the avatar carries things with.
    bool withBox = false;
    /// The speed item in use, and the one being touched.
    int idItemUsed = kNoItem;
    int idItemTrigger = kNoItem;

    /// `speed` without any item: what an item gives back when it ends.
    float currentSpeed = 0;
    /// `speed` as the scene set it.
    float initialValueSpeed = 0;

    /// Percentages add up; they don't compound.
    void SetAbMovementSpeed(int percent);
    void SetSpeed();

private:
    void OnCreateInstance() override { currentSpeed = initialValueSpeed = speed; }
    void OnEnable() override;
    void OnUpdate() override;

    int ab_Movement_speed = 0;
};

}  // namespace foundation
