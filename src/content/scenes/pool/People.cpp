/*
 * Assembles the people of the pool scene: the player with a stack to carry and rides to mount, the
 * guests, and the thieves. The builders create the player and the spawners at once, while guests,
 * thieves and ride pickups are only described by templates, whose Furnish functions run on each
 * new object. Guests start at the arrival ferry and have their exit at the departure ferry; both
 * kinds of thief start from the tent and have it as their exit too.
 */
#include "content/scenes/pool/People.h"

#include "content/art/characters/Looks.h"
#include "content/art/hotel/Housekeeping.h"
#include "content/art/hotel/Pickups.h"
#include "content/art/pool/Cast.h"
#include "content/art/pool/Fittings.h"
#include "content/art/pool/PoolSounds.h"
#include "content/art/pool/Poses.h"
#include "content/art/pool/Rides.h"
#include "content/art/pool/Sprays.h"
#include "content/art/scenery/Place.h"
#include "content/art/widgets/Widgets.h"
#include "content/scenes/pool/FloorPlan.h"
#include "content/scenes/pool/Places.h"
#include "content/scenes/shared/Bills.h"
#include "content/scenes/shared/Embody.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "foundation/core/Tags.h"
#include "foundation/guidance/ItemRoot.h"
#include "pool/carrying/PlayerHold.h"
#include "pool/guests/Guest.h"
#include "pool/guests/GuestSpawner.h"
#include "pool/items/Items.h"
#include "pool/pads/PlayerSpend.h"
#include "pool/thieves/ThiefSpawners.h"
#include "pool/thieves/Thieves.h"

namespace content::poolscene {
using namespace resort;
using engine::NavAgent;
using engine::Object;
using engine::Ref;
using engine::Template;

namespace {

constexpr float kGuestSpeed = 3.4f;
constexpr float kThiefSpeed = 2.6f;
/// How near the player must stand to catch a thief.
constexpr float kThiefReach = 0.9f;
constexpr float kSlotPitch = 0.27f;

/// Makes a guest swim for as long as it is in the pool, and shut its eyes while it relaxes.
class Bather : public engine::Component {
public:
    explicit Bather(CharacterRig& rig) : rig(rig) {}

private:
    void OnUpdate() override {
        engine::Animator& animator = *rig->animator;
        // The animator keeps the last answer, so the flag is written only when the guest crosses
        // the water's edge.
        if (const bool wet = plan::kWater.Holds(Position(), 0.1f); wet != animator.GetBool("InWater"))
            animator.SetBool("InWater", wet);
        // Compared with the last state, so that the face is set on a change only and not
        // overwritten in each frame. Going straight from lying to soaking changes nothing.
        if (const bool relaxes = animator.IsInState("Lie") || animator.IsInState("Soak"); relaxes != dozing) {
            dozing = relaxes;
            rig->SetExpression(dozing ? Expression::Asleep : Expression::Awake);
        }
    }

    Ref<CharacterRig> rig;
    bool dozing = false;
};

void FurnishGuest(Object& object, const Look& look) {
    static const controllers::Shared animations = poses::Guest();
    CharacterRig& rig = Embody(object, tags::kCustomer, look, animations);
    auto& agent = object.Add<NavAgent>();
    agent.speed = kGuestSpeed;
    agent.angularSpeed = 900;
    object.Add<Bather>(rig);
    auto& guest = object.Add<pool::Guest>();
    // Taken from the rig's carrying place, so the rig must be embodied first.
    guest.towelPlace = rig.carry->LocalPosition();
    // Reads the look when called, so it changes whatever the guest wears by then.
    guest.changeClothes = [rig = Ref<CharacterRig>(rig)] { rig->Dress(looks::InSwimwear(rig->Worn())); };
}

std::vector<Template> Guests(std::span<const Look> cast) {
    std::vector<Template> guests;
    // Each template keeps its own copy of the look, as it may run long after the cast it came from
    // is gone.
    for (const Look& look : cast) guests.emplace_back("Guest", [look](Object& guest) { FurnishGuest(guest, look); });
    return guests;
}

/// Returns the tool of its trade.
Object& FurnishThief(pool::Intruder& thief, const Look& look, Model tool) {
    // Built once, on the first thief, and shared by both kinds.
    static const controllers::Shared animations = poses::Thief();
    Object& object = thief.Self();
    CharacterRig::Build(object.AddChild("Body"), look, animations);
    engine::AddRoundTrigger(object, kThiefReach);
    object.Add<NavAgent>().speed = kThiefSpeed;
    return PlaceChanging(object, std::move(tool)).Add<foundation::ItemRoot>().Self();
}

void FurnishPeeper(Object& object) {
    auto& peeper = object.Add<pool::SneakerController>();
    Object& camera = FurnishThief(peeper, cast::Peeper(), cast::SpyCamera());
    const auto dial =
        widgets::AddFloatingDial(object, "Chase", {0, 2.5f, 0}, icons::Emoji("📸"), 0.9f, widgets::Tone::Red);
    peeper.indicator = KeptWhole(dial.root);
    peeper.fill = dial.fill;
    AddSpray(camera, sprays::CameraFlashes(), cast::kCameraLens);
}

void FurnishAngler(Object& object) {
    auto& angler = object.Add<pool::ThiefController>();
    FurnishThief(angler, cast::Angler(), cast::FishingRod());
    angler.indicator = AddWish(object, "Poaching", {0, 2.0f, 0}, icons::Emoji("🎣"), 0.7f);
}

Template Pickup(int item) {
    // Runs at each spawn, so the ride's model is built then, and the same model serves the
    // detector and the display.
    return {"Item", [item](Object& object) {
                const Model ride = Ride(item);
                engine::AddRoundTrigger(object, 0.6f);
                object.Add<pool::ItemDetector>(item).meshItem = ride;
                PlaceChanging(object, housekeeping::FloorRing(0.85f, palette::kYellow));
                fittings::OnDisplay(object.AddChild("Ride"), ride);
                AddWish(object, "Offer", {0, 1.2f, -0.3f}, icons::Ad(), 0.7f);
            }};
}

void AddRides(Object& player, const pool::PlayerHold& hold) {
    auto& items = Object::Create("ItemAdsManager").Add<pool::ItemAdsManager>();
    items.listSpawnPos.assign(plan::kItemPlaces.begin(), plan::kItemPlaces.end());
    for (int id = 0; id < kRideCount; ++id) {
        Object& object = player.AddChild("Ride");
        object.SetActive(false);
        auto& item = object.Add<pool::ItemAdsController>(id);
        item.itemClip = RideSound(id);
        // The ride lifts whoever stands on it by the height of its deck, and the stack has to rise
        // by as much.
        item.playerHoldPos = hold.holdPos->LocalPosition() + engine::kUp * pickups::kDeckHeight;
        item.anim = fittings::RockingRide(object, Ride(id));
        // Both lists are filled in the order of the ids, so the same index means the same ride in
        // each.
        items.listItems.emplace_back(item);
        items.itemSpawns.push_back(Pickup(id));
    }
}

}  // namespace

PlayerRig BuildPoolPlayer() {
    const PlayerRig player = BuildPlayer(plan::kPlayerStart);
    player.object.Add<pool::PlayerSpend>().moneyModel = SpentBill();
    // The hold has to exist before the rides, which work out their raised stack position from it.
    AddRides(player.object, AddHold(player.object, player.body, pool::PlayerHold::kPlayerCapacity));
    return player;
}

void BuildGuestFlow(Object& root) {
    auto& spawner = root.AddChild("GuestSpawner", plan::kArrivalFerry, 180).Add<pool::GuestSpawner>();
    spawner.maleList = Guests(looks::MaleGuests());
    spawner.femaleList = Guests(looks::FemaleGuests());
    spawner.exitPoint = root.AddChild("ExitPoint", plan::kDepartureFerry);
}

void BuildThieves(Object& root) {
    Object& tent = root.AddChild("Thieves", plan::kThievesTent);
    auto& peepers = tent.AddChild("SneakerSpawner").Add<pool::SneakerSpawner>();
    peepers.sneakerPrefab = {"Peeper", FurnishPeeper};
    peepers.exitPoint = tent;
    auto& anglers = tent.AddChild("ThiefSpawner").Add<pool::ThiefSpawner>();
    anglers.thiefPrefab = {"Angler", FurnishAngler};
    anglers.exitPoint = tent;
}

pool::PlayerHold& AddHold(Object& holder, CharacterRig& rig, int capacity) {
    auto& hold = holder.Add<pool::PlayerHold>();
    hold.maxSlotAmount = capacity;
    hold.holdPos = rig.carry->AddChild("Stack", {0, 0, 0.1f});
    // One slot for each unit of capacity, from the bottom up: a capacity of 3 gives heights of 0,
    // 0.27 and 0.54.
    for (int i = 0; i < capacity; ++i)
        hold.holdPos->AddChild("Slot", engine::kUp * (kSlotPitch * float(i))).Add<pool::PointController>();
    return hold;
}

// An extra gets a body and one looping clip, but no agent, tag or trigger, so it stays where it is
// put.
CharacterRig& PlaceExtra(Object& parent, const Look& look, engine::Clip clip, Vec3 position, float yaw) {
    return CharacterRig::Build(parent.AddChild("Extra", position, yaw), look, controllers::Looping(std::move(clip)));
}

}  // namespace content::poolscene
