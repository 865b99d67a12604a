#pragma once

#include "content/art/Modelling.h"

/// The measures of one guest room, about its middle. They are given for a room whose door is toward -x; the rooms
/// across the corridor mirror them. Every design keeps to these footprints, so that a new design never moves a path.
namespace content::room {

/// Between the middles of its walls.
inline constexpr Vec2 kSize{4.5f, 4.8f};
/// Between the faces of its walls.
inline constexpr Vec2 kInside{4.24f, 4.54f};
inline constexpr float kBackWallHeight = 1.3f;
inline constexpr float kSideWallHeight = 0.9f;

inline constexpr float kDoorWidth = 1.5f;
inline constexpr Vec3 kDoor{-kSize.x / 2, 0, 0.85f};

inline constexpr Vec2 kBedSize{1.8f, 2.1f};
inline constexpr Vec3 kBed{0, 0, -1.17f};
inline constexpr Vec3 kNightstand{1.5f, 0, -1.9f};
inline constexpr Vec3 kWindow{-1.52f, 0, -kInside.y / 2 + 0.05f};
/// The corner that holds a design's own piece of furniture.
inline constexpr Vec3 kCorner{1.62f, 0, 1.6f};
inline constexpr float kCornerWidth = 0.6f;

/// Where a guest stands before climbing into bed; the partner stands at the mirrored place.
inline constexpr Vec3 kBedPoint{0.42f, 0, 0.36f};
inline constexpr Vec3 kBedSpot{0, 0, 0.55f};
inline constexpr Vec3 kNightstandSpot{1.47f, 0, -0.95f};
inline constexpr Vec3 kWindowSpot{-1.47f, 0, -1.3f};

/// `side` is 1 for a room on the +x side of its corridor and -1 for one opposite.
constexpr Vec3 OnSide(Vec3 place, float side) { return {place.x * side, place.y, place.z}; }

}  // namespace content::room
