#include "content/art/scenery/Valuables.h"

namespace content::valuables {
using namespace palette;

Model CashBill() {
    const Vec3 size = kBillSize - Vec3(0.03f, 0.015f, 0.025f);
    ModelBuilder bill;
    bill.Box({0, 0, 0}, size, kCash).Bevel(0.02f);
    bill.Box({0, 0, 0}, {0.13f, size.y + 0.012f, size.z + 0.012f}, Color::Hex(0xe9ffd9)).Bevel(0);
    return bill.Build();
}

Model Gem() {
    ModelBuilder gem;
    // Two tapered blocks, an eighth of a turn apart, cut sixteen facets between them.
    for (float yaw : {0.0f, 45.0f}) {
        const Color color = kGem.Lighter(yaw / 130);
        gem.Box({0, 0.115f, 0}, {0.34f, 0.11f - yaw / 9000, 0.34f}, color.Lighter(0.25f))
            .Bevel(0)
            .Taper(0.6f)
            .Turn(0, yaw, 0);
        gem.Box({0, -0.07f, 0}, {0.34f, 0.26f, 0.34f}, color).Bevel(0).Taper(0.02f).Turn(180, yaw, 0);
    }
    return gem.Build();
}

Model Coin() {
    ModelBuilder coin;
    coin.Cylinder({0, 0, 0}, 0.21f, 0.05f, kBrass).Turn(90, 0, 0);
    coin.Torus({0, 0, 0}, 0.2f, 0.038f, kGold).Turn(90, 0, 0);
    coin.Star({0, 0, 0}, 0.135f, 0.12f, kYellow);
    return coin.Build();
}

Model Ticket() {
    ModelBuilder ticket;
    ticket.Box({0, 0, 0}, {0.56f, 0.32f, 0.03f}, kPink);
    ticket.Box({-0.06f, 0, 0}, {0.35f, 0.23f, 0.04f}, kCream).Bevel(0.01f);
    ticket.Star({-0.06f, 0, 0}, 0.1f, 0.09f, kOrange);
    for (float y : {-0.1f, 0.0f, 0.1f}) ticket.Box({0.18f, y, 0}, {0.02f, 0.055f, 0.04f}, kCream).Bevel(0);
    return ticket.Build();
}

}  // namespace content::valuables
