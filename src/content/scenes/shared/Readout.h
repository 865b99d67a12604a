#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace content {

/// Keeps a detail of the picture in step with the game, which need not know of it: a pad's fill, the roll on a holder.
class Readout : public engine::Component {
public:
    explicit Readout(std::function<void()> refresh) : refresh(std::move(refresh)) {}

private:
    void OnLateUpdate() override { refresh(); }

    std::function<void()> refresh;
};

/// Shows `object`, which must have a parent, only while `condition` holds.
inline void ShowWhile(engine::Object& object, std::function<bool()> condition) {
    object.SetActive(false);
    object.Parent()->Add<Readout>([shown = engine::Ref<engine::Object>(object), condition = std::move(condition)] {
        if (const bool wanted = condition(); wanted != shown->ActiveSelf()) shown->SetActive(wanted);
    });
}

}  // namespace content
