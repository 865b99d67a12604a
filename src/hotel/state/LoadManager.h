#pragma once

#include "foundation/core/Singleton.h"
#include "foundation/save/UserJson.h"
#include "hotel/Forward.h"

namespace hotel {

/// Opens the hotel's lasting state: reads the shared files or builds a new player's, and makes the user record fit the
/// scene. The scene needs a `foundation::SaveGame` and a HotelCtrl too.
class LoadManager : public foundation::MoskSingleton<LoadManager> {
public:
    /// How many skins the record must list.
    int skinCount = 1;

    foundation::UserJson& User() const;

private:
    int Order() const override { return order::kReader; }
    void OnCreateInstance() override;
    void OnFirstFrame() override;
};

}  // namespace hotel
