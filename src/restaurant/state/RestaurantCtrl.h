#pragma once

#include "foundation/core/Singleton.h"
#include "restaurant/Forward.h"

namespace restaurant {

struct RestaurantJson;

// The five areas of the restaurant. An area of each with the same id belongs together: a lobby area queues for the
// eating area, the bar and the toilets of its own id, and orders from the kitchen of that id.
struct LobbyCtrl {
    Refs<LobbyAreaCtrl> LobbyAreaCtrls;
};
struct EatZoneCtrl {
    Refs<EatAreaCtrl> eatAreaCtrls;
};
/// The kitchens, each with its menu.
struct KitchenZoneCtrl {
    Refs<MenuCtrl> menuCtrls;
};
struct BarZoneCtrl {
    Refs<BarAreaCtrl> barAreaCtrls;
};
struct ToiletManager {
    Refs<ToiletCtrl> toiletCtrls;
};

/// The root of the restaurant. It knows the areas, of which those with the same id belong together, and pairs what is
/// in them with the entries of the saved record.
class RestaurantCtrl : public foundation::MoskSingleton<RestaurantCtrl> {
public:
    int id = 0;
    /// Where guests vanish; out of sight.
    Ref<Object> exitPoint;

    // Found.
    EatZoneCtrl eatZoneCtrl;
    LobbyCtrl lobbyCtrl;
    KitchenZoneCtrl kitchenZoneCtrl;
    BarZoneCtrl barZoneCtrl;
    ToiletManager toiletManager;

    /// Gives the record a new player's entry for everything that it has none for.
    void AddValue(RestaurantJson& record);
    /// What is bought and what is left to pay come from the record; from then on each thing notes its own changes.
    void SetValue(RestaurantJson record);
    /// Has everything note its state at once, as at a pause.
    void SaveData() const;

private:
    void OnFindReferences() override;
};

/// The running scene's.
inline RestaurantCtrl& Restaurant() { return *RestaurantCtrl::Instance(); }

}  // namespace restaurant
