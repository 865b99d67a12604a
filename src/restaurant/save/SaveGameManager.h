#pragma once

#include "foundation/core/Singleton.h"
#include "foundation/save/RecordFile.h"
#include "foundation/save/SharedSave.h"
#include "restaurant/Forward.h"
#include "restaurant/save/RestaurantJson.h"

namespace restaurant {

/// The restaurant's writer: its own file, beside the three that all modes share.
///
/// Every change that the player sees is noted in the record at once, and the file is written at the end of the step,
/// once for all the changes of that step: so a payment and what it buys reach the file together, and a pad that
/// drains costs one small write a step. Until the tutorial is done nothing is written, so that an unfinished one
/// starts over.
class SaveGameManager : public foundation::MoskSingleton<SaveGameManager, foundation::SharedSave> {
public:
    SaveGameManager() { reportsSuccess = true; }

    /// Reads the restaurant's file, or creates a new player's. The result has an entry for everything in the scene.
    const RestaurantJson& LoadRestaurant(RestaurantCtrl& restaurant);
    /// The restaurant's entry, which the Save... calls change.
    RestaurantJson& Record();

    // A false `isUnlock` leaves the entry as it was: nothing is ever sold back.
    void SaveCashAmount(int cashAmount);
    void SaveStateEatTime(int idEatTime, int idEatArea, bool isUnlock, int cashAmount);
    void SaveStateBar(int idBar, bool isUnlock, int cashAmount);
    void SaveStateCleaner(int idCleaner, int idEatArea, bool isUnlock, int cashAmount, int level);
    void SaveStateToilet(int idToilet, bool isUnlock, int cashAmount);
    void SaveStateFood(int idFood, bool isUnlock, int level);
    void SaveStateReceptionist(int idReceptionist, int idLobbyArea, bool isUnlock, int cashAmount);
    void SaveStateBarman(int idBarman, int idBar, bool isUnlock, int cashAmount, int level);
    void SaveStateWaiter(int idWaiter, int idEatArea, bool isUnlock, int cashAmount, int level);
    void SaveStatePole(int idPole, int idEatArea, bool isUnlock, int cashAmount, int level);

    /// Writes the changes noted so far, now rather than at the end of the step.
    void SaveGameEs();

private:
    void OnLateUpdate() override { SaveGameEs(); }
    /// Notes a change of an entry with a price and a flag, and asks for the write.
    template <class Item>
    void SaveState(Item& entry, bool isUnlock, int cashAmount);

    UserJson user;
    int idRestaurant = 0;
    bool isWriteDue = false;
    foundation::RecordFile file{UserJson::kFileName};
};

/// The running scene's.
inline SaveGameManager& Writer() { return *SaveGameManager::Instance(); }

/// Restores the scene from the files before anything else wakes.
class LoadManager : public foundation::MoskSingleton<LoadManager> {
    int Order() const override { return order::kReader; }
    void OnCreateInstance() override;
    void OnFirstFrame() override;
};

}  // namespace restaurant
