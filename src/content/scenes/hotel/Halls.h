#pragma once

#include "content/art/hotel/Themes.h"

namespace engine {
class Object;
}

/// The floors, walls and furnishings of the building, without anything that takes part in the game.
namespace content::hotelscene {

/// The paints of a hall. The lobby's are shared and change with the hotel's level.
struct HallPaints {
    engine::Material floor;
    engine::Material carpet;
    engine::Material wall;

    explicit HallPaints(const themes::Decor& decor) : floor(decor.floor), carpet(decor.carpet), wall(decor.wall) {}
};

/// The lobby with the travel hall and the store to either side.
void BuildFrontHalls(engine::Object& root, const HallPaints& paints);
/// An open zone's gallery, corridor and lounge, and the walls of its rooms.
void BuildWingHalls(engine::Object& root, int zone, const themes::Wing& wing, const HallPaints& paints);
/// The building site that stands for a zone until it is bought.
void BuildWingSite(engine::Object& root, int zone, const themes::Wing& wing);

}  // namespace content::hotelscene
