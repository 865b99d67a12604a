#pragma once

#include "content/scenes/shared/PanelFrame.h"

namespace restaurant {
class MenuCtrl;
}

namespace content::restaurantscene {

/// Each adds one panel to `panels`, over those before it.

void BuildMenuPanel(engine::Object& panels, const restaurant::MenuCtrl& menu);
void BuildMapPanel(engine::Object& panels, engine::Button& opener);
void BuildSettingsPanel(engine::Object& panels, engine::Button& opener);
void BuildNotEnoughPanel(engine::Object& panels);
void BuildRewardPanel(engine::Object& panels);
void BuildLoadingPanel(engine::Object& panels);

}  // namespace content::restaurantscene
