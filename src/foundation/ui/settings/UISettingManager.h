#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/ui/BaseButton.h"
#include "foundation/ui/BasePopup.h"

namespace engine {
class Text;
}

namespace foundation {

/// The settings popup.
class UISettingManager : public BasePopup {
public:
    /// The display's button that opens it.
    engine::Ref<engine::Button> settingButton;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> versionText;

    /// For developers: shows the two buttons below.
    bool isCheat = false;
    engine::Ref<engine::Button> cheatButton;
    engine::Ref<engine::Button> hideUIButton;

private:
    void OnCreate() override;
    void Grant();
};

/// Clears the screen for a capture, and with the next click brings everything back.
class ButtonHideUI : public BaseButton {
public:
    std::vector<engine::Ref<engine::Object>> objectsToHide;

private:
    void OnClick() override;

    bool isActive = true;
};

/// Opens a page in the system's browser.
class ButtonURL : public BaseButton {
public:
    explicit ButtonURL(std::string url) : url(std::move(url)) {}

    std::string url;

private:
    void OnClick() override;
};

}  // namespace foundation
