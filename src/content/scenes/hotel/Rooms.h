#pragma once

#include "content/art/hotel/Themes.h"

namespace engine {
class Object;
}

namespace hotel {
class BuyPoint;
}

namespace content::hotelscene {

/// Guest room `id` of a zone, with its pads, door, cash pile and designs.
void BuildRoom(engine::Object& rooms, const themes::Wing& wing, int zone, int id);

struct Washroom {
    hotel::BuyPoint& pad;
    /// In front of its cubicles.
    engine::Object& place;
};

Washroom BuildWashroom(engine::Object& rooms, const themes::Wing& wing);

}  // namespace content::hotelscene
