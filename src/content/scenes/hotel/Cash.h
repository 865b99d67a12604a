#pragma once

#include "engine/scene/Template.h"

namespace hotel {
class MoneyCollector;
}

namespace content::hotelscene {

/// How big a cash pile may grow.
struct PileSize {
    /// Stacks along x and along z.
    int columns = 1;
    int rows = 2;
    float height = 0.6f;
    int limit = 5000;
};

hotel::MoneyCollector& AddCashPile(engine::Object& parent, engine::Vec3 position, PileSize size = {});
/// The "+ 20" that rises from the desk's pile.
engine::Template AmountLabel();

}  // namespace content::hotelscene
