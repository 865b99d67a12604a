#include "content/art/restaurant/Trattoria.h"
#include "content/art/scenery/Place.h"
#include "content/art/widgets/Icons.h"
#include "content/scenes/restaurant/Fixtures.h"
#include "content/scenes/restaurant/FloorPlan.h"
#include "content/scenes/restaurant/People.h"
#include "engine/physics/Collider.h"
#include "restaurant/lobby/DeskManager.h"
#include "restaurant/lobby/SpawnCustomer.h"

namespace content::restaurantscene {
using namespace plan;
using engine::Object;

namespace {

constexpr float kWelcomeSeconds = 1.2f;

void BuildQueue(Object& lobby) {
    auto& spawner = lobby.AddChild("Spawner", kArrivalFerry).Add<restaurant::SpawnCustomer>();
    spawner.maleCus = MaleGuests();
    spawner.feMaleCus = FemaleGuests();
    for (int i = 0; i < kQueueLength; ++i) {
        Object& place = lobby.AddChild("Cue", QueuePlace(i), 180);
        for (float x : {-0.46f, 0.46f, 0.0f}) place.AddChild("Spot", {x, 0, 0});
        spawner.cues.push_back(place);
    }
}

}  // namespace

Lobby BuildLobby(Object& root) {
    Object& lobby = root.AddChild("Lobby");
    lobby.Add<restaurant::LobbyAreaCtrl>();
    BuildQueue(lobby);
    PlaceSolid(lobby, trattoria::HostDesk(2.8f), kDesk);

    Object& desk = lobby.AddChild("Desk", {kDesk.x, 0, kDeskPlace.z});
    engine::AddTrigger(desk, {2.0f, 1, 0.8f});
    desk.Add<restaurant::DeskManager>().fillKey =
        AddTimer(desk, {-1.5f, 1.7f, 0.6f}, icons::Emoji("🍽"), kWelcomeSeconds, "FillKeyCompleted");

    Object& place = desk.AddChild("DeskPlace", kDeskPlace - desk.LocalPosition());
    // Set back, because the counter hides the floor right behind it.
    widgets::AddFloorSpot(place, {0, 0, -0.25f}, icons::Emoji("🛎"));
    return {place, BuildReceptionist(lobby)};
}

}  // namespace content::restaurantscene
