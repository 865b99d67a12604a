#pragma once

#include <string>
#include "engine/ui/Sprite.h"
#include "restaurant/Forward.h"
#include "restaurant/tables/RestaurantProfile.h"

namespace restaurant {

/// A beer or a dish on a kitchen's menu.
struct Food {
    /// A row of the table: `RestaurantProfile::Load().foodSOs`.
    const FoodSO* foodSO = nullptr;
    /// For the bubbles and the menu panel.
    engine::Sprite sprite;
    /// Where a waiter stands to take it: inside its source, which for a beer is its tower's stand.
    Ref<Object> posToGetFood;
    /// Shown once it is unlocked, each with a visit of the camera. Its sources are among them.
    Refs<Object> objOpen;

    // From the record.
    bool isUnlock = false;
    int level = 0;

    const std::string& Name() const { return foodSO->name; }
    const FoodProfile& Profile() const { return RowOf(foodSO->levels, level); }
};

/// What a kitchen can serve. Its object carries the trigger at the menu board, where the menu panel opens.
class MenuCtrl : public Component {
public:
    /// One for each row of the table, in its order.
    std::vector<Food> listAllFood;

    /// Null when there is none of that name.
    const Food* Find(std::string_view name) const;
    /// Any unlocked one; null when there is none.
    const Food* GetBeer() const { return Draw(FoodType::Beer); }
    const Food* GetFood() const { return Draw(FoodType::Food); }

private:
    void OnEnable() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    const Food* Draw(FoodType kind) const;
    void UnlockFood(const std::string& name);
    Routine SetCamForEachObj(Refs<Object> objOpen);

    /// The panel has been opened during this visit.
    bool isOpenUI = false;
};

}  // namespace restaurant
