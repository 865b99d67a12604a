/*
 * Assembles the people of the restaurant: the player, the templates that guests are made from, and
 * the workers for hire. Guests are furnished only when a template is run, while the player and the
 * workers are built at once. A worker gets a body, the means to walk if the job needs it, and a
 * controller, and then goes through AddHiringPad, which hides it behind a pad. That pad is
 * returned hidden, and the caller decides which purchase brings it up.
 */
#include "content/scenes/restaurant/People.h"

#include "content/art/characters/Looks.h"
#include "content/art/characters/Props.h"
#include "content/art/hotel/Housekeeping.h"
#include "content/art/restaurant/Cast.h"
#include "content/art/restaurant/Taproom.h"
#include "content/scenes/restaurant/Fixtures.h"
#include "content/scenes/restaurant/FloorPlan.h"
#include "content/scenes/restaurant/Servings.h"
#include "content/scenes/shared/Embody.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/ModelRenderer.h"
#include "foundation/core/Tags.h"
#include "restaurant/carry/HumanHold.h"
#include "restaurant/dining/CleanIndicator.h"
#include "restaurant/guests/CustomerFeMale.h"
#include "restaurant/guests/CustomerMale.h"
#include "restaurant/lobby/DeskManager.h"
#include "restaurant/pads/PlayerManager.h"
#include "restaurant/player/PlayerCtrl.h"
#include "restaurant/staff/BarmanCtrl.h"
#include "restaurant/staff/CleanerCtrl.h"
#include "restaurant/staff/WaiterCtrl.h"
#include "restaurant/toilets/ToiletPaper.h"

namespace content::restaurantscene {
using engine::NavAgent;
using engine::Object;
using engine::Template;
using restaurant::SpendPoint;

namespace {

constexpr float kGuestSpeed = 3.0f;
// Shared by the barman and the waiters, who thus outpace the guests by 0.8.
constexpr float kServerSpeed = 3.8f;
constexpr float kCleanerSpeed = 3.0f;

// Animations are static, so they are made for the first man and shared by those who follow. Men
// get drinks and a stool height on top of what FurnishWoman gives.
void FurnishMan(Object& object, const Look& look) {
    static const controllers::Shared animations = cast::Gentleman();
    CharacterRig& rig = Embody(object, tags::kCustomer, look, animations);
    object.Add<NavAgent>().speed = kGuestSpeed;
    auto& man = object.Add<restaurant::CustomerMale>();
    man.drinks = AddDrinks(rig);
    man.objMove = rig.Self();
    man.stoolHeight = taproom::kStoolHeight;
}

void FurnishWoman(Object& object, const Look& look) {
    static const controllers::Shared animations = cast::Lady();
    Embody(object, tags::kCustomer, look, animations);
    object.Add<NavAgent>().speed = kGuestSpeed;
    object.Add<restaurant::CustomerFeMale>();
}

std::vector<Template> Guests(std::span<const Look> looks, void (*furnish)(Object&, const Look&)) {
    std::vector<Template> guests;
    // Captures by value: each template keeps its own copy of the look, so it stays usable after
    // the span and the loop variable are gone.
    for (const Look& look : looks) guests.emplace_back("Guest", [=](Object& guest) { furnish(guest, look); });
    return guests;
}

// What the barman and the waiters have in common. The server must already have a parent and stand
// turned at its post, because its place and rotation are read here. The rig is returned for
// whatever else the hands should hold.
CharacterRig& FurnishServer(restaurant::Server& server, const Look& look, controllers::Shared animations,
                            const TrashCircles& trash) {
    Object& object = server.Self();
    CharacterRig& rig = Embody(object, tags::kBarman, look, std::move(animations));
    AddHands(rig);
    object.Add<NavAgent>().speed = kServerSpeed;
    object.Add<restaurant::StaffHold>();
    // A sibling of the server and not a child, since a child would move along with it and never
    // mark the place to return to.
    server.waitPont = object.Parent()->AddChild("WaitPoint", object.LocalPosition());
    server.waitPont->SetRotation(object.Rotation());
    server.posThrow = trash.food;
    server.posThrowBoomg = trash.towers;
    return rig;
}

// The pad hangs beneath the worker's parent, because AddPad hides the worker, and a pad beneath
// the worker would be hidden with it. `position` is therefore in the parent's space.
SpendPoint& AddHiringPad(restaurant::Unlockable& worker, Vec3 position, const Look& look) {
    return AddPad(*worker.Self().Parent(), position, PictureOf(look), worker, worker.Self());
}

void ShowRoll(Object& roll) {
    static const Model model = housekeeping::PaperRoll();
    roll.Add<engine::ModelRenderer>(model).Moving();
}

}  // namespace

PlayerRig BuildRestaurantPlayer() {
    const PlayerRig player = BuildPlayer<restaurant::PlayerCtrl>(plan::kPlayerStart, controllers::RestaurantAvatar());
    player.object.Require<restaurant::PlayerCtrl>().dropMoney = player.object.AddChild("DropMoney", {0, 1.4f, 0});
    player.object.Add<restaurant::PlayerManager>();
    // The cleaners carry this same component.
    player.object.Add<restaurant::Clean>();
    player.object.Add<restaurant::PlayerHoldFood>();
    AddHands(player.body);

    auto& rolls = player.object.Add<restaurant::HumanHoldToiletPaper>();
    rolls.paper = {"Roll", ShowRoll};
    rolls.rollHeight = housekeeping::kRollHeight;
    rolls.holder = player.body.carry->AddChild("Rolls", {0, housekeeping::kRollHeight / 2, 0.08f});
    return player;
}

std::vector<Template> MaleGuests() { return Guests(looks::MaleGuests(), FurnishMan); }

std::vector<Template> FemaleGuests() { return Guests(looks::FemaleGuests(), FurnishWoman); }

// She gets no NavAgent, as she stays at the desk. Her pad lies 2.1 to the side of her, whereas the
// other workers' pads lie on their own posts.
SpendPoint& BuildReceptionist(Object& area) {
    Object& object = area.AddChild("Receptionist", plan::kReceptionist);
    Embody(object, tags::kReceptionist, cast::Host(), controllers::Receptionist());
    return AddHiringPad(object.Add<restaurant::ReceptionistCtrl>(), plan::kReceptionistPad, cast::Host());
}

SpendPoint& BuildBarman(Object& area, const TrashCircles& trash) {
    auto& barman = area.AddChild("Barman", plan::kBarmanPost, -60).Add<restaurant::BarmanCtrl>();
    CharacterRig& rig = FurnishServer(barman, cast::Barman(), cast::Bartending(), trash);
    // One bottle of each colour is put in the hand and hidden at once, so the barman starts with
    // none showing.
    for (const Color glass : {palette::kPink, palette::kBlue, palette::kBrass}) {
        barman.bottles.push_back(rig.Hold(taproom::Bottle(glass)));
        barman.bottles.back()->SetActive(false);
    }
    return AddHiringPad(barman, plan::kBarmanPost, cast::Barman());
}

SpendPoint& BuildWaiter(Object& area, int id, const TrashCircles& trash) {
    // `at` throws for an id without a post, so with two posts only 0 and 1 are accepted. The post
    // is in the space of `area`, so it matches the plan only while `area` is not moved from the
    // origin.
    const Vec3 post = plan::kWaiterPosts.at(id);
    auto& waiter = area.AddChild("Waiter" + std::to_string(id), post).Add<restaurant::WaiterCtrl>();
    waiter.id = id;
    FurnishServer(waiter, cast::Waiter(id), cast::Waiting(), trash);
    return AddHiringPad(waiter, post, cast::Waiter(id));
}

SpendPoint& BuildCleaner(Object& area, int id) {
    const Vec3 post = plan::kCleanerPosts.at(id);
    Object& object = area.AddChild("Cleaner" + std::to_string(id), post);
    Embody(object, tags::kCleaner, cast::Cleaner(id), controllers::Cleaner()).Hold(props::Mop());
    object.Add<NavAgent>().speed = kCleanerSpeed;
    object.Add<restaurant::Clean>();
    auto& cleaner = object.Add<restaurant::CleanerCtrl>();
    cleaner.id = id;
    // Made beneath the area for the same reason as a server's wait point, but without a rotation.
    cleaner.waitPoint = area.AddChild("WaitPoint", post);
    return AddHiringPad(cleaner, post, cast::Cleaner(id));
}

}  // namespace content::restaurantscene
