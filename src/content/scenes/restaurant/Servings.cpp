/*
 * Turns the items of the menu into pictures, into templates for serving and carrying, and into the
 * glasses that guests hold. Nearly everything here loops over the menu in the loaded profile, so
 * an item added there gets its table serving and its carried serving without a change here, and a
 * beer also gets a tower and a glass. ModelOf supplies the same model for an item wherever it
 * appears.
 */
#include "content/scenes/restaurant/Servings.h"

#include <map>

#include "content/art/restaurant/Fare.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "foundation/core/Tags.h"
#include "restaurant/carry/HoldCtrl.h"
#include "restaurant/kitchen/MenuOrderCtrl.h"

namespace content::restaurantscene {
using engine::ModelRenderer;
using engine::Object;
using engine::Template;
using restaurant::FoodSO;
using restaurant::FoodType;

namespace {

const std::vector<FoodSO>& Menu() { return restaurant::RestaurantProfile::Load().foodSOs; }

/// One model for each item, so that all of its pictures share a thumbnail.
const Model& ModelOf(std::string_view name) {
    // A map never moves its entries, so references handed out earlier stay valid while more items
    // are added. The std::less<> lets a string_view be looked up without first making a string of
    // it.
    static std::map<std::string, Model, std::less<>> models;
    if (const auto known = models.find(name); known != models.end()) return known->second;
    return models.emplace(name, fare::Serving(name)).first->second;
}

Template CarriedServing(const FoodSO& item) {
    // The function keeps its own copy of the model, so the template does not lean on the cache.
    return {item.name, [model = ModelOf(item.name)](Object& serving) {
                serving.Add<ModelRenderer>(model).Moving();
                engine::AddRoundTrigger(serving, 0.2f, 0.3f);
                serving.Add<restaurant::FoodCtrl>();
            }};
}

Template CarriedTower(const FoodSO& beer) {
    return {TowerName(beer.name), [model = fare::Tower(beer.name)](Object& tower) {
                // A tower is marked by this tag, where a single serving gets a FoodCtrl instead.
                tower.tag = tags::kBoomgBeer;
                tower.Add<ModelRenderer>(model).Moving();
                // It reaches back to its carrier, who may stand in the circle facing any way.
                engine::AddRoundTrigger(tower, 0.55f, fare::kTowerHeight, {0, 0, -0.3f});
            }};
}

restaurant::HoldCtrl::Plate AddPlate(Object& mount, std::string name, std::initializer_list<Vec3> places) {
    Object& tray = mount.AddChild(std::move(name));
    tray.Add<ModelRenderer>(fare::Tray(0.33f)).Moving();
    restaurant::HoldCtrl::Plate plate{.object = tray, .seats = {}};
    for (const Vec3& place : places) plate.seats.push_back(tray.AddChild("Seat", place));
    return plate;
}

}  // namespace

engine::Sprite PictureOfServing(std::string_view name) {
    // The name must be one on the menu, because the item found is read at once. Beers are pictured
    // at 18 and everything else at 42.
    const bool isBeer = restaurant::RestaurantProfile::Load().FindFood(name)->foodType == FoodType::Beer;
    return engine::Sprite::Thumbnail(ModelOf(name), 0, isBeer ? 18.0f : 42.0f);
}

std::string TowerName(std::string_view nameBeer) { return "Boomg" + std::string(nameBeer); }

std::vector<Template> TableServings() {
    std::vector<Template> servings;
    for (const FoodSO& item : Menu()) {
        servings.emplace_back(item.name,
                              [model = ModelOf(item.name)](Object& dish) { dish.Add<ModelRenderer>(model).Moving(); });
    }
    return servings;
}

void AddHands(CharacterRig& carrier) {
    Object& object = carrier.carry->AddChild("Hands");
    auto& hands = object.Add<restaurant::HoldCtrl>();
    for (const FoodSO& item : Menu()) {
        // Each item adds one template and each beer a second for its tower: two beers and three
        // dishes would make seven.
        hands.itemSpawn.push_back(CarriedServing(item));
        if (item.foodType == FoodType::Beer) hands.itemSpawn.push_back(CarriedTower(item));
    }
    hands.holdOnly = object.AddChild("HoldOnly", {0, 0, 0.12f});
    hands.holdMany = object.AddChild("HoldMany");
    for (float side : kSides) hands.holdMany->AddChild("Hand", {side * 0.45f, 0.05f, -0.02f});

    constexpr float kApart = 0.13f;
    constexpr float kUp = fare::kDishHeight;
    // Both trays hang under holdOnly and have four seats each, but they fill space differently.
    // Glasses stand in a square, 0.26 from their neighbours, while dishes are stacked, each one
    // kDishHeight above the last. Another seat needs a place in the matching list.
    hands.plateBeer =
        AddPlate(*hands.holdOnly, "PlateBeer",
                 {{kApart, 0, kApart}, {-kApart, 0, kApart}, {kApart, 0, -kApart}, {-kApart, 0, -kApart}});
    hands.plateFood =
        AddPlate(*hands.holdOnly, "PlateFood", {{0, 0, 0}, {0, kUp, 0}, {0, 2 * kUp, 0}, {0, 3 * kUp, 0}});
}

std::vector<engine::Ref<Object>> AddDrinks(CharacterRig& guest) {
    std::vector<engine::Ref<Object>> drinks;
    for (const FoodSO& item : Menu()) {
        // Dishes are skipped, so a position in the result counts beers alone and does not match
        // the position in the menu. Each glass bears its item's name to tell it by.
        if (item.foodType != FoodType::Beer) continue;
        Object& glass = guest.Hold(ModelOf(item.name));
        glass.name = item.name;
        glass.SetLocalPosition({0, -0.16f, 0.2f});
        glass.SetActive(false);
        drinks.push_back(glass);
    }
    return drinks;
}

}  // namespace content::restaurantscene
