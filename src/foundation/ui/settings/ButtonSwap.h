#pragma once

#include "engine/ui/Sprite.h"
#include "foundation/audio/Switches.h"
#include "foundation/ui/BaseButton.h"

namespace engine {
class Image;
}

namespace foundation {

/// A button that throws one of the player's switches at once and swaps its picture. Music and sound go by the bus, so
/// that a mode's own audio hears of it too.
class ButtonSwap : public BaseButton {
public:
    explicit ButtonSwap(SettingState settingState) : settingState(settingState) {}

    SettingState settingState;
    /// Left empty, it is the image on the same object.
    engine::Ref<engine::Image> image;
    /// The pictures for on and for off.
    engine::Sprite imageFirst;
    engine::Sprite imageSecond;

private:
    void OnEnable() override;
    void OnClick() override;
    void ShowState(bool on);
};

}  // namespace foundation
