/*
 * Builds the kitchen beneath the scene root: the cookery at the back, the row of dish stations,
 * the menu board and the fridge with its bin circle. BuildKitchen gives the menu one entry for
 * each row of the profile's food table and hands the dishes among them to BuildDishStation, which
 * writes the circle and the hidden half of the station back into the entry. The menu and the bin
 * circle are returned for the areas built afterwards.
 */
#include "content/art/characters/CharacterRig.h"
#include "content/art/restaurant/Cast.h"
#include "content/art/restaurant/Fare.h"
#include "content/art/restaurant/Galley.h"
#include "content/art/scenery/Place.h"
#include "content/art/widgets/Icons.h"
#include "content/scenes/restaurant/Areas.h"
#include "content/scenes/restaurant/Fixtures.h"
#include "content/scenes/restaurant/FloorPlan.h"
#include "content/scenes/restaurant/Servings.h"
#include "content/scenes/shared/Signboard.h"
#include "engine/physics/Collider.h"
#include "engine/render/Particles.h"
#include "foundation/core/Tags.h"
#include "restaurant/carry/CircleTrash.h"
#include "restaurant/kitchen/MenuCtrl.h"

namespace content::restaurantscene {
using namespace palette;
using namespace plan;
using engine::Object;

namespace {

void AddSteam(Object& parent, Vec3 position) {
    parent.AddChild("Steam", position)
        .Add<engine::Particles>(engine::ParticleStyle{.colors = {kWhite},
                                                      .rate = 3,
                                                      .loop = true,
                                                      .life = {1.0f, 1.4f},
                                                      .speed = {0.5f, 0.7f},
                                                      .size = {0.14f, 0.22f},
                                                      .growth = 1.8f,
                                                      .spread = 16,
                                                      .area = {0.12f, 0, 0.12f}});
}

/// Only for show: nobody gets behind the pass.
void BuildCookery(Object& kitchen) {
    // The steam is placed relative to this, so moving the range takes it along.
    const Vec3 range{-1.1f, 0, kBack + 0.6f};
    Place(kitchen, galley::PizzaOven(), {1.75f, 0, kBack + 0.95f});
    Place(kitchen, galley::Range(), range);
    AddSteam(kitchen, range + galley::kPotOnRange);
    Place(kitchen, galley::Worktop(2.9f), {-4.05f, 0, kBack + 0.55f});

    const std::array islands{Vec3(1.0f, 0, kBack + 3.0f), Vec3(-2.3f, 0, kBack + 3.0f)};
    for (int id = 0; id < std::ssize(islands); ++id) {
        Place(kitchen, galley::PrepTable(), islands[id]);
        Object& cook = kitchen.AddChild("Cook", islands[id] + Vec3(id == 0 ? -0.4f : 0.1f, 0, -0.72f));
        CharacterRig::Build(cook, cast::Cook(id), cast::Cooking()).Hold(galley::Ladle());
    }
    Place(kitchen, galley::Produce(kRed), {-4.3f, 0, kBack + 2.3f}, 12);
    Place(kitchen, galley::Produce(kLime), {-5.1f, 0, kBack + 2.1f}, -6);
}

// Writes posToGetFood and objOpen into `dish`, which must therefore be the menu's own entry and
// not a copy, with its sprite already set for the circle.
void BuildDishStation(Object& kitchen, Vec3 position, restaurant::Food& dish) {
    constexpr Vec3 kOnPass{0, galley::kCounterHeight, 0};
    Object& station = kitchen.AddChild("Station", position);
    PlaceSolid(station, galley::Pass(kStationPitch, fare::ColorOf(dish.Name())), {});

    // The serving and its circle both hang beneath this object, so the one entry in objOpen covers
    // them together, and the cloche follows by watching it.
    Object& opened = station.AddChild("Opened");
    opened.SetActive(false);
    Place(opened, fare::Serving(dish.Name()), kOnPass).SetLocalScale(1.65f);
    Object& source = AddCircle(opened, dish.Name(), kInFront, dish.sprite);
    source.tag = tags::kHoldFood;
    dish.posToGetFood = source;
    dish.objOpen = {opened};
    StandIn(Place(station, fare::Cloche(), kOnPass), opened);
}

}  // namespace

Kitchen BuildKitchen(Object& root) {
    Object& kitchen = root.AddChild("Kitchen");
    BuildCookery(kitchen);

    PlaceSolid(kitchen, galley::Pass(kStationPitch, kOrange), kMenuBoard);
    Object& board =
        PlaceSignboard(kitchen, kMenuBoard + Vec3(0, galley::kCounterHeight, 0), {1.35f, 0.75f}, kCharcoal, 0.4f);
    widgets::AddLabel(board, widgets::Stretch(12), "MENU", 36);
    auto& menu = AddCircle(kitchen, "Menu", kMenuBoard + kInFront, icons::Emoji("📖")).Add<restaurant::MenuCtrl>();

    int dishes = 0;
    for (const restaurant::FoodSO& item : restaurant::RestaurantProfile::Load().foodSOs) {
        // Used only within this turn of the loop, so later growth of the list cannot leave it
        // dangling. The entry points into the loaded profile, which must outlive it.
        restaurant::Food& food = menu.listAllFood.emplace_back();
        food.foodSO = &item;
        food.sprite = PictureOfServing(item.name);
        // Beers are on the menu but get no station here. Only dishes advance the counter, so a
        // dish, a beer and a dish take stations 0 and 1, at x 2.25 and 0.75, without a gap.
        if (item.foodType == restaurant::FoodType::Food) BuildDishStation(kitchen, DishStation(dishes++), food);
    }

    PlaceSolid(kitchen, galley::Fridge(), kFridge);
    // The shift puts this circle at x -5.2, 1.5 from the menu's at -3.7 instead of 1.4.
    Object& trash = AddCircle(kitchen, "Fridge", kFridge + kInFront - Vec3(0.1f, 0, 0), icons::Emoji("🗑"));
    trash.Add<restaurant::Fridge>();
    return {menu, trash};
}

}  // namespace content::restaurantscene
