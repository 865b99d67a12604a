/*
 * Turns a name on the menu into a model or a colour. RecipeOf finds the name in one table, whose
 * rows pair it with a colour and a function that builds the model; Serving calls that function
 * with that colour, while ColorOf and Tower use the colour alone. Dishes grow on the builder that
 * OnPlate returns and paint the plate's rim with the colour, whereas beers use it for the drink
 * itself and get their foam from AddHead. The tray, cloche and leftovers need no name.
 */
#include "content/art/restaurant/Fare.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace content::fare {
using namespace palette;

namespace {

constexpr Color kLager = Color::Hex(0xffc62e);
constexpr Color kAmber = Color::Hex(0xf0652a);
constexpr Color kStout = Color::Hex(0x5a3040);
constexpr Color kRoast = Color::Hex(0xa8482c);
constexpr Surface kFoam = Lit(kWhite, 0.4f);

// Returns the unfinished builder, so a dish adds its food to the same model. The white disc lies
// 0.003 above the plate's top to stay visible, and food should start at about that height or
// slightly below it.
ModelBuilder OnPlate(Color rim) {
    ModelBuilder plate;
    plate.Cylinder({0, 0.025f, 0}, 0.21f, 0.05f, rim).Taper(1.35f).Bevel(0.015f);
    plate.Disc({0, 0.053f, 0}, 0.24f, kWhite);
    return plate;
}

Model Beef(Color rim) {
    ModelBuilder dish = OnPlate(rim);
    for (float angle : {-70.0f, 10.0f, 150.0f})
        dish.Ellipsoid(Around(angle, 0.15f, 0.07f), {0.09f, 0.03f, 0.08f}, kLime);
    // The roast's underside is at 0.15 - 0.11 = 0.04, a little inside the plate, so no gap shows
    // beneath its curve.
    dish.Ellipsoid({0.03f, 0.15f, 0}, {0.17f, 0.11f, 0.125f}, kRoast).Turn(0, 20, 0);
    dish.Ellipsoid({0.06f, 0.21f, 0.02f}, {0.09f, 0.05f, 0.06f}, kTerracotta).Turn(0, 20, 0);
    dish.Capsule({-0.08f, 0.16f, 0.04f}, {-0.22f, 0.21f, 0.09f}, 0.03f, kCream);
    for (float side : kSides) dish.Sphere({-0.24f, 0.22f + side * 0.015f, 0.095f + side * 0.035f}, 0.042f, kCream);
    dish.Sphere({0.12f, 0.09f, 0.15f}, 0.042f, kRed);
    return dish.Build();
}

Model Pizza(Color rim) {
    ModelBuilder dish = OnPlate(rim);
    dish.Cylinder({0, 0.085f, 0}, 0.21f, 0.07f, Lit(kYellow, 0.3f));
    dish.Torus({0, 0.11f, 0}, 0.205f, 0.04f, Color::Hex(0xe89a48));
    dish.Disc({0, 0.125f, 0}, 0.04f, kRed);
    // Five slices of topping sit 72 degrees apart, and the half step of 36 places each leaf
    // between two of them. All lie 0.005 above the dough, whose top is at 0.12.
    for (int i = 0; i < 5; ++i) {
        dish.Disc(Around(72.0f * float(i), 0.115f, 0.125f), 0.04f, kRed);
        dish.Disc(Around(72.0f * float(i) + 36, 0.125f, 0.125f), 0.018f, kDarkLeaf);
    }
    return dish.Build();
}

Model Sushi(Color rim) {
    ModelBuilder dish = OnPlate(rim);
    for (float side : kSides) {
        const Vec3 roll{side * 0.085f, 0.125f, -0.09f};
        dish.Cylinder(roll, 0.078f, 0.14f, Color::Hex(0x24544a)).Bevel(0.015f);
        // The roll's top is at 0.195, and the rice and the filling follow at 0.198 and 0.203, so
        // each disc shows above the one before.
        dish.Disc(roll + Vec3(0, 0.073f, 0), 0.06f, kWhite);
        dish.Disc(roll + Vec3(0, 0.078f, 0), 0.03f, side < 0 ? kLime : kPink);
    }
    dish.Box({0, 0.095f, 0.1f}, {0.26f, 0.08f, 0.12f}, kCream);
    dish.Box({0, 0.15f, 0.1f}, {0.31f, 0.05f, 0.14f}, kCoral).Bevel(0.025f);
    // The band is deeper than the topping, 0.15 against 0.14, so it shows as wrapped around it.
    dish.Box({0, 0.12f, 0.1f}, {0.06f, 0.125f, 0.15f}, Color::Hex(0x24544a)).Bevel(0.01f);
    return dish.Build();
}

Model Cake(Color rim) {
    ModelBuilder dish = OnPlate(rim);
    dish.Cylinder({0, 0.11f, 0}, 0.18f, 0.12f, kDarkWood).Bevel(0);
    // Slightly wider than the sponge it runs through, 0.185 against 0.18, so just its edge is
    // seen, as a layer of filling.
    dish.Cylinder({0, 0.105f, 0}, 0.185f, 0.03f, kCream).Bevel(0);
    dish.Cylinder({0, 0.19f, 0}, 0.195f, 0.08f, kBlossom);
    for (int i = 0; i < 6; ++i) dish.Sphere(Around(60.0f * float(i), 0.135f, 0.235f), 0.036f, kWhite);
    dish.Sphere({0, 0.265f, 0}, 0.055f, kRed);
    return dish.Build();
}

// `height` is the middle of the foam and should be close to the top of the drink, so that the foam
// hides the rim. It is 8 percent wider than `radius` for the same reason, and the ball set off
// centre keeps it from looking like a lid.
void AddHead(ModelBuilder& glass, float height, float radius, Surface foam = kFoam) {
    glass.Cylinder({0, height, 0}, radius * 1.08f, 0.08f, foam);
    glass.Sphere({radius * 0.25f, height + 0.03f, 0}, radius * 0.6f, foam);
}

Model Tankard(Color beer) {
    ModelBuilder glass;
    glass.Cylinder({0, 0.02f, 0}, 0.125f, 0.04f, kSky).Bevel(0.015f);
    // The beer ends at 0.29 and the foam reaches down to 0.26, so the two overlap without a seam.
    glass.Cylinder({0, 0.16f, 0}, 0.115f, 0.26f, Lit(beer, 0.45f)).Bevel(0);
    glass.Torus({-0.13f, 0.16f, 0}, 0.07f, 0.023f, kWhite).Turn(90, 0, 0);
    AddHead(glass, 0.3f, 0.115f);
    return glass.Build();
}

Model Goblet(Color beer) {
    ModelBuilder glass;
    glass.Cylinder({0, 0.015f, 0}, 0.09f, 0.03f, kSky).Bevel(0.01f);
    glass.Cylinder({0, 0.07f, 0}, 0.025f, 0.1f, kSky).Bevel(0);
    glass.Sphere({0, 0.22f, 0}, 0.135f, Lit(beer, 0.45f));
    AddHead(glass, 0.32f, 0.1f);
    return glass.Build();
}

Model Pint(Color beer) {
    ModelBuilder glass;
    glass.Cylinder({0, 0.17f, 0}, 0.085f, 0.34f, beer).Taper(1.4f).Bevel(0.015f);
    glass.Cylinder({0, 0.16f, 0}, 0.105f, 0.05f, kGold).Bevel(0);
    // Passes its own tinted foam in place of the white default.
    AddHead(glass, 0.35f, 0.115f, Lit(kPeach.Lighter(0.5f), 0.3f));
    return glass.Build();
}

// One function type serves food and drink alike, so what the colour paints is up to each model
// function. A new item on the menu needs such a function and a row in the table.
struct Recipe {
    std::string_view name;
    Color color;
    Model (*model)(Color);
};

// Matches the whole name, including its case. The table is static, so the returned reference stays
// valid after the call.
const Recipe& RecipeOf(std::string_view name) {
    static constexpr Recipe kRecipes[] = {{"Beer", kLager, Tankard}, {"Amber", kAmber, Goblet}, {"Stout", kStout, Pint},
                                          {"Beef", kRed, Beef},      {"Pizza", kGreen, Pizza},  {"Sushi", kBlue, Sushi},
                                          {"Cake", kPurple, Cake}};
    const auto recipe = std::ranges::find(kRecipes, name, &Recipe::name);
    // Must come before the result is used, because a name that is not found yields the end of the
    // table, which may not be dereferenced.
    if (recipe == std::end(kRecipes))
        throw std::invalid_argument("The menu's \"" + std::string(name) + "\" has no model");
    return *recipe;
}

}  // namespace

// "Stout", for example, becomes Pint(kStout), a dark beer, while "Pizza" becomes Pizza(kGreen), a
// pizza on a plate with a green rim.
Model Serving(std::string_view name) {
    const Recipe& recipe = RecipeOf(name);
    return recipe.model(recipe.color);
}

Color ColorOf(std::string_view name) { return RecipeOf(name).color; }

Model Tower(std::string_view nameBeer) {
    ModelBuilder tower;
    tower.Cylinder({0, 0.11f, 0}, 0.29f, 0.22f, kNavy).Taper(0.8f);
    tower.Cylinder({0, 0.53f, 0}, 0.21f, 0.62f, Lit(ColorOf(nameBeer), 0.45f)).Bevel(0);
    tower.Box({0.08f, 0.55f, 0.19f}, {0.04f, 0.42f, 0.02f}, Lit(ColorOf(nameBeer).Lighter(0.6f))).Bevel(0);
    tower.Cylinder({0, 0.88f, 0}, 0.22f, 0.13f, kFoam);
    tower.Torus({0, 0.24f, 0}, 0.215f, 0.035f, kGold);
    // The dome's tip is at 0.94 + 0.11 = 1.05, which is kTowerHeight; the two must change
    // together.
    tower.Dome({0, 0.94f, 0}, {0.15f, 0.11f, 0.15f}, kGold);
    tower.Capsule({0, 0.15f, 0.2f}, {0, 0.13f, 0.36f}, 0.04f, kGold);
    tower.Capsule({0, 0.18f, 0.33f}, {0, 0.3f, 0.36f}, 0.03f, kRed);
    return tower.Build();
}

Model Tray(float radius) {
    ModelBuilder tray;
    // The tray hangs below y = 0, so that whatever is set on it can be placed at height 0.
    tray.Cylinder({0, -0.015f, 0}, radius, 0.03f, kSilver).Bevel(0);
    tray.Torus({0, 0, 0}, radius, 0.025f, kGold);
    return tray.Build();
}

Model Cloche() {
    ModelBuilder cloche;
    cloche.Cylinder({0, 0.02f, 0}, 0.42f, 0.04f, kSlate).Bevel(0.02f);
    cloche.Dome({0, 0.04f, 0}, {0.37f, 0.33f, 0.37f}, kSilver);
    cloche.Sphere({0, 0.4f, 0}, 0.06f, kGold);
    return cloche.Build();
}

Model Leftovers() {
    // Built once and added three times. The second copy lies 0.06 higher and tilted, as if dropped
    // on the first.
    const Model plate = OnPlate(kSlate).Build();
    ModelBuilder mess;
    mess.Add(plate, {0.3f, 0, 0.08f});
    mess.Add(plate, {0.26f, 0.06f, 0.04f}, Vec3(8, 0, 6));
    mess.Add(plate, {-0.32f, 0, -0.05f});
    mess.Ellipsoid({0.26f, 0.12f, 0.05f}, {0.13f, 0.02f, 0.1f}, kRoast);
    mess.Capsule({-0.42f, 0.09f, -0.1f}, {-0.22f, 0.09f, 0.02f}, 0.035f, kPeach);
    mess.Disc({-0.3f, 0.06f, -0.02f}, 0.11f, kWood);
    mess.Disc({-0.2f, 0.008f, 0.4f}, 0.19f, kBrass);
    mess.Disc({-0.42f, 0.008f, 0.34f}, 0.1f, kBrass);
    mess.Rod({-0.08f, 0.1f, 0.33f}, {0.13f, 0.1f, 0.45f}, 0.1f, kSky);
    // Each crumpled piece takes its turn from its own position, so no two lie alike: the one at x
    // = 0.1, z = -0.42 turns by 9 and -50.4 degrees.
    for (const Vec3& at : {Vec3(0.1f, 0.06f, -0.42f), Vec3(-0.12f, 0.06f, -0.48f), Vec3(0.5f, 0.06f, -0.25f)})
        mess.Box(at, {0.15f, 0.11f, 0.13f}, kCream).Turn(at.x * 90, at.z * 120, 25);
    return mess.Build();
}

}  // namespace content::fare
