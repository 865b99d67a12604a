#pragma once

#include <vector>

#include "engine/Service.h"
#include "engine/scene/Ref.h"

namespace engine {

class Animator;

/// Steps every Animator.
class Animation : public Service<Animation> {
public:
    void Add(Animator& animator);
    void Step();
    /// Moves the bones of all active animators to where they should be. Whoever draws calls this first.
    void ApplyPoses();

private:
    std::vector<Ref<Animator>> animators;
};

}  // namespace engine
