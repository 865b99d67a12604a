/*
 * Tracks carried items and shows them on plates. Spawn and DeductItemByName change the record,
 * then both end in Changed, which arranges the plates and has the carrier update its pose.
 */
#include "restaurant/carry/HoldCtrl.h"

#include <algorithm>
#include <utility>

#include "restaurant/carry/HumanHold.h"

namespace restaurant {

namespace {

void Mount(Object& object, Object& mount) {
    object.SetParent(&mount, engine::Keep::LocalPose);
    object.SetLocalPosition({});
}

}  // namespace

int HoldCtrl::Count(FoodType kind) const { return static_cast<int>(std::ranges::count(items, kind, &Item::kind)); }

int HoldCtrl::CountByName(std::string_view name) const {
    return static_cast<int>(std::ranges::count_if(items, [&](const Item& item) { return item.object->name == name; }));
}

Ref<Object> HoldCtrl::GetSeat(FoodType kind) const {
    for (const auto& seat : PlateOf(kind).seats) {
        if (std::ranges::find(items, seat, &Item::seat) == items.end()) return seat;
    }
    return nullptr;
}

bool HoldCtrl::Spawn(std::string_view name, bool isBoomg) {
    const auto recipe = std::ranges::find(itemSpawn, name, &engine::Template::Name);
    // A tower and plate items exclude each other: nothing joins a tower, and a tower needs empty
    // hands.
    if (recipe == itemSpawn.end() || IsBoomg() || (isBoomg && !items.empty())) return false;
    if (isBoomg) {
        bommgBeer = recipe->Instantiate({.parent = &*holdOnly});
    } else {
        const FoodSO* food = RestaurantProfile::Load().FindFood(name);
        const Ref<Object> seat = food ? GetSeat(food->foodType) : nullptr;
        // The limit holds per kind, so with maxItemsCount at 4 the hands can take four beers and
        // four dishes.
        if (!seat || Count(food->foodType) >= maxItemsCount) return false;
        items.push_back({recipe->Instantiate({.parent = &*seat}), seat, food->foodType});
    }
    Changed();
    return true;
}

// Searches by place, not by age. If the beer on place 0 goes and a new one fills the gap, the new
// one is found first although it is last in items.
std::vector<HoldCtrl::Item>::iterator HoldCtrl::FirstOn(FoodType kind, std::string_view name) {
    for (const auto& seat : PlateOf(kind).seats) {
        const auto found = std::ranges::find(items, seat, &Item::seat);
        if (found != items.end() && (name.empty() || found->object->name == name)) return found;
    }
    return items.end();
}

void HoldCtrl::DeductItemByName(std::string_view name) {
    // Beers before dishes, each plate from its first place on.
    auto found = FirstOn(FoodType::Beer, name);
    if (found == items.end()) found = FirstOn(FoodType::Food, name);

    if (found != items.end()) {
        found->object->Destroy();
        items.erase(found);
    } else if (bommgBeer && !name.empty()) {
        std::exchange(bommgBeer, nullptr)->Destroy();
    } else {
        return;
    }
    Changed();
}

void HoldCtrl::CheckHoldMany() const {
    int side = 0;
    for (const FoodType kind : {FoodType::Beer, FoodType::Food}) {
        Object& plate = *PlateOf(kind).object;
        // The counter moves only when both kinds are held, giving beers child 0 and dishes child
        // 1.
        Mount(plate, IsHoldMany() ? holdMany->Child(side++) : *holdOnly);
        plate.SetActive(Count(kind) > 0);
    }
}

void HoldCtrl::Changed() const {
    CheckHoldMany();
    Ref<HumanHold>(Self().GetInParents<HumanHold>())->ShowPose();
}

}  // namespace restaurant
