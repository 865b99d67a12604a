#pragma once

#include <memory>
#include <vector>

#include "engine/Service.h"
#include "engine/scene/Component.h"

namespace engine {

/// Keeps the playing tweens and moves them on.
class Tweens : public Service<Tweens> {
public:
    TweenHandle Play(Component& owner, Tween tween);
    void KillOwnedBy(const Component& owner);
    void KillTargeting(const Object& target);
    void Step();

private:
    friend class TweenHandle;

    struct Playing {
        uint64_t id = 0;
        Ref<Component> owner;
        Tween tween;
        double elapsed = 0;
        bool killed = false;
    };

    static bool IsOver(const Playing& playing);
    Playing* Find(uint64_t id) const;

    std::vector<std::unique_ptr<Playing>> tweens;
    // Never reset, so that a handle from an earlier engine names nothing.
    static inline uint64_t lastId = 0;
};

}  // namespace engine
