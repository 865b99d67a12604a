#pragma once

#include "content/art/Modelling.h"

/// Walls and the things underfoot, each about its own middle. Flat things carry their own height, so that all of them
/// can be placed at y = 0 and still lie in order: lawn, pavement, floor, carpet, rug.
namespace content::building {

inline constexpr float kWallThickness = 0.26f;
/// For walls that stand between the camera and the player.
inline constexpr float kLowWall = 0.6f;
inline constexpr float kWall = 1.0f;
/// For back walls, which carry pictures and windows.
inline constexpr float kHighWall = 1.7f;

/// Cut away, with a white cap and skirting. It runs along x; pass a `Material` to restyle it later.
Model Wall(float length, Paint paint, float height = kWall);
/// A little thicker and higher than a wall of that height: for corners and the sides of doorways.
Model Pillar(float height = kWall, Color trim = palette::kGold);

inline constexpr Surface kCheckerFloor = Surface::Checker(palette::kFloorLight, palette::kFloorDark);
inline constexpr Surface kPlankFloor = Surface::Planks(Color::Hex(0xf5d2a0), Color::Hex(0xe3b67e));

Model Floor(Vec2 size, Paint paint = kCheckerFloor);
Model Pavement(Vec2 size);
/// Mown in stripes.
Model Lawn(Vec2 size);
/// A runner with a border and a row of diamonds down its longer side.
Model Carpet(Vec2 size, Paint cloth = palette::kCarpet, Paint border = palette::kGold);
Model Rug(Vec2 size, Color color);
Model RoundRug(float radius, Color color);

}  // namespace content::building
