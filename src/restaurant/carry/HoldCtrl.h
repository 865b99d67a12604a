#pragma once

#include <string>
#include "engine/scene/Template.h"
#include "restaurant/Forward.h"
#include "restaurant/tables/RestaurantProfile.h"

namespace restaurant {

/// What a carrier has in its hands: beers on one plate and dishes on another, or else one beer tower. It sits at or
/// beneath the carrier's object.
class HoldCtrl : public Component {
public:
    /// A plate, hidden while it is empty, and the places on it: at least `maxItemsCount` of its children.
    struct Plate {
        Ref<Object> object;
        Refs<Object> seats;
    };

    /// Every beer, dish and tower, each named like its item. The root of a beer or a dish carries a FoodCtrl and a
    /// trigger; that of a tower is tagged "BoomgBeer" and carries a trigger.
    std::vector<engine::Template> itemSpawn;
    Plate plateBeer;
    Plate plateFood;
    /// The mount of a single plate, and of a tower.
    Ref<Object> holdOnly;
    /// The mount of two plates: its child 0 takes the beers, its child 1 the dishes.
    Ref<Object> holdMany;
    /// Of each kind.
    int maxItemsCount = 4;

    /// Adds one item, and says whether there was room for it.
    bool Spawn(std::string_view name, bool isBoomg);
    /// Removes an item of that name, or else the tower. Without a name: a beer, or else a dish.
    void DeductItemByName(std::string_view name);

    /// The tower included.
    int ItemsHoldCount() const { return Count(FoodType::Beer) + Count(FoodType::Food) + (IsBoomg() ? 1 : 0); }
    int Count(FoodType kind) const;
    int CountByName(std::string_view name) const;
    bool IsBoomg() const { return static_cast<bool>(bommgBeer); }
    /// Whether both plates are in use.
    bool IsHoldMany() const { return Count(FoodType::Beer) > 0 && Count(FoodType::Food) > 0; }

private:
    struct Item {
        Ref<Object> object;
        Ref<Object> seat;
        FoodType kind;
    };

    void OnCreate() override { CheckHoldMany(); }
    const Plate& PlateOf(FoodType kind) const { return kind == FoodType::Beer ? plateBeer : plateFood; }
    Ref<Object> GetSeat(FoodType kind) const;
    /// The item on the first place of that kind's plate that holds one of that name, or of any name.
    std::vector<Item>::iterator FirstOn(FoodType kind, std::string_view name);
    /// Puts the two plates on the mount of two while both kinds are carried, and hides an empty one.
    void CheckHoldMany() const;
    void Changed() const;

    /// Oldest first.
    std::vector<Item> items;
    Ref<Object> bommgBeer;
};

}  // namespace restaurant
