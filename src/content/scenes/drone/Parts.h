#pragma once

#include "content/art/widgets/Widgets.h"
#include "drone/stores/CenterSettingsData.h"

namespace drone {
class GameplayController;
}

/// What the puzzle's scenes are put together from.
namespace content::dronescene {

using namespace widgets;
using engine::Ref;

/// The three stores, unless an earlier scene of the puzzle has left them.
void BuildStores();
/// Looks at `focus` from `pitch` degrees above.
void BuildCamera(engine::Vec3 focus, float pitch, float distance, float fieldOfView);

/// Gives the button its sound and, if there is one, its action.
Button& Wire(Button& button, std::function<void()> action = {}, drone::SoundEnum sound = drone::SoundEnum::ButtonClick);
Object& AddCoinBar(Object& parent, const Place& place);
/// Hidden, and closed by its own cross.
drone::UISettings& AddSettings(Object& screen);

void BuildGameplayDisplay(drone::GameplayController& game);
/// Hidden.
drone::UILevel& AddLevelList(Object& screen, drone::HomeUI& home);

}  // namespace content::dronescene
