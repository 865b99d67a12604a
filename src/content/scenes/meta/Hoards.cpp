/*
 * Draws the pictures of rewards. Cash, gems and coins are copies of one icon stacked into a single
 * sprite by Heap, while the piggy bank is a small model shown as a thumbnail.
 */
#include "content/scenes/meta/Hoards.h"

#include "content/art/Modelling.h"
#include "content/art/widgets/Icons.h"

namespace content::hoards {
namespace {

using engine::Sprite;

/// A pyramid of icons, drawn from its top down so that the front row overlaps the rest.
Sprite Heap(const Sprite& icon, int size) {
    // Icons in each row from the top down, for sizes 0 to 6. The last row must be the widest, as
    // the icon size is worked out from it. Any other size makes the lookup below throw.
    static const std::array<std::vector<int>, 7> kRows{{{1}, {2}, {1, 2}, {1, 2}, {2, 3}, {1, 2, 3}, {2, 3, 4}}};
    const std::vector<int>& rows = kRows.at(size);
    const auto widest = static_cast<float>(rows.back());
    // Shrinks the icons as the bottom row grows: one icon is 86.6 wide, while four are 37.5 each
    // and span about 105.
    const float side = 110 / (0.45f + 0.62f * widest + (widest == 1 ? 0.2f : 0));

    std::vector<engine::SpritePiece> pieces;
    // Centres the rows on zero: three of them lie at 0.42, 0 and -0.42 of an icon's side.
    float y = side * 0.21f * static_cast<float>(rows.size() - 1);
    for (const int count : rows) {
        for (int i = 0; i < count; ++i) {
            // Steps from the middle of the row: -1, 0, 1 for three icons and -0.5, 0.5 for two.
            // The tilt grows with it.
            const float across = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
            pieces.push_back({icon, {across * side * 0.6f, y}, Vec2(side), -9 * across});
        }
        y -= side * 0.42f;
    }
    return Sprite::Icon(std::move(pieces));
}

Model PiggyModel() {
    constexpr Color kSkin = Color::Hex(0xff9fbd);
    constexpr Color kSnout = Color::Hex(0xff7aa5);
    constexpr Color kDark = Color::Hex(0x4a2a52);
    ModelBuilder pig;
    pig.Ellipsoid({0, 0.72f, 0}, {0.66f, 0.6f, 0.78f}, kSkin);
    pig.Rod({0, 0.66f, 0.6f}, {0, 0.66f, 0.9f}, 0.22f, kSnout);
    pig.Box({0, 1.31f, -0.05f}, {0.1f, 0.04f, 0.4f}, kDark);
    pig.Torus({0, 0.9f, -0.82f}, 0.09f, 0.035f, kSnout).Turn(0, 0, 90);
    for (const float side : kSides) {
        pig.Ellipsoid({side * 0.08f, 0.66f, 0.9f}, {0.035f, 0.06f, 0.02f}, kDark);
        pig.Ellipsoid({side * 0.25f, 0.95f, 0.64f}, {0.06f, 0.085f, 0.05f}, kDark);
        pig.Sphere({side * 0.25f - 0.015f, 0.98f, 0.68f}, 0.024f, Lit(palette::kWhite));
        pig.Ellipsoid({side * 0.42f, 0.72f, 0.55f}, {0.1f, 0.07f, 0.06f}, kSnout);
        pig.Ellipsoid({side * 0.38f, 1.24f, 0.3f}, {0.15f, 0.2f, 0.07f}, kSnout).Turn(25, 0, side * -28);
        for (const float z : {-0.36f, 0.36f}) pig.Cylinder({side * 0.34f, 0.17f, z}, 0.15f, 0.34f, kSkin);
    }
    // So short a rod is a disc on its edge, in line with the slot below it.
    pig.Rod({-0.03f, 1.5f, -0.05f}, {0.03f, 1.5f, -0.05f}, 0.2f, Lit(palette::kGold, 0.4f));
    return pig.Build();
}

}  // namespace

Sprite Cash(int size) { return Heap(icons::Cash(), size); }

Sprite Gems(int size) { return Heap(icons::Gem(), size); }

Sprite Coins(int size) { return Heap(icons::Coin(), size); }

Sprite Piggy() {
    // Built on the first call and kept for later ones.
    static const Model model = PiggyModel();
    return Sprite::Thumbnail(model, 32, 14);
}

}  // namespace content::hoards
