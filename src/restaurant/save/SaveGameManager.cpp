#include "restaurant/save/SaveGameManager.h"

#include "restaurant/state/GameManager.h"
#include "restaurant/state/RestaurantCtrl.h"
#include "restaurant/tutorial/Tutorial.h"

namespace restaurant {

const RestaurantJson& SaveGameManager::LoadRestaurant(RestaurantCtrl& restaurant) {
    const bool wasRead = file.Load(user);
    auto& entries = user.restaurantJsons;
    while (std::ssize(entries) <= restaurant.id)
        entries.push_back({.id = static_cast<int>(entries.size()), .isUnlock = 1});
    restaurant.AddValue(entries[restaurant.id]);
    if (!wasRead) file.Create(user);
    return entries[restaurant.id];
}

void SaveGameManager::SaveGameEs(RestaurantCtrl& restaurant, int cashAmount) {
    if (!Tutorial::IsDone()) return;
    RestaurantJson& entry = user.restaurantJsons.at(restaurant.id);
    entry.cashAmount = cashAmount;
    restaurant.SaveData(entry);
    file.SaveAndReport(user);
}

void LoadManager::OnCreateInstance() {
    SaveGameManager& writer = *SaveGameManager::Instance();
    const RestaurantJson& record = writer.LoadRestaurant(Restaurant());
    writer.LoadJson();
    GameManager::Instance()->SetValue(record);
    Restaurant().SetValue(record);
}

void LoadManager::OnFirstFrame() {
    // Later in this step, when the panels have had their own first frame.
    Invoke("Announce", 0, [] { SaveGameManager::Instance()->Announce(); });
}

}  // namespace restaurant
