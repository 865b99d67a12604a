#include "playtest/Stick.h"

#include "engine/physics/Volume.h"
#include "engine/platform/Input.h"
#include "playtest/Walk.h"

namespace playtest {
namespace {

/// Within the knob's reach, so the joystick's base stays where it was pressed.
constexpr float kDragPixels = 16;
/// Nearer than this, the direction to the place says nothing.
constexpr float kThere = 0.05f;

}  // namespace

engine::Vec2 StickGrip() { return engine::Input::ScreenSize() * engine::Vec2(0.5f, 0.35f); }

void AimStickAt(Bot& bot, engine::Vec2 grip, engine::Vec3 place) {
    // Up the screen is -z and to the right is -x, so the finger is pulled against the way on the floor.
    const engine::Vec2 toward = engine::OnFloor(place - Avatar(bot).Position());
    if (glm::length(toward) < kThere) return bot.Step();
    bot.DragTo(grip - glm::normalize(toward) * kDragPixels);
}

}  // namespace playtest
