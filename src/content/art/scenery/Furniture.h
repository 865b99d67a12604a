#pragma once

#include "content/art/Modelling.h"

/// Furniture for any interior. Each piece stands on y = 0 about its own middle, faces +z and brings its floor shade.
/// Seats are `anatomy::kSeatHeight` high. Put one in a scene with `Place` or `PlaceSolid`.
namespace content::furniture {

/// From plainest to grandest.
enum class SofaStyle { Bench, Cosy, Modern, Chesterfield, Royal };
inline constexpr float kSofaWidth = 2.2f;
inline constexpr float kSofaDepth = 0.9f;
/// Two seats, at x = -0.45 and 0.45.
Model Sofa(SofaStyle style, Color color);
Model Armchair(Color color);
Model Chair(Color cushion, Color frame = palette::kWood);
Model Stool(Color cushion, float height = 0.38f);

/// Low and round, with a vase.
Model CoffeeTable(Color top = palette::kWhite);
inline constexpr float kTableHeight = 0.62f;
Model RoundTable(float radius, Color top);
Model Table(Vec2 size, Color top, Color legs = palette::kWood);
/// 0.5 square and 0.5 high, with a drawer.
Model SideTable(Color color = palette::kCream);
/// 1.4 wide and 0.4 deep.
Model Bookcase(Color wood = palette::kWood);
/// Guests stand on its +z side. The counter is 1.0 deep and `kDeskHeight` high.
inline constexpr float kDeskHeight = 0.72f;
Model ReceptionDesk(float width = 3.6f, Color color = palette::kRoyal);

Model FloorLamp(Color shade = palette::kLampLight);
Model TableLamp(Color shade = palette::kLampLight);
Model FlowerVase(Color flowers = palette::kPink);
Model LuggageCart();
/// Brass posts joined by a hanging rope, along x.
Model RopePosts(float length, Color rope = palette::kWine);

// These hang on a wall: their back is at z = 0 and their middle at y = 0.
Model Picture(Color sky, Vec2 size = {0.8f, 0.55f});
Model WallLamp();
Model WallClock();
Model Window(float width = 1.3f, Color curtains = palette::kPink);

}  // namespace content::furniture
