#pragma once

#include "engine/scene/Object.h"
#include "restaurant/Forward.h"

/// The builders of the restaurant's areas. Each hands back its pads, which start hidden, and what others lead to.
namespace content::restaurantscene {

/// Refuses a price table that doesn't fit the floor plan, with a row too many or too few for what it places.
void CheckPrices();

/// Floors, walls and whatever furnishes the rooms from the start.
void BuildRooms(engine::Object& parent);
/// The garden, the quay and the harbour.
void BuildWaterfront(engine::Object& parent);

struct Lobby {
    engine::Object& deskPlace;
    restaurant::SpendPoint& receptionistPad;
};
Lobby BuildLobby(engine::Object& root);

struct Kitchen {
    /// Complete but for the beers' places, which the bar fills in.
    restaurant::MenuCtrl& menu;
    engine::Object& fridgeCircle;
};
Kitchen BuildKitchen(engine::Object& root);

/// Where carriers get rid of what they hold.
struct TrashCircles {
    engine::Object& food;
    engine::Object& towers;
};

struct Bar {
    restaurant::SpendPoint& pad;
    restaurant::SpendPoint& barmanPad;
    TrashCircles trash;
};
Bar BuildBar(engine::Object& root, const Kitchen& kitchen);

/// These two go beneath the eating area.
restaurant::SpendPoint& BuildTable(engine::Object& area, int id);
restaurant::SpendPoint& BuildShow(engine::Object& area);

struct Washroom {
    restaurant::SpendPoint& pad;
    engine::Object& paperSource;
};
Washroom BuildWashroom(engine::Object& root);

}  // namespace content::restaurantscene
