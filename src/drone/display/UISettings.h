#pragma once

#include "drone/Forward.h"

namespace drone {

/// The panel of the puzzle's three switches.
class UISettings : public Component {
public:
    /// A button with its two looks.
    struct Toggle {
        Ref<Button> button;
        Ref<Object> on;
        Ref<Object> off;
    };

    Toggle music;
    Toggle sound;
    Toggle vibrate;

private:
    void OnCreate() override;
    void OnEnable() override { CheckStats(); }

    void CheckStats();
};

}  // namespace drone
