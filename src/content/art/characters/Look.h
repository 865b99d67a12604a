#pragma once

#include "content/art/Modelling.h"

namespace content {

enum class HairStyle {
    Bald,
    Short,
    SidePart,
    Quiff,
    Spiky,
    Curly,
    Afro,
    Mohawk,
    Horseshoe,
    Bob,
    Long,
    Ponytail,
    Pigtails,
    Bun,
    TwinBuns
};
enum class TopStyle {
    Bare,
    TShirt,
    Sweater,
    Striped,
    Hoodie,
    Suit,
    Waistcoat,
    Uniform,
    Apron,
    Overalls,
    SafetyVest,
    Sleeveless,
    Bikini
};
/// A dress is a `Skirt` or a `Gown` in the colour of the top.
enum class BottomStyle { Trousers, Shorts, Skirt, Gown, Briefs };
enum class HatStyle {
    None,
    Pillbox,
    Cap,
    PeakedCap,
    SunHat,
    Fedora,
    TopHat,
    Beanie,
    HardHat,
    Kerchief,
    MaidBand,
    Toque,
    Crown,
    Bow,
    Flower,
    Headphones
};
enum class Eyewear { None, Glasses, Sunglasses, Mask };
enum class FaceStyle { Plain, Lashes, Moustache, Beard };
enum class Accessory { None, Tie, BowTie, Scarf, Necklace, Backpack, Camera, Cape, SwimRing };

/// One thing worn: its cut, its main colour and the colour of its details.
template <class Style>
struct Worn {
    Style style{};
    Color color = palette::kWhite;
    Color trim = palette::kWhite;
};

/// Everything about a character's appearance. A plain value: copy one and change a field for a new outfit.
///
///     Look sailor{.top = {TopStyle::Striped, kWhite, kNavy}, .hat = {HatStyle::PeakedCap, kWhite, kNavy}};
struct Look {
    Color skin = palette::kSkinFair;
    FaceStyle face = FaceStyle::Plain;
    Worn<HairStyle> hair{HairStyle::Short, palette::kHairBrown};
    Worn<TopStyle> top{TopStyle::TShirt, palette::kBlue};
    Worn<BottomStyle> bottom{BottomStyle::Trousers, palette::kNavy};
    /// The skin's colour means bare feet.
    Color shoes = palette::kWhite;
    Worn<HatStyle> hat{};
    Worn<Eyewear> eyewear{};
    Worn<Accessory> accessory{};
    /// For costumes (ears, helmets): modelled about the middle of the head, whose radii are `kHeadRadii`.
    Model headExtra{};
    /// For costumes (tails, wings): modelled about the hips; the shoulders are 0.33 higher.
    Model bodyExtra{};
    /// For soles, boots and claws: modelled about the floor beneath either leg.
    Model footExtra{};
};

inline constexpr Vec3 kHeadRadii{0.37f, 0.335f, 0.34f};

}  // namespace content
