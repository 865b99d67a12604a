#pragma once

#include "content/scenes/shared/PlayerRig.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Volume.h"
#include "foundation/guidance/MarkOutline.h"

/// Marks on the floor where the player stands to act. Each is one outline, from which both its trigger and the
/// tutorial's ring round it follow, so that whatever is drawn answers.
namespace content {

/// How far round the avatar's position its feet are drawn. A mark answers once they touch its outline.
inline constexpr float kFeetReach = 0.2f;
/// A figure rises up the screen from its feet and covers the floor just behind them, so one that looks to stand on a
/// mark may have its feet this much nearer the camera (+z) than the mark's edge: the trigger reaches that far too.
inline constexpr float kStepInFront = 0.3f;

/// How far a mark's trigger reaches beyond its outline, all round: the capsule that it senses is wider than the feet.
inline constexpr float kMarkGrowth = kFeetReach - kAvatarRadius;

/// A round mark of `radius` about `centre`, in the object's space. Returns its trigger.
engine::Collider& AddRoundMark(engine::Object& object, float radius, engine::Vec3 centre = {}, float height = 2);
/// A square mark, `halfSides` along the object's x and z.
engine::Collider& AddSquareMark(engine::Object& object, engine::Vec2 halfSides, engine::Vec3 centre = {},
                                float height = 1);

/// The outline alone, of a round mark that a larger trigger answers for: a desk's, which also senses its staff.
foundation::MarkOutline& AddRoundOutline(engine::Object& object, float radius, engine::Vec3 centre = {});
/// A box trigger on `object`, which stands square to the world, over `alsoOver` (x and z in its space) and over all
/// the floor from which `mark` answers.
engine::Collider& AddTriggerOver(engine::Object& object, const foundation::MarkOutline& mark,
                                 engine::FloorRect alsoOver);

}  // namespace content
