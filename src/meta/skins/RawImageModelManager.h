#pragma once

#include <functional>

#include "engine/ui/PointerHandler.h"
#include "foundation/core/Bus.h"
#include "meta/Vocabulary.h"

namespace engine {
class Animator;
}

namespace meta {

/// Sits on the picture of a live preview. It shows whichever skin was last named on the bus, and a drag turns it.
class RawImageModelManager : public engine::PointerHandler {
public:
    std::function<void(int idSkin)> dress;
    /// What is turned: the figure with whatever it stands on.
    Ref<Object> turntable;
    Ref<engine::Animator> animator;
    int idChoose = 0;

    /// The figure starts afresh, facing the front.
    void ChooseSkin(int idSkin);
    void RotateSkin(float degrees);

private:
    void OnFindReferences() override;
    void OnEnable() override;
    bool TakesDrag(engine::Vec2 /*distance*/) const override { return true; }
    void OnDrag(engine::Vec2 movement) override;

    // A closed panel's preview listens too.
    bus::Subscription changes;
    bus::Subscription wornAtStart;
};

}  // namespace meta
