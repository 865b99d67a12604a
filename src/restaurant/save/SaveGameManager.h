#pragma once

#include "foundation/core/Singleton.h"
#include "foundation/save/RecordFile.h"
#include "foundation/save/SharedSave.h"
#include "restaurant/Forward.h"
#include "restaurant/save/RestaurantJson.h"

namespace restaurant {

/// The restaurant's writer: its own file, beside the three that all modes share.
class SaveGameManager : public foundation::MoskSingleton<SaveGameManager, foundation::SharedSave> {
public:
    SaveGameManager() { reportsSuccess = true; }

    /// Reads the restaurant's file, or creates a new player's. The result has an entry for everything in the scene.
    const RestaurantJson& LoadRestaurant(RestaurantCtrl& restaurant);
    /// Writes the cash and all that the restaurant owns, in one go. Until the tutorial is done it writes nothing, so
    /// that an unfinished one starts over.
    void SaveGameEs(RestaurantCtrl& restaurant, int cashAmount);

private:
    UserJson user;
    foundation::RecordFile file{UserJson::kFileName};
};

/// Restores the scene from the files before anything else wakes.
class LoadManager : public foundation::MoskSingleton<LoadManager> {
    int Order() const override { return order::kReader; }
    void OnCreateInstance() override;
    void OnFirstFrame() override;
};

}  // namespace restaurant
