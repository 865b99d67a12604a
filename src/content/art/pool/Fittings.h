#pragma once

#include "content/art/Modelling.h"

namespace engine {
class Animator;
class ModelRenderer;
class Object;
}  // namespace engine

/// The things in the resort that move. Each furnishes the object that it is given.
namespace content::resort::fittings {

// These move by themselves.

/// Rocks on the water and swings to and fro, by `swing` degrees.
void Afloat(engine::Object& object, Model model, float seconds, float swing = 0);
/// Slides to `reach` and back: the surf, a crab.
void ToAndFro(engine::Object& object, Model model, Vec3 reach, float seconds);
/// Throbs to the music.
void Thumping(engine::Object& object, Model model);
void SwimmingFish(engine::Object& object, Color color, Color patches, float scale = 1);
/// Hovers and turns, as something to be picked up does. Its model may be changed.
engine::ModelRenderer& OnDisplay(engine::Object& object, Model model);

// These move when their animator is told to.

/// Hops at the trigger "isOpen".
engine::Animator& Hopping(engine::Object& object, Model model);
/// A cubicle's curtain, hung about the object and drawn aside by the bool "isOpen".
engine::Animator& CubicleCurtain(engine::Object& object, float width, Color color);
/// A sunbed's parasol, folded unless the bool "open" is set.
engine::Animator& FoldingParasol(engine::Object& object, int sunbedModel);
/// Stands open, and shuts while the bool "isOpen" says that the sauna is running.
engine::Animator& SaunaDoor(engine::Object& object, Color color);
/// Two leaves across x that swing toward +z with the bool "open".
engine::Animator& RoomDoor(engine::Object& object, float width, Color color);
/// A pump that rattles from the trigger "dirty" until the trigger "clean".
engine::Animator& RattlingPump(engine::Object& object, Color color);
/// A ride that rocks and leaves a wake with the bool "isMove".
engine::Animator& RockingRide(engine::Object& object, Model model);

}  // namespace content::resort::fittings
