#include "content/art/restaurant/Trattoria.h"
#include "content/art/scenery/Place.h"
#include "content/art/widgets/Icons.h"
#include "content/scenes/restaurant/Fixtures.h"
#include "content/scenes/restaurant/FloorPlan.h"
#include "content/scenes/restaurant/People.h"
#include "engine/physics/Collider.h"
#include "foundation/core/Tags.h"
#include "foundation/player/Avatar.h"
#include "restaurant/lobby/DeskManager.h"
#include "restaurant/lobby/SpawnCustomer.h"
#include "restaurant/player/CameraCrtl.h"

namespace content::restaurantscene {
using namespace plan;
using engine::Object;

namespace {

constexpr float kWelcomeSeconds = 1.2f;

/// On the desk, whose trigger it shares: while the player serves there, the camera looks further into the hall, so that
/// the far tables' orders show below the top bar. The head of the queue stays in view.
class DeskView : public engine::Component {
    /// Metres toward the tables.
    static constexpr float kLead = 4;

    void OnTriggerEnter(engine::Collider& other) override { isServing |= other.HasTag(tags::kPlayer); }
    void OnTriggerExit(engine::Collider& other) override { isServing &= !other.HasTag(tags::kPlayer); }

    // Before the camera moves, and only while it follows the player.
    void OnUpdate() override {
        const auto camera = restaurant::CameraCrtl::Existing();
        const auto avatar = foundation::Avatar::Current();
        const bool isFollowing = camera && avatar && camera->camTarget.Get() == &avatar->Self();
        Lead(isServing && isFollowing ? kLead : 0);
    }

    void OnDisable() override {
        isServing = false;
        Lead(0);
    }

    /// Changes only its own share of the camera's distance.
    void Lead(float wanted) {
        const auto camera = restaurant::CameraCrtl::Existing();
        if (!camera) return;
        camera->distance += wanted - lead;
        lead = wanted;
    }

    bool isServing = false;
    float lead = 0;
};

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
    // Deep enough toward the tables to hold the whole of the ring that the tutorial draws round the place.
    engine::AddTrigger(desk, {2.0f, 1, 1.2f}, {0, 0, -0.2f});
    desk.Add<DeskView>();
    desk.Add<restaurant::DeskManager>().fillKey =
        AddTimer(desk, {-1.5f, 1.7f, 0.6f}, icons::Emoji("🍽"), kWelcomeSeconds, "FillKeyCompleted");

    Object& place = desk.AddChild("DeskPlace", kDeskPlace - desk.LocalPosition());
    // Set back, because the counter hides the floor right behind it.
    widgets::AddFloorSpot(place, {0, 0, -0.25f}, icons::Emoji("🛎"));
    return {place, BuildReceptionist(lobby)};
}

}  // namespace content::restaurantscene
