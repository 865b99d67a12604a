#pragma once

namespace engine {
class Object;
}
namespace pool {
class CanvasUIManager;
}

namespace content::poolscene {

/// The parts of the pool's display. `screen` lies under every panel; later children of `panels` lie on top.

void BuildTopBar(engine::Object& screen, pool::CanvasUIManager& hud);
void BuildItemClock(engine::Object& screen);

void BuildCashOffer(engine::Object& panels);
void BuildItemOffer(engine::Object& panels, pool::CanvasUIManager& hud);
void BuildSunbedPicker(engine::Object& panels, pool::CanvasUIManager& hud);
void BuildRoomPicker(engine::Object& panels);
void BuildLoadingPanel(engine::Object& panels);

}  // namespace content::poolscene
