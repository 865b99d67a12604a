#pragma once

#include "engine/scene/Object.h"
#include "foundation/core/Role.h"

namespace foundation {

enum class Currency { Cash, Gem, Ticket };

/// The heads-up display of the running mode, as popups and effects see it. Only a display that makes way for popups
/// and receives flying rewards implements it.
class ModeDisplay : public Role<ModeDisplay> {
public:
    /// Where a flying reward ends: at the centre of `icon`, upon which `pulse` gives a beat.
    struct Counter {
        engine::Ref<engine::Object> icon;
        engine::Ref<engine::Object> pulse;
    };

    virtual void ShowSideButtons(bool shown) = 0;
    virtual void ShowTopBar(bool shown) = 0;

    /// The point of the canvas where flying rewards start.
    virtual engine::Object& Center() const = 0;
    virtual Counter CounterOf(Currency currency) const = 0;
};

}  // namespace foundation
