/*
 * Wires the settings popup to its buttons and fills in the version. The other two classes are
 * buttons that work without the popup: one toggles a list of objects together with the joystick,
 * the other opens its address.
 */
#include "foundation/ui/settings/UISettingManager.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/core/RunningMode.h"
#include "foundation/player/Avatar.h"
#include "foundation/player/Joystick.h"

namespace foundation {

void UISettingManager::OnCreate() {
    // Optional, unlike the close button: without it the popup has to be shown from elsewhere.
    if (settingButton) settingButton->clicked.Connect(this, &BasePopup::Show);
    closeButton->clicked.Connect(this, &BasePopup::Hide);
    versionText->Set(fmt::format("Version: {}", engine::Application::Version()));

    // `isCheat` is read here alone, so changing it after creation doesn't show or hide the
    // buttons.
    cheatButton->Self().SetActive(isCheat);
    hideUIButton->Self().SetActive(isCheat);
    cheatButton->clicked.Connect(this, &UISettingManager::Grant);
}

void UISettingManager::Grant() {
    const auto mode = RunningMode::Current();
    // Without a running mode there is nobody to credit, and the click does nothing.
    if (!mode) return;
    mode->AddMoney(1000);
    mode->AddGem(100);
    mode->AddCoinUpgradeAbility(100);
}

void ButtonHideUI::OnClick() {
    isActive = !isActive;
    for (const auto& object : objectsToHide) object->SetActive(isActive);
    // The joystick is made invisible rather than inactive, and only if there is an avatar.
    if (const auto avatar = Avatar::Current()) avatar->joystick->SetInvisible(!isActive);
}

void ButtonURL::OnClick() {
    if (url.empty()) return engine::log::Error("URL is missing or empty!");
    engine::Application::OpenUrl(url);
}

}  // namespace foundation
