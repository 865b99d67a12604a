#pragma once

#include "foundation/ui/settings/UISettingManager.h"

namespace content {

/// The settings popup, on a screen canvas: three switches, the links, the way to the tutorial and the version. `opener`
/// shows it. The scene's PopupManager, if it was built first, gets it as `uiSettingManager`.
foundation::UISettingManager& BuildSettingsPopup(engine::Object& screen, engine::Button& opener);

/// The three switches alone, in the top 520 of a popup's body.
void AddSwitchRows(engine::Object& body);

}  // namespace content
