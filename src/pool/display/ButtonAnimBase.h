#pragma once

#include "foundation/ui/BaseButton.h"
#include "pool/Forward.h"

namespace pool {

/// Gives a button of the spa's display its feel: a click, and a swell that plays forward and then back, so that the
/// button is its old size again whatever interrupts it.
class ButtonAnimBase : public foundation::BaseButton {
public:
    /// Left empty, it is the button's own object.
    Ref<Object> swelling;

    void PlayBackAnim();

private:
    void OnFindReferences() override;
    void OnClick() override;
    void OnDisable() override;

    engine::TweenHandle doTweenAnimation;
};

}  // namespace pool
