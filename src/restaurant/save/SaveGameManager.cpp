/*
 * Keeps the progress of one restaurant as a record in memory and writes it to its file.
 * LoadManager starts it off: LoadRestaurant reads the file and completes the entries, and the
 * record then goes to the GameManager and to the restaurant. After that the Save... calls change
 * the record and raise `isWriteDue`, which SaveGameEs turns into one write. Ids reach the lists
 * through `at`, so the entries must exist before anything is saved.
 */
#include "restaurant/save/SaveGameManager.h"

#include "restaurant/state/GameManager.h"
#include "restaurant/state/RestaurantCtrl.h"
#include "restaurant/tutorial/Tutorial.h"

namespace restaurant {

const RestaurantJson& SaveGameManager::LoadRestaurant(RestaurantCtrl& restaurant) {
    const bool wasRead = file.Load(user);
    idRestaurant = restaurant.id;
    auto& entries = user.restaurantJsons;
    // The id is the index, so all places up to this restaurant's are filled: an empty list and id
    // 2 give entries 0, 1 and 2, each unlocked.
    while (std::ssize(entries) <= idRestaurant)
        entries.push_back({.id = static_cast<int>(entries.size()), .isUnlock = 1});
    restaurant.AddValue(entries[idRestaurant]);
    // Comes last, so that a new file already has the entries made above. For a file that was read,
    // nothing here raises `isWriteDue`.
    if (!wasRead) file.Create(user);
    return entries[idRestaurant];
}

// Throws if the list has no such entry. Don't keep the reference across a change in the length of
// the list, which may move the entries.
RestaurantJson& SaveGameManager::Record() { return user.restaurantJsons.at(idRestaurant); }

template <class Item>
void SaveGameManager::SaveState(Item& entry, bool isUnlock, int cashAmount) {
    // Only the flag is one-way. The price left is stored in either case, so a pad with 300 of 500
    // still to pay stays locked and keeps the 300.
    if (isUnlock) entry.isUnlock = 1;
    entry.cashAmount = cashAmount;
    isWriteDue = true;
}

void SaveGameManager::SaveCashAmount(int cashAmount) {
    Record().cashAmount = cashAmount;
    isWriteDue = true;
}

void SaveGameManager::SaveStateEatTime(int idEatTime, int idEatArea, bool isUnlock, int cashAmount) {
    SaveState(Record().eatZoneJsons.eatAreaJsons.at(idEatArea).eatTimeJsons.at(idEatTime), isUnlock, cashAmount);
}

void SaveGameManager::SaveStateBar(int idBar, bool isUnlock, int cashAmount) {
    SaveState(Record().barZoneJson.barJsons.at(idBar), isUnlock, cashAmount);
}

void SaveGameManager::SaveStateCleaner(int idCleaner, int idEatArea, bool isUnlock, int cashAmount, int level) {
    CleanerJson& entry = Record().eatZoneJsons.eatAreaJsons.at(idEatArea).cleanerJsons.at(idCleaner);
    // Set here because SaveState also takes entries that have no level, such as tables and bars.
    entry.level = level;
    SaveState(entry, isUnlock, cashAmount);
}

void SaveGameManager::SaveStateToilet(int idToilet, bool isUnlock, int cashAmount) {
    SaveState(Record().toiletZoneJson.toiletAreaJsons.at(idToilet), isUnlock, cashAmount);
}

void SaveGameManager::SaveStateFood(int idFood, bool isUnlock, int level) {
    FoodJson& entry = Record().kitchenJson.foods.at(idFood);
    if (isUnlock) entry.isUnlock = 1;
    entry.levelFood = level;
    isWriteDue = true;
}

void SaveGameManager::SaveStateReceptionist(int idReceptionist, int idLobbyArea, bool isUnlock, int cashAmount) {
    SaveState(Record().lobbyJson.lobbyAreas.at(idLobbyArea).receptionistJsons.at(idReceptionist), isUnlock, cashAmount);
}

void SaveGameManager::SaveStateBarman(int idBarman, int idBar, bool isUnlock, int cashAmount, int level) {
    BarmanJson& entry = Record().barZoneJson.barJsons.at(idBar).barmanJsons.at(idBarman);
    entry.level = level;
    SaveState(entry, isUnlock, cashAmount);
}

void SaveGameManager::SaveStateWaiter(int idWaiter, int idEatArea, bool isUnlock, int cashAmount, int level) {
    WaiterJson& entry = Record().eatZoneJsons.eatAreaJsons.at(idEatArea).waiterJsons.at(idWaiter);
    entry.level = level;
    SaveState(entry, isUnlock, cashAmount);
}

void SaveGameManager::SaveStatePole(int idPole, int idEatArea, bool isUnlock, int cashAmount, int level) {
    PoleJson& entry = Record().eatZoneJsons.eatAreaJsons.at(idEatArea).poleJsons.at(idPole);
    entry.level = level;
    SaveState(entry, isUnlock, cashAmount);
}

void SaveGameManager::SaveGameEs() {
    // What the tutorial changes stays noted, and reaches the file with the write that ends it.
    if (!isWriteDue || !Tutorial::IsDone()) return;
    isWriteDue = false;
    file.SaveAndReport(user);
}

void LoadManager::OnCreateInstance() {
    SaveGameManager& writer = *SaveGameManager::Instance();
    // Must come first: both SetValue calls below read the record that it completes.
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
