/*
 * Describes people as Look values: plain data on skin, hair, clothes and extras, with nothing
 * drawn here. Guests come from two fixed tables that are handed out as spans, while staff are put
 * together afresh on each call, three of them from a level. AtLevel turns that level into one of
 * three choices, so a uniform changes piece by piece as the level rises. InSwimwear works on a
 * finished Look of either kind and relies on a convention of the tables: a face with lashes gets a
 * bikini. Fields left out of a Look keep the defaults of the struct.
 */
#include "content/art/characters/Looks.h"

#include <algorithm>
#include <array>

namespace content::looks {
using namespace palette;

namespace {

// Picks one of three values by staff level. The level is clamped before the cast, since a negative
// int turned into size_t would index far past the array: -3 gives the first value and 7 the third.
// The three arguments must have exactly the same type for T to be deduced, and the result is a
// copy, so nothing refers to the temporary array afterwards.
template <class T>
T AtLevel(int level, T first, T second, T third) {
    return std::array{first, second, third}[static_cast<std::size_t>(std::clamp(level, 0, 2))];
}

}  // namespace

// Skin, face, eyewear and accessory are not named, so they stay at the defaults of Look.
// Designated initialisers must follow the order in which the struct declares its fields, here and
// in the tables below.
Look Bellhop() {
    return {.top = {TopStyle::Uniform, kRed, kGold},
            .bottom = {BottomStyle::Trousers, kNavy},
            .shoes = kInk,
            .hat = {HatStyle::Pillbox, kRed, kGold}};
}

// The table is built on the first call and lives until the program ends, so the span stays valid
// for callers that keep it. The array takes its size from the list, so a guest is added by writing
// one more Look. None of these sets FaceStyle::Lashes, which InSwimwear would take as the sign for
// a bikini.
std::span<const Look> MaleGuests() {
    static const std::array men{
        Look{.skin = kSkinPale,
             .hair = {HairStyle::Quiff, kHairGinger},
             .top = {TopStyle::Striped, kYellow, kWhite},
             .bottom = {BottomStyle::Shorts, kRoyal},
             .accessory = {Accessory::Backpack, kTeal, kNavy}},
        Look{.skin = kSkinDeep,
             .hair = {HairStyle::Curly, kHairBlack},
             .top = {TopStyle::Hoodie, kOrange, kWhite},
             .bottom = {BottomStyle::Trousers, kCharcoal}},
        Look{.hair = {HairStyle::SidePart, kHairBlack},
             .top = {TopStyle::Suit, kRoyal, kWhite},
             .bottom = {BottomStyle::Trousers, kRoyal},
             .shoes = kDarkWood,
             .accessory = {Accessory::Tie, kRed}},
        Look{.skin = kSkinTan,
             .hair = {HairStyle::Short, kHairChestnut},
             .top = {TopStyle::TShirt, kGreen, kWhite},
             .bottom = {BottomStyle::Shorts, kCream},
             .shoes = kWood,
             .hat = {HatStyle::Fedora, kButter, kCoral},
             .accessory = {Accessory::Camera, kCharcoal, kSilver}},
        Look{.skin = kSkinPale,
             .face = FaceStyle::Moustache,
             .hair = {HairStyle::Horseshoe, kHairSilver},
             .top = {TopStyle::Waistcoat, kWood, kCream},
             .bottom = {BottomStyle::Trousers, kSlate},
             .shoes = kDarkWood,
             .eyewear = {Eyewear::Glasses, kDarkWood}},
        Look{.hair = {HairStyle::Spiky, kHairBlond},
             .top = {TopStyle::TShirt, kBlue, kWhite},
             .bottom = {BottomStyle::Shorts, kCoral},
             .eyewear = {Eyewear::Sunglasses, kInk}},
        Look{.skin = kSkinBrown,
             .hair = {HairStyle::Short, kHairBlack},
             .top = {TopStyle::Sweater, kWhite, kBlue},
             .bottom = {BottomStyle::Trousers, kBlue},
             .shoes = kRed,
             .hat = {HatStyle::Cap, kBlue, kWhite}},
        Look{.face = FaceStyle::Beard,
             .hair = {HairStyle::Short, kHairChestnut},
             .top = {TopStyle::Sweater, kTeal, kCream},
             .shoes = kWood,
             .hat = {HatStyle::Beanie, kYellow, kOrange}},
        Look{.skin = kSkinDeep,
             .hair = {HairStyle::Afro, kHairBlack},
             .top = {TopStyle::Suit, kPurple, kButter},
             .bottom = {BottomStyle::Trousers, kCream},
             .accessory = {Accessory::BowTie, kPink}},
        Look{.skin = kSkinTan,
             .hair = {HairStyle::SidePart, kHairBrown},
             .top = {TopStyle::Hoodie, kLime, kWhite},
             .hat = {HatStyle::Headphones, kWhite, kPurple}},
    };
    // The array converts to a span that points at the static table; no Look is copied. If the
    // table were not static, the span would dangle as soon as the function returned.
    return men;
}

std::span<const Look> FemaleGuests() {
    // Shared by each entry below. A woman added without it would come out of InSwimwear in bare
    // top and shorts.
    constexpr FaceStyle kLashes = FaceStyle::Lashes;
    // Static for the same reason as the men's table: the returned span points straight into it.
    // Top and bottom often share a colour so that the two read as one dress, as with the yellow
    // gown under the yellow sleeveless top.
    static const std::array women{
        Look{.face = kLashes,
             .hair = {HairStyle::Long, kHairBlond},
             .top = {TopStyle::Sleeveless, kPink, kWhite},
             .bottom = {BottomStyle::Skirt, kPink, kWhite},
             .hat = {HatStyle::Bow, kPink}},
        Look{.skin = kSkinTan,
             .face = kLashes,
             .hair = {HairStyle::TwinBuns, kHairBlack, kYellow},
             .top = {TopStyle::Striped, kBlue, kWhite},
             .bottom = {BottomStyle::Skirt, kYellow, kWhite}},
        Look{.skin = kSkinPale,
             .face = kLashes,
             .hair = {HairStyle::Pigtails, kHairGinger, kGreen},
             .top = {TopStyle::Overalls, kRoyal, kButter},
             .bottom = {BottomStyle::Shorts, kRoyal},
             .shoes = kYellow},
        Look{.skin = kSkinDeep,
             .face = kLashes,
             .hair = {HairStyle::Afro, kWine.Darker(0.4f)},
             .top = {TopStyle::Sleeveless, kYellow, kOrange},
             .bottom = {BottomStyle::Gown, kYellow, kOrange},
             .hat = {HatStyle::Flower, kCoral, kYellow}},
        Look{.face = kLashes,
             .hair = {HairStyle::Bob, kHairBrown},
             .top = {TopStyle::Sleeveless, kTeal, kWhite},
             .bottom = {BottomStyle::Skirt, kTeal, kWhite},
             .hat = {HatStyle::SunHat, kCream, kPink}},
        Look{.skin = kSkinPale,
             .face = kLashes,
             .hair = {HairStyle::Bun, kHairSilver, kPurple},
             .top = {TopStyle::Sweater, kLilac, kWhite},
             .bottom = {BottomStyle::Gown, kPurple, kLilac},
             .shoes = kWine,
             .eyewear = {Eyewear::Glasses, kWine}},
        Look{.skin = kSkinBrown,
             .face = kLashes,
             .hair = {HairStyle::Ponytail, kHairBrown, kPink},
             .top = {TopStyle::Hoodie, kMint, kWhite},
             .bottom = {BottomStyle::Trousers, kPurple}},
        Look{.skin = kSkinPale,
             .face = kLashes,
             .hair = {HairStyle::Bob, kBlossom},
             .top = {TopStyle::TShirt, kWhite, kPurple},
             .bottom = {BottomStyle::Skirt, kPurple, kLilac},
             .accessory = {Accessory::Backpack, kYellow, kOrange}},
        Look{.skin = kSkinTan,
             .face = kLashes,
             .hair = {HairStyle::Long, kHairBlack},
             .top = {TopStyle::Sleeveless, kRed, kGold},
             .bottom = {BottomStyle::Gown, kRed, kWine},
             .shoes = kGold,
             .hat = {HatStyle::Flower, kWhite, kGold},
             .accessory = {Accessory::Necklace, kWhite, kGem}},
        Look{.face = kLashes,
             .hair = {HairStyle::Ponytail, kHairChestnut, kTeal},
             .top = {TopStyle::Sweater, kCoral, kCream},
             .shoes = kWood,
             .accessory = {Accessory::Scarf, kCream}},
    };
    return women;
}

// Starts from a copy, so hair, face, skin and eyewear carry over and the guest stays recognisable;
// the dressed Look is left as it was.
Look InSwimwear(const Look& dressed) {
    Look look = dressed;
    // The face is the only clue to the cut, since Look is not asked for anything like a sex.
    const bool bikini = dressed.face == FaceStyle::Lashes;
    // White would read as underwear, and brown as none.
    const Color cloth = dressed.top.color;
    // The test is for exact colours. The man in the white sweater with blue trim gets blue shorts,
    // the woman in the white T-shirt with purple trim a purple bikini, and the man in the
    // wood-coloured waistcoat red shorts. Any other top passes its colour on unchanged.
    const Color color = cloth == kWhite ? dressed.top.trim : cloth == kWood ? kRed : cloth;
    // Top and bottom get the same colour. With TopStyle::Bare the colour is still filled in, and
    // the shorts are what carry it.
    look.top = {bikini ? TopStyle::Bikini : TopStyle::Bare, color};
    look.bottom = {bikini ? BottomStyle::Briefs : BottomStyle::Shorts, color};
    // Shoes in the colour of the skin pass for bare feet.
    look.shoes = look.skin;
    look.accessory = {};
    // Flowers and bows count as part of the hair and stay on; other headgear comes off. The guest
    // with the pink bow keeps it, while the one with the sun hat goes bareheaded.
    if (look.hat.style != HatStyle::Flower && look.hat.style != HatStyle::Bow) look.hat = {};
    return look;
}

// One cloth colour runs through jacket, skirt and hat, so the outfit changes as a whole. Level 0
// is a blue waistcoat with a red bow tie, level 1 a royal suit with a gold tie, level 2 a purple
// uniform with a cream scarf.
Look Receptionist(int level) {
    const Color cloth = AtLevel(level, kBlue, kRoyal, kPurple);
    return {.skin = kSkinBrown,
            .face = FaceStyle::Lashes,
            .hair = {HairStyle::Bob, kHairBlack},
            .top = {AtLevel(level, TopStyle::Waistcoat, TopStyle::Suit, TopStyle::Uniform), cloth,
                    AtLevel(level, kWhite, kWhite, kGold)},
            .bottom = {BottomStyle::Skirt, cloth.Darker(0.25f), cloth},
            .shoes = kInk,
            .hat = {HatStyle::Pillbox, cloth, AtLevel(level, kWhite, kSilver, kGold)},
            .accessory = {AtLevel(level, Accessory::BowTie, Accessory::Tie, Accessory::Scarf),
                          AtLevel(level, kRed, kGold, kCream)}};
}

// The cloth colour also ties the hair. Pieces that have only two stages repeat a value: the skirt
// and the maid's band arrive at level 1 and stay at level 2. The accessory is None until level 2,
// so its gold shows only on the bow tie.
Look Cleaner(int level) {
    const Color cloth = AtLevel(level, kTeal, kPink, kCharcoal);
    return {.skin = kSkinPale,
            .face = FaceStyle::Lashes,
            .hair = {AtLevel(level, HairStyle::Ponytail, HairStyle::Pigtails, HairStyle::Long), kHairGinger, cloth},
            .top = {TopStyle::Apron, cloth, kWhite},
            .bottom = {AtLevel(level, BottomStyle::Trousers, BottomStyle::Skirt, BottomStyle::Skirt), cloth, kWhite},
            .shoes = AtLevel(level, kYellow, kWhite, kGold),
            .hat = {AtLevel(level, HatStyle::Kerchief, HatStyle::MaidBand, HatStyle::MaidBand),
                    AtLevel(level, kTeal, kWhite, kWhite), AtLevel(level, kWhite, kPink, kGold)},
            .accessory = {AtLevel(level, Accessory::None, Accessory::None, Accessory::BowTie), kGold}};
}

// The face changes with the level as well, from plain to moustache to beard. Hair is left at the
// default, and a cap or hard hat is worn at every level.
Look Loader(int level) {
    const Color cloth = AtLevel(level, kRoyal, kOrange, kGreen);
    return {.skin = kSkinTan,
            .face = AtLevel(level, FaceStyle::Plain, FaceStyle::Moustache, FaceStyle::Beard),
            .top = {TopStyle::Overalls, cloth, AtLevel(level, kWhite, kCream, kCharcoal)},
            .bottom = {BottomStyle::Trousers, cloth},
            .shoes = kDarkWood,
            .hat = {AtLevel(level, HatStyle::Cap, HatStyle::HardHat, HatStyle::HardHat),
                    AtLevel(level, kRoyal, kWhite, kGold), AtLevel(level, kWhite, kOrange, kGreen)}};
}

// Takes no level, so there is one fixed outfit; the trousers are the default ones.
Look ParkingAttendant() {
    return {.skin = kSkinDeep,
            .face = FaceStyle::Moustache,
            .hair = {HairStyle::Short, kHairBlack},
            .top = {TopStyle::SafetyVest, kLime, kNavy},
            .shoes = kInk,
            .hat = {HatStyle::PeakedCap, kNavy, kGold}};
}

}  // namespace content::looks
