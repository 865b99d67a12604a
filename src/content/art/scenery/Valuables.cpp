/*
 * Builds the currency models, each centred on the origin and needing no floor shade. Layers differ
 * slightly in thickness, so that details show on both faces instead of flickering.
 */
#include "content/art/scenery/Valuables.h"

namespace content::valuables {
using namespace palette;

Model CashBill() {
    // This leaves 0.53 by 0.095 by 0.295. The band adds 0.012 to height and depth, and at 0.107
    // and 0.307 still fits within `kBillSize`.
    const Vec3 size = kBillSize - Vec3(0.03f, 0.015f, 0.025f);
    ModelBuilder bill;
    bill.Box({0, 0, 0}, size, kCash).Bevel(0.02f);
    bill.Box({0, 0, 0}, {0.13f, size.y + 0.012f, size.z + 0.012f}, Color::Hex(0xe9ffd9)).Bevel(0);
    return bill.Build();
}

Model Gem() {
    ModelBuilder gem;
    // Four tapered slabs, crossed, make an octagon with flat facets.
    constexpr float kWidth = 0.46f;
    // 0.4142 is tan 22.5 degrees, the ratio of a regular octagon's side to its width.
    constexpr float kFacet = kWidth * 0.4142f;
    for (int slab = 0; slab < 4; ++slab) {
        const float yaw = 45.0f * float(slab);
        const Surface paint = Lit(kGem.Lighter(slab % 2 ? 0.3f : 0.0f), 0.35f);
        gem.Box({0, 0.12f, 0}, {kWidth, 0.12f, kFacet}, Lit(kGem.Lighter(0.4f), 0.2f))
            .Bevel(0)
            .Taper(0.6f)
            .Turn(0, yaw, 0);
        // Turned by 180 degrees, the narrow end points down; both halves meet at y = 0.06.
        gem.Box({0, -0.08f, 0}, {kWidth, 0.28f, kFacet}, paint).Bevel(0).Taper(0.02f).Turn(180, yaw, 0);
    }
    return gem.Build();
}

Model Coin() {
    ModelBuilder coin;
    coin.Cylinder({0, 0, 0}, 0.21f, 0.05f, Lit(kBrass, 0.4f)).Turn(90, 0, 0);
    coin.Torus({0, 0, 0}, 0.2f, 0.038f, Lit(kGold, 0.4f)).Turn(90, 0, 0);
    coin.Star({0, 0, 0}, 0.135f, 0.12f, Lit(kYellow, 0.4f));
    return coin.Build();
}

Model Ticket() {
    ModelBuilder ticket;
    // Card, panel and star are 0.03, 0.04 and 0.09 thick, so each shows through the last.
    ticket.Box({0, 0, 0}, {0.56f, 0.32f, 0.03f}, Lit(kPink));
    ticket.Box({-0.06f, 0, 0}, {0.35f, 0.23f, 0.04f}, Lit(kCream)).Bevel(0.01f);
    ticket.Star({-0.06f, 0, 0}, 0.1f, 0.09f, kOrange);
    for (float y : {-0.1f, 0.0f, 0.1f}) ticket.Box({0.18f, y, 0}, {0.02f, 0.055f, 0.04f}, Lit(kCream)).Bevel(0);
    return ticket.Build();
}

}  // namespace content::valuables
