/*
 * Builds hand-held props around the origin, which is the grip, so the suitcase hangs below the
 * hand.
 */
#include "content/art/characters/Props.h"

namespace content::props {
using namespace palette;

Model Mop(Color handle) {
    ModelBuilder mop;
    mop.Capsule({0, -0.42f, 0}, {0, 0.42f, 0}, 0.025f, kPaleWood);
    mop.Box({0, -0.42f, 0}, {0.3f, 0.07f, 0.1f}, handle);
    mop.Box({0, -0.52f, 0}, {0.38f, 0.16f, 0.15f}, kButter).Taper(0.72f);
    return mop.Build();
}

Model Suitcase(Color color) {
    ModelBuilder suitcase;
    suitcase.Box({0.03f, -0.21f, 0}, {0.14f, 0.3f, 0.42f}, color).Bevel(0.05f);
    // Slightly wider and taller than the case, so the strap stands out from its surface.
    suitcase.Box({0.03f, -0.21f, 0}, {0.155f, 0.315f, 0.07f}, kCream).Bevel(0.02f);
    return suitcase.Build();
}

}  // namespace content::props
