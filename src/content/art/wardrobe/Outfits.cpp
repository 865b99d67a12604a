/*
 * Holds the wardrobe of the playable characters as one constant table and turns a choice from it
 * into a Look or a model. An Outfit carries a character and one item number per kind; OutfitLook
 * uses them as indices into the table and gathers the entries. ItemModel goes through OutfitLook
 * too, then builds just the body parts that show the item. All lookups use at(), so a number
 * outside the table throws std::out_of_range.
 */
#include "content/art/wardrobe/Outfits.h"

#include <array>
#include <cstdint>

#include "content/art/characters/Anatomy.h"
#include "content/art/characters/Clothes.h"
#include "content/art/characters/Head.h"

namespace content::wardrobe {
using namespace palette;
using meta::CosplayType;
using meta::Outfit;

namespace {

// The hat belongs to the hair item, so choosing hair chooses the hat as well. An entry that names
// no hat gets the default one: Benny's hair 1 gives just a style and a colour, while his hair 3
// brings a top hat.
struct Hairdo {
    Worn<HairStyle> hair;
    Worn<HatStyle> hat{};
};

// Pairs a top with its accessory in the same way, so a scarf or cape can't be chosen apart from
// its shirt.
struct Shirt {
    Worn<TopStyle> top;
    Worn<Accessory> accessory{};
};

// Look holds only a colour for the shoes, so the style reaches the model as extra geometry from
// FootExtra.
enum class ShoeStyle : std::uint8_t { Plain, Trainers, Boots, Slippers };

// The position in a rail is the item's number in an Outfit, so reordering entries changes what
// existing numbers mean. A rail with too many entries does not compile, but one with too few does,
// and fills up with default items.
template <class Item>
using Rail = std::array<Item, Outfit::kItemsPerKind>;

struct Character {
    std::string_view name;
    Color skin;
    FaceStyle face;
    Rail<Hairdo> hairList;
    Rail<Shirt> shirtList;
    Rail<Worn<BottomStyle>> pantsList;
    Rail<Worn<ShoeStyle>> shoesList;
};

// The index is the character's number. In every rail the first item belongs to the uniform: a cap
// or pillbox hat, a Uniform top and Plain shoes. The colours after a style are its main colour and
// then its trim; where the trim is left out, the default of Worn applies.
constexpr std::array<Character, Outfit::kCharacters> kCharacters{{
    {"Benny",
     kSkinFair,
     FaceStyle::Plain,
     {{{{HairStyle::Short, kHairBrown}, {HatStyle::Pillbox, kRed, kGold}},
       {{HairStyle::Quiff, kHairBrown}},
       {{HairStyle::Spiky, kHairBlond}},
       {{HairStyle::Short, kHairBrown}, {HatStyle::TopHat, kCharcoal, kRed}}}},
     {{{{TopStyle::Uniform, kRed, kGold}},
       {{TopStyle::Striped, kWhite, kRoyal}, {Accessory::Scarf, kRed}},
       {{TopStyle::Hoodie, kGreen, kWhite}},
       {{TopStyle::Suit, kCharcoal, kWhite}, {Accessory::BowTie, kRed}}}},
     {{{BottomStyle::Trousers, kNavy},
       {BottomStyle::Shorts, kOrange},
       {BottomStyle::Trousers, kCream},
       {BottomStyle::Shorts, kTeal}}},
     {{{ShoeStyle::Plain, kInk},
       {ShoeStyle::Trainers, kRed},
       {ShoeStyle::Boots, kWood, kCream},
       {ShoeStyle::Slippers, kSky, kBlue}}}},
    {"Poppy",
     kSkinPale,
     FaceStyle::Lashes,
     {{{{HairStyle::Bob, kHairGinger}, {HatStyle::Pillbox, kTeal, kGold}},
       {{HairStyle::TwinBuns, kBlossom, kWhite}},
       {{HairStyle::Long, kHairBlond}, {HatStyle::Bow, kRed}},
       {{HairStyle::Pigtails, kHairGinger, kGreen}, {HatStyle::SunHat, kButter, kCoral}}}},
     {{{{TopStyle::Uniform, kTeal, kGold}},
       {{TopStyle::TShirt, kPink, kYellow}},
       {{TopStyle::Overalls, kRoyal, kButter}},
       {{TopStyle::Sleeveless, kPurple, kGold}, {Accessory::Necklace, kWhite, kGem}}}},
     {{{BottomStyle::Skirt, kNavy, kGold},
       {BottomStyle::Skirt, kYellow, kWhite},
       {BottomStyle::Trousers, kBlue},
       {BottomStyle::Gown, kPurple, kLilac}}},
     {{{ShoeStyle::Plain, kWine},
       {ShoeStyle::Trainers, kPurple},
       {ShoeStyle::Boots, kYellow, kOrange},
       {ShoeStyle::Slippers, kWhite, kPink}}}},
    {"Zane",
     kSkinDeep,
     FaceStyle::Plain,
     {{{{HairStyle::Curly, kHairBlack}, {HatStyle::PeakedCap, kPurple, kGold}},
       {{HairStyle::Afro, kHairBlack}},
       {{HairStyle::Mohawk, kTeal}},
       {{HairStyle::Short, kHairBlack}, {HatStyle::Headphones, kYellow, kRed}}}},
     {{{{TopStyle::Uniform, kPurple, kGold}},
       {{TopStyle::Sweater, kYellow, kOrange}},
       {{TopStyle::TShirt, kBlue, kYellow}, {Accessory::Cape, kRed}},
       {{TopStyle::Suit, kWhite, kPink}, {Accessory::Necklace, kGold, kGold}}}},
     {{{BottomStyle::Trousers, kCharcoal},
       {BottomStyle::Shorts, kRed},
       {BottomStyle::Trousers, kWhite},
       {BottomStyle::Trousers, kGreen}}},
     {{{ShoeStyle::Plain, kGold},
       {ShoeStyle::Trainers, kLime},
       {ShoeStyle::Boots, kRed, kWhite},
       {ShoeStyle::Slippers, kButter, kOrange}}}},
}};

// Geometry laid over the foot, with the sole at y = 0 and the toes towards +z. Plain adds nothing
// and yields an empty model, as would a new style without a case here.
Model FootExtra(const Worn<ShoeStyle>& shoe) {
    ModelBuilder foot;
    switch (shoe.style) {
        case ShoeStyle::Plain: break;
        case ShoeStyle::Trainers:
            // Centred at half its thickness of 0.05, the sole rests on the ground; the stretch
            // along z makes the round disc as long as a foot.
            foot.Cylinder({0, 0.025f, 0.04f}, 0.1f, 0.05f, shoe.trim).Stretch({1, 1, 1.5f}).Bevel(0.02f);
            foot.Ellipsoid({0, 0.06f, 0.125f}, {0.07f, 0.05f, 0.06f}, shoe.trim);
            foot.Cylinder({0, 0.11f, 0}, 0.094f, 0.1f, shoe.color);
            break;
        case ShoeStyle::Boots:
            foot.Cylinder({0, 0.13f, 0}, 0.096f, 0.18f, shoe.color);
            // The cuff is wider than the shaft, 0.108 against 0.096, and covers its top edge at
            // 0.22.
            foot.Cylinder({0, 0.22f, 0}, 0.108f, 0.06f, shoe.trim).Bevel(0.025f);
            break;
        case ShoeStyle::Slippers:
            // A rabbit's head over the toes: a nose at the front, then two ears and two eyes,
            // mirrored by `side`.
            foot.Sphere({0, 0.08f, 0.11f}, 0.09f, shoe.color);
            foot.Sphere({0, 0.08f, 0.2f}, 0.02f, shoe.trim);
            for (float side : kSides) {
                foot.Ellipsoid({side * 0.04f, 0.2f, 0.12f}, {0.026f, 0.07f, 0.02f}, shoe.trim);
                foot.Sphere({side * 0.04f, 0.11f, 0.18f}, 0.014f, kInk);
            }
            break;
    }
    return foot.Build();
}

}  // namespace

std::string_view CharacterName(int character) { return kCharacters.at(character).name; }

Look OutfitLook(const Outfit& outfit) {
    const Character& character = kCharacters.at(outfit.character);
    const Hairdo& hairdo = character.hairList.at(outfit[CosplayType::Hair]);
    const Shirt& shirt = character.shirtList.at(outfit[CosplayType::Shirt]);
    const Worn<ShoeStyle>& shoe = character.shoesList.at(outfit[CosplayType::Shoes]);
    // Designated initialisers must keep the order in which Look declares its members. The shoe is
    // split here: its colour goes into `shoes`, its style and trim into `footExtra`.
    return {.skin = character.skin,
            .face = character.face,
            .hair = hairdo.hair,
            .top = shirt.top,
            .bottom = character.pantsList.at(outfit[CosplayType::Pants]),
            .shoes = shoe.color,
            .hat = hairdo.hat,
            .accessory = shirt.accessory,
            .footExtra = FootExtra(shoe)};
}

Model ItemModel(int character, CosplayType kind, int id) {
    // Only the asked kind is set; the other kinds keep the defaults of Outfit. A bad character or
    // id throws in OutfitLook, before anything is modelled.
    Outfit outfit{.character = character};
    outfit[kind] = id;
    Look look = OutfitLook(outfit);

    ModelBuilder item;
    switch (kind) {
        // Hair is shown on the character's head, together with the hat that goes with it.
        case CosplayType::Hair: return HeadModel(look);
        case CosplayType::Shirt:
            // TorsoModel receives the whole look, so the bottom is recoloured to match the shirt;
            // otherwise the default trousers' colour could show in a picture of the shirt.
            look.bottom = {BottomStyle::Trousers, look.top.color};
            item.Add(TorsoModel(look));
            // Multiplying by (side, 1, 1) mirrors the shoulder in x alone, and the roll of 30
            // degrees changes sign with it, so the arms are posed symmetrically.
            for (float side : kSides)
                item.Add(ArmModel(look), anatomy::kShoulder * Vec3(side, 1, 1), Vec3(0, 0, side * 30));
            break;
        case CosplayType::Pants:
            item.Add(BottomModel(look));
            for (float side : kSides) item.Add(LegModel(look), side * anatomy::kHip, Vec3(0, 0, side * 5));
            break;
        case CosplayType::Shoes:
            // The pair stands 0.24 apart, each shoe turned 12 degrees the opposite way from the
            // other.
            for (float side : kSides) item.Add(ShoeModel(look), {side * 0.12f, 0, 0}, side * 12);
            break;
    }
    return item.Build();
}

}  // namespace content::wardrobe
