/*
 * Makes the people of the hotel by adding bodies, movement and behaviour to plain objects. Guests
 * are built from templates that the CustomerSpawner holds, one for each look, while staff are
 * furnished directly on the object passed in. Embody supplies a CharacterRig, whose animator and
 * clothing are then wired into the game components. The player and the loaders carry paper on the
 * same kind of roll stack, and Rides() gives the order by which rides are numbered here and in the
 * lounge.
 */
#include "content/scenes/hotel/People.h"

#include "content/art/characters/Looks.h"
#include "content/art/characters/Props.h"
#include "content/art/hotel/Housekeeping.h"
#include "content/art/hotel/Pickups.h"
#include "content/art/widgets/Icons.h"
#include "content/art/widgets/WorldSigns.h"
#include "content/scenes/hotel/FloorPlan.h"
#include "content/scenes/shared/Bills.h"
#include "content/scenes/shared/Embody.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/ModelRenderer.h"
#include "foundation/core/Tags.h"
#include "foundation/guidance/ItemRoot.h"
#include "hotel/cash/Money.h"
#include "hotel/cleaning/CleanIndicator.h"
#include "hotel/cleaning/CleanerCtrl.h"
#include "hotel/desk/ReceptionistCtrl.h"
#include "hotel/guests/Customer.h"
#include "hotel/guests/CustomerSpawner.h"
#include "hotel/guests/Multiple.h"
#include "hotel/lobby/ItemsManager.h"
#include "hotel/pads/PlayerManager.h"
#include "hotel/parking/ParkingManCtrl.h"
#include "hotel/toilets/LoaderCtrl.h"
#include "hotel/toilets/RollStack.h"

namespace content::hotelscene {
using engine::ModelRenderer;
using engine::NavAgent;
using engine::Object;
using engine::Ref;
using engine::Template;

namespace {

constexpr float kGuestSpeed = 3.2f;
constexpr float kMagnetRadius = 1.1f;
constexpr float kCleaningRadius = 0.75f;
/// Against the player's 0.5.
constexpr float kCleanerPace = 0.26f;
constexpr int kPlayerRolls = 3;
constexpr int kSpareRolls = 5;
constexpr int kLoaderRolls = 3;

void FurnishGuest(Object& object, const Look& look) {
    using Face = hotel::Customer::Face;
    // Static, so the animations are made with the first guest and shared by those that follow.
    static const controllers::Shared animations = controllers::HotelGuest();
    CharacterRig& rig = Embody(object, tags::kCustomer, look, animations);
    object.Add<NavAgent>().speed = kGuestSpeed;
    // The suitcase takes a darker shade of the guest's own top, so it differs from look to look.
    // It is held from the start but hidden.
    Object& suitcase = rig.Hold(props::Suitcase(look.top.color.Darker(0.25f)));
    suitcase.Add<foundation::ItemRoot>();
    suitcase.SetActive(false);

    auto& guest = object.Add<hotel::Customer>();
    guest.anim = rig.animator;
    guest.angryEmoji = widgets::AddIconBubble(object, "Anger", {0, 1.7f, 0}, icons::Emoji("😡"), 0.7f).root;
    guest.angryEmoji->SetActive(false);
    // Sleep alone closes the eyes; whichever other face is asked for counts as awake.
    guest.changeFace = [rig = Ref<CharacterRig>(rig)](Face face) {
        rig->SetExpression(face == Face::Sleep ? Expression::Asleep : Expression::Awake);
    };
}

std::vector<Template> Guests(std::span<const Look> cast) {
    std::vector<Template> guests;
    // The look is captured by value because the template is run later, when the loop variable is
    // gone.
    for (const Look& look : cast) guests.emplace_back("Guest", [look](Object& guest) { FurnishGuest(guest, look); });
    return guests;
}

// A couple has no model or rig here: it is a tagged trigger with an agent that moves, and two
// points for its members.
void FurnishCouple(Object& object) {
    object.tag = tags::kCustomer;
    engine::AddRoundTrigger(object, 0.3f);
    auto& agent = object.Add<NavAgent>();
    agent.speed = kGuestSpeed;
    auto& couple = object.Add<hotel::Multiple>();
    // The points mirror each other at x = 0.48 and x = -0.48, so the two are 0.96 apart. The
    // agent's radius grows by the same 0.48, so a change here widens the path they need as well.
    couple.point1 = {0.48f, 0, 0};
    couple.point2 = -couple.point1;
    // Walking side by side, the two take up the room of both.
    agent.bodyRadius += couple.point1.x;
}

void ShowRoll(Object& roll) {
    // One model is built on first use and shared by all rolls, whether they lie in a stack's slots
    // or are made from its template.
    static const Model model = housekeeping::PaperRoll();
    roll.Add<ModelRenderer>(model).Moving();
}

/// The next hidden slot on top of the stack.
Object& AddRollSlot(Object& stack) {
    // The height comes from the number of children: the first slot's centre is at 0.5 roll
    // heights, the fourth at 3.5. The stack must therefore have no children but slots, or gaps
    // would appear.
    Object& slot = stack.AddChild("Roll", {0, housekeeping::kRollHeight * (float(stack.ChildCount()) + 0.5f), 0.08f});
    ShowRoll(slot);
    slot.SetActive(false);
    return slot;
}

template <class Stack>
Stack& AddRollStack(CharacterRig& carrier, int slots) {
    // The stack hangs from the rig's carry object, so it goes where that goes. It gets both a
    // template for loose rolls and a fixed set of hidden slots, filled from the bottom up.
    auto& stack = carrier.carry->AddChild("Rolls").Add<Stack>();
    stack.roll = {"Roll", ShowRoll};
    for (int i = 0; i < slots; ++i) stack.rolls.push_back(AddRollSlot(stack.Self()));
    return stack;
}

void AddRides(Object& player) {
    Object& rides = player.AddChild("Items");
    rides.Add<hotel::ItemsManager>();
    for (const Ride& ride : Rides()) {
        // Read before AddChild, so the ids run 0, 1, 2 and match the index in Rides(). Another
        // child added to "Items" before this loop would shift them.
        const int id = rides.ChildCount();
        const Model model = ride.model();
        Object& object = rides.AddChild(ride.name);
        object.Add<ModelRenderer>(model).Moving();
        auto& item = object.Add<hotel::ItemController>();
        item.id = id;
        item.picture = engine::Sprite::Thumbnail(model, 55, 28);
        // Standing on a ride lifts the player by the height of its deck, so the place where paper
        // arrives is raised as much.
        item.receivePaperOffset = {0, pickups::kDeckHeight, 0};
    }
}

// Each reach is a child of its own, since an object has one tag and the radii differ. The tag
// serves as the child's name too.
Object& AddReach(Object& player, const char* tag, float radius) {
    Object& reach = player.AddChild(tag);
    reach.tag = tag;
    engine::AddRoundTrigger(reach, radius);
    return reach;
}

}  // namespace

hotel::CustomerSpawner& BuildGuestFlow(Object& root) {
    Object& exit = root.AddChild("ExitPoint", plan::kDepartureCoach);
    exit.tag = tags::kExit;
    engine::AddTrigger(exit, {1.8f, 1, 0.4f});

    auto& spawner = root.AddChild("CustomerSpawner", plan::kArrivalCoach, 180).Add<hotel::CustomerSpawner>();
    // The couple, unlike the single guests, has just one template, as its looks are not chosen
    // here.
    spawner.customerPrefab = {"Couple", FurnishCouple};
    spawner.maleCustomer = Guests(looks::MaleGuests());
    spawner.femaleCustomer = Guests(looks::FemaleGuests());
    spawner.exitPoint = exit;
    spawner.spawnCount = plan::kQueueLength;
    // The points are pushed from the front of the queue to its end: place 0 is also where
    // BuildReception puts the guest being served. There are as many points as spawnCount.
    for (int i = 0; i < plan::kQueueLength; ++i)
        spawner.cuePoints.push_back(root.AddChild("CuePoint", plan::QueuePlace(i), 180));
    return spawner;
}

// The receptionist gets no NavAgent, unlike the cleaner and the loader, so the place given to the
// object is where the work is done.
void FurnishReceptionist(Object& object) {
    Embody(object, tags::kReceptionist, looks::Receptionist(1), controllers::Receptionist());
    object.Add<hotel::ReceptionistCtrl>();
}

void FurnishCleaner(Object& object, Object& post) {
    CharacterRig& rig = Embody(object, tags::kCleaner, looks::Cleaner(0), controllers::Cleaner());
    rig.Hold(props::Mop());
    object.Add<NavAgent>();
    // The pace is set on the same CleanManager component that the cleaner carries, so it leaves
    // the player's cleaning as it is.
    object.Add<hotel::CleanManager>().timerClean = kCleanerPace;
    auto& cleaner = object.Add<hotel::CleanerCtrl>();
    cleaner.anim = rig.animator;
    cleaner.cleanerPos = post;
    // The cleaner starts in the look of level 0, and this lets the game change the clothes later
    // without knowing about rigs or looks.
    cleaner.dress = [rig = Ref<CharacterRig>(rig)](int level) { rig->Dress(looks::Cleaner(level)); };
}

void FurnishLoader(Object& object, int id) {
    CharacterRig& rig = Embody(object, tags::kLoader, looks::Loader(0), controllers::Loader());
    // Loaders get three slots and no spare ones, so nothing is added to objUpgrade for them as it
    // is for the player.
    AddRollStack<hotel::LoaderReceivePaper>(rig, kLoaderRolls);
    object.Add<NavAgent>();
    auto& loader = object.Add<hotel::LoaderCtrl>();
    loader.id = id;
    loader.anim = rig.animator;
    loader.dress = [rig = Ref<CharacterRig>(rig)](int level) { rig->Dress(looks::Loader(level)); };
}

void FurnishAttendant(Object& object) {
    Embody(object, tags::kParker, looks::ParkingAttendant(), controllers::ParkingAttendant());
    object.Add<hotel::ParkingManCtrl>();
}

PlayerRig BuildHotelPlayer() {
    const PlayerRig player = BuildPlayer(plan::kPlayerStart);
    player.object.Add<hotel::PlayerManager>().moneyModel = SpentBill();
    AddReach(player.object, tags::kMagnet, kMagnetRadius).Add<hotel::PlayerMagnet>();
    // The same constant sizes the trigger and currentRadius, so the two agree at the start.
    // Changing one alone would part the component's idea of the reach from the real one.
    AddReach(player.object, tags::kCleanRd, kCleaningRadius).Add<hotel::PlayerClean>().currentRadius = kCleaningRadius;
    auto& stack = AddRollStack<hotel::ReceiveToiletPaper>(player.body, kPlayerRolls);
    // These five go on top of the three slots made just before, at 3.5 to 7.5 roll heights, which
    // is why they must be added after them. Kept in a list of their own, they count as an
    // extension and not as the first load.
    for (int i = 0; i < kSpareRolls; ++i) stack.objUpgrade.push_back(AddRollSlot(stack.Self()));
    AddRides(player.object);
    return player;
}

std::span<const Ride> Rides() {
    // Static storage keeps the returned span valid after the call. The order is the numbering of
    // the rides, so an entry put in the middle renumbers those behind it.
    static constexpr Ride kRides[] = {
        {"Skateboard", pickups::Skateboard}, {"Scooter", pickups::Scooter}, {"Hoverboard", pickups::Hoverboard}};
    return kRides;
}

}  // namespace content::hotelscene
