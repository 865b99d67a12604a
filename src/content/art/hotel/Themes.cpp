/*
 * Holds the colours, patterns and showpieces that set the hotel's zones apart, as tables fixed at
 * compile time. WingOf looks up a zone's row and only then builds its two models, while
 * LobbyDecors hands out a view of the lobby's table. The two tables are tied together, because the
 * first wing takes its decor from the first lobby entry. Walls in both get their glow from the
 * constructor of Decor, so the rows give plain wallpaper.
 */
#include "content/art/hotel/Themes.h"

#include "content/art/hotel/Showpieces.h"
#include "content/art/scenery/Building.h"
#include "content/art/scenery/Garden.h"

namespace content::themes {
using namespace palette;

namespace {

// Each hue gives its pale shade first and its strong one second.
constexpr Hue kPinks{kRose, kPink};
constexpr Hue kBlues{kSky, kBlue};
constexpr Hue kPurples{kLilac, kPurple};
constexpr Hue kOranges{kButter, kOrange};
constexpr Hue kGreens{kMint, kGreen};
constexpr Hue kCorals{kPeach, kCoral};
constexpr Hue kTeals{Color::Hex(0xa5ecec), kTeal};
constexpr Hue kRoyals{Color::Hex(0xb4c4fa), kRoyal};
constexpr Hue kLimes{Color::Hex(0xdcf5a8), Color::Hex(0x78c23a)};
constexpr Hue kReds{Color::Hex(0xffc2bd), kRed};
constexpr Hue kWines{Color::Hex(0xf0b4cc), kWine};

// Short names for the tables below; both are constexpr because the tables are.
constexpr Color Hex(std::uint32_t rgb) { return Color::Hex(rgb); }
constexpr Surface Plain(Color color) { return Surface::Plain(color); }

// The lobby's first decor is the classic one of zone 0.
constexpr Decor kLobbyDecors[] = {
    {building::kCheckerFloor, Plain(kCarpet), Surface::Stripes(Hex(0x8fdcd8), Hex(0xaee9e4))},
    {Surface::Diamonds(Hex(0xfff6ea), Hex(0xd3ebf7)), Plain(kRoyal), Surface::Stripes(kSky, Hex(0xd2f0fa))},
    {Surface::Planks(Hex(0xf8dcae), Hex(0xe6bd88), 0.5f), Plain(Hex(0x22a884)), Surface::Dots(kMint, kWhite, 0.35f)},
    {Surface::Checker(Hex(0xfdf6ff), Hex(0xe6d9fa)), Plain(kPurple), Surface::Diamonds(kLilac, Hex(0xe2d6fc), 0.35f)},
    {Surface::Checker(Hex(0xfffaf0), Hex(0xd6f3e2)), Plain(kPink), Surface::Stripes(kRose, kCream)},
    {Surface::Diamonds(kWhite, Hex(0xffe7a8), 1.2f), Plain(kWine), Surface::Stripes(kCream, kGold, 0.2f)},
    {Surface::Checker(Hex(0xf2fffb), Hex(0xc4eee6), 0.75f), Plain(kCoral), Surface::Tiles(Hex(0x8fe0dc), kWhite, 0.4f)},
    {Surface::Diamonds(Hex(0xf4f4ff), Hex(0xc5cbec)), Plain(kNavy), Surface::Dots(kRoyal, kGold, 0.35f)},
};

/// A wing as the table gives it: its models are made when the wing is asked for.
struct WingStyle {
    const char* name;
    const char* emblem;
    // For zone 0 this is a copy of the first lobby decor, so putting another entry first in that
    // table would change the Classic wing as well.
    Decor decor;
    Color trim;
    std::array<Hue, kRoomHues> rooms;
    // A plain function pointer can sit in a constexpr table, where a finished model need not be
    // able to. Lambdas fit here only while they capture nothing. PottedPlant needs one even
    // without arguments, since a pointer to a function loses its default arguments.
    Model (*centrepiece)();
    Model (*ornament)();
};

using garden::PlantStyle;
using garden::PottedPlant;

/// Zone by zone.
constexpr WingStyle kWings[] = {
    {"Classic",
     "🛎",
     kLobbyDecors[0],
     kGold,
     {kPinks, kBlues, kPurples, kOranges},
     showpieces::Piano,
     [] { return PottedPlant(); }},
    {"Seaside",
     "⛵",
     {Surface::Planks(Hex(0xfdf0d2), Hex(0xecd5a6), 0.5f), Plain(kBlue), Surface::Stripes(kWhite, kSky)},
     kWhite,
     {kBlues, kTeals, kCorals, kRoyals},
     showpieces::Lighthouse,
     showpieces::Buoy},
    {"Garden",
     "🌷",
     {Surface::Checker(Hex(0xf6fde8), Hex(0xdcf2c4)), Plain(Hex(0x35b070)), Surface::Diamonds(kMint, kWhite, 0.3f)},
     kCream,
     {kGreens, kPinks, kOranges, kLimes},
     showpieces::BlossomCourt,
     [] { return PottedPlant(PlantStyle::Topiary, kWhite); }},
    {"Desert",
     "🌵",
     {Surface::Tiles(Hex(0xffdfb4), Hex(0xefb888)), Plain(kTeal), Plain(Hex(0xf7a878))},
     kButter,
     {kOranges, kCorals, kTeals, kReds},
     showpieces::Pyramid,
     [] { return PottedPlant(PlantStyle::Cactus); }},
    {"Candy",
     "🧁",
     {Surface::Dots(Hex(0xffe9f1), kWhite, 0.8f), Plain(kPink), Surface::Stripes(kRose, kWhite, 0.25f)},
     kMint,
     {kPinks, kGreens, kPurples, kOranges},
     showpieces::Cupcake,
     showpieces::Lollipop},
    {"Alpine",
     "⛄",
     {Surface::Diamonds(Hex(0xf8fcff), Hex(0xd8ecfa)), Plain(kRed), Surface::Planks(kWood, kDarkWood, 0.22f)},
     kWhite,
     {kReds, kBlues, kGreens, kRoyals},
     showpieces::Snowman,
     showpieces::SnowyFir},
    {"Jungle",
     "🌴",
     {Surface::Planks(Hex(0xe0b57c), Hex(0xc4945c)), Plain(kDarkLeaf), Surface::Stripes(kLime, Hex(0xc5ea7a), 0.15f)},
     kYellow,
     {kLimes, kOranges, kTeals, kGreens},
     showpieces::Volcano,
     [] { return PottedPlant(PlantStyle::Palm, kDarkWood); }},
    {"Starlight",
     "🚀",
     {Surface::Dots(Hex(0x575aa8), Hex(0x8f92dc), 0.7f), Plain(kPurple), Surface::Dots(kNavy, kYellow, 0.4f)},
     kGem,
     {kPurples, kRoyals, kPinks, kTeals},
     showpieces::Rocket,
     showpieces::PlanetLamp},
    {"Royal",
     "👑",
     {Surface::Diamonds(kWhite, Hex(0xffe29a)), Plain(kWine), Surface::Stripes(kWine, Hex(0xc23c66), 0.2f)},
     kGold,
     {kWines, kRoyals, kPurples, kReds},
     showpieces::Crown,
     showpieces::Trophy},
};

// Stops the build when a row is missing, which would otherwise let WingOf read past the end. It
// checks the count and not the order: two rows that change places also exchange their zones
// unnoticed.
static_assert(std::size(kWings) == kWingCount, "kWings has a wing for each of the kWingCount zones");

}  // namespace

// The view stays valid for the whole run, as the table is static, and its length follows the
// table.
std::span<const Decor> LobbyDecors() { return kLobbyDecors; }

// Each call builds the centrepiece and the ornament afresh, even for a caller who wants only the
// name, so the result is worth keeping. The zone is used as an index without a check and has to be
// in range.
Wing WingOf(int zone) {
    const WingStyle& style = kWings[zone];
    // The values follow the order of the fields in Wing. The name and the emblem have the same
    // type, so the compiler would accept them swapped.
    return {style.name, style.emblem, style.decor, style.trim, style.rooms, style.centrepiece(), style.ornament()};
}

}  // namespace content::themes
