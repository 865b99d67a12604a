#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace foundation {

/// A component that answers the clicks of the button on its object. For a click that only calls one method,
/// connecting to the button directly is shorter.
class BaseButton : public engine::Component {
public:
    /// Left empty, it is the button on the same object.
    engine::Ref<engine::Button> button;

protected:
    virtual void OnClick() = 0;

    /// An override must call this one.
    void OnFindReferences() override;
};

/// Gives a button the meta panels' feel: a sound, a buzz and a quick squeeze.
class BaseButtonAnim : public BaseButton {
public:
    /// What is squeezed; optional.
    engine::Ref<engine::Object> objScale;
    bool isPlaySound = true;
    bool isPlaySoundClose = false;

protected:
    void OnClick() override;

private:
    engine::TweenHandle squeeze;
};

enum class ButtonType { Normal, Close };

namespace popup {

/// Gives a popup's button its sound. What the button does is wired apart.
class BaseButton : public foundation::BaseButton {
public:
    explicit BaseButton(ButtonType buttonType = ButtonType::Normal) : buttonType(buttonType) {}

    ButtonType buttonType;

private:
    void OnClick() override;
};

}  // namespace popup
}  // namespace foundation
