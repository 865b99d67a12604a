#pragma once

#include "engine/scene/Object.h"

/// Small movements that keep the interface alive. They run in real time whenever the element is showing, and start
/// from the pose that it had when they were added. Each returns its element.
namespace content::widgets {

/// Springs up to size each time it is shown, back at its place whatever a hiding tween has done to it.
engine::Object& PopIn(engine::Object& element, float delay = 0);
/// Fades in each time it is shown.
engine::Object& FadeIn(engine::Object& element);
/// Swells and shrinks.
engine::Object& Pulse(engine::Object& element, float scale = 1.08f, float period = 0.9f);
/// Sways to `offset` from its place and back, in its parent's units.
engine::Object& Bob(engine::Object& element, engine::Vec2 offset = {0, 16}, float period = 1.4f);
/// Turns clockwise.
engine::Object& Revolve(engine::Object& element, float secondsPerTurn = 14);
/// Gives a short shake every few seconds.
engine::Object& Wiggle(engine::Object& element, float period = 3);

}  // namespace content::widgets
