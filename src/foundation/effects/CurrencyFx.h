#pragma once

#include "engine/scene/Component.h"
#include "foundation/core/ModeDisplay.h"

namespace foundation {

/// One icon of a reward: it pops out of the middle of the screen, hangs for a moment and flies into its counter.
class CurrencyFx : public engine::Component {
public:
    explicit CurrencyFx(Currency currency) : currency(currency) {}

    Currency currency;
    float timeMove = 0.5f;

private:
    void OnEnable() override;
    void FlyHome(const ModeDisplay::Counter& counter);

    bool flying = false;
};

}  // namespace foundation
