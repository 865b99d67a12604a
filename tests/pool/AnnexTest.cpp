/*
 * Plays out the guest rooms, bar, restaurant, vending machines and storage in the running pool,
 * checking what each manager offers as its state changes. A test enters with the preferences it
 * needs, sets fields or adds objects by hand, then lets the bot run until the effect shows.
 * Entering again relaunches the pool, so objects found before that must be looked up anew.
 */
#include "content/art/characters/CharacterRig.h"
#include "content/art/pool/Cast.h"
#include "content/art/pool/Poses.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "foundation/core/Tags.h"
#include "foundation/guidance/ItemRoot.h"
#include "pool/PoolTest.h"
#include "pool/annex/Catering.h"
#include "pool/annex/RoomController.h"
#include "pool/carrying/ItemKit.h"
#include "pool/cleaning/Cleaner.h"
#include "pool/cleaning/Indicator.h"
#include "pool/guests/GuestSpawner.h"

namespace pool {
namespace {

using testing::SizeIs;

TEST_F(PoolTest, ARoomIsOfferedOnlyWhileOpenCleanAndEmpty) {
    Enter({{"Zone1", 1}, {"Zone1Room2", 1}, {"CleanerPool", 1}});
    RoomsManager& rooms = *RoomsManager::Instance();
    const auto room = rooms.roomControllers.at(1);
    EXPECT_EQ(rooms.GetAvailableRoom(), room);

    Object& spot = room->Self().AddChild("Spot", {0, 0, 1});
    AddRoundTrigger(spot, 0.5f);
    // Replaces the room's indicators with one at a known spot, before the room is made dirty, so
    // that the cleaner's position can be checked against it.
    room->indicators = {spot.Add<Indicator>()};
    room->RoomDirty();
    EXPECT_FALSE(rooms.GetAvailableRoom());
    EXPECT_EQ(rooms.GetDirtyRoom(), room);
    CleanController& cleaner = *engine::Find<CleanController>();
    cleaner.isSeaSeat = false;
    bot.WaitUntil("the room is clean", [&] {
        // The condition also does the work: it calls the cleaner to the room on each poll until
        // the room reports itself clean.
        room->RoomClean(&cleaner);
        return room->isCleaned;
    });
    EXPECT_LT(engine::FlatDistance(cleaner.Position(), spot.Position()), 1);
    EXPECT_EQ(rooms.GetAvailableRoom(), room);
    EXPECT_FALSE(rooms.GetDirtyRoom());

    // Someone at the door makes the room unavailable although it is clean, and stepping away
    // offers it again.
    StandOn(*FindPart<RoomDoor>(*room));
    EXPECT_FALSE(rooms.GetAvailableRoom());
    StepAside();
    EXPECT_EQ(rooms.GetAvailableRoom(), room);
}

TEST_F(PoolTest, AStainTurnsBackWhenCleanedHalfGrown) {
    Enter();
    Object& chair = Object::Create("Chair");
    Object& stain = chair.AddChild("Stain");
    engine::Build([&] { chair.Add<ObjectToClean>().skins = {stain}; });
    auto& furniture = chair.Require<ObjectToClean>();
    EXPECT_EQ(stain.LocalScale().x, 0);
    furniture.Dirty(true);
    bot.Wait(0.5f);
    EXPECT_GT(stain.LocalScale().x, 0.4f);
    // The stain is caught part of the way through its growth, so cleaning has to reverse a change
    // under way and bring the scale back to exactly 0.
    furniture.Dirty(false);
    bot.Wait(1.1f);
    EXPECT_EQ(stain.LocalScale().x, 0);
}

TEST_F(PoolTest, ABarGuestWalksToAnOpenBarAndLeavesWithADrink) {
    // A function rather than a stored reference, because the second Enter relaunches the pool.
    // Inactive objects are searched too, since the bar may be hidden while its zone is shut.
    const auto bar = [] { return engine::FindAll<BarManager>(engine::Search::IncludeInactive).at(0); };
    Enter();
    EXPECT_FALSE(bar()->GetBarWaitPointAvailable());

    Enter({{"Zone1", 1}});
    const auto stool = bar()->GetBarWaitPointAvailable();
    ASSERT_TRUE(stool);
    const engine::Template visitor("BarGuest", [](Object& object) {
        content::CharacterRig::Build(object.AddChild("Body"), content::resort::cast::Angler(),
                                     content::resort::poses::Thief());
        object.AddChild("Drink").Add<foundation::ItemRoot>().Self().SetActive(false);
        object.Add<engine::NavAgent>();
        object.Add<BarGuest>();
    });
    const Ref<BarGuest> guest = visitor.Instantiate({.position = Player().Position()}).Require<BarGuest>();
    EXPECT_FALSE(guest->CheckArrivedBar());
    guest->Initialize(*stool, Player().Self());
    bot.WaitUntil("it is at the bar", [&] { return guest->CheckArrivedBar(); });
    EXPECT_LT(engine::FlatDistance(guest->Position(), stool->Position()), 0.5f);

    // The drink was inactive in the template, so it is leaving that shows it. The Ref turns false
    // once the guest is destroyed, which ends the wait below.
    guest->ExitHotel();
    EXPECT_TRUE(guest->itemRoot->ActiveSelf());
    bot.WaitUntil("it is gone", [&] { return !guest; });
}

TEST_F(PoolTest, TheRestaurantsQueueMovesOnlyWhileATableIsFree) {
    Enter({{"Zone1", 1}, {"Zone2", 1}});
    RestaurantManager& restaurant = *RestaurantManager::Instance();
    // A reference to the live queue, so the wait below sees couples as they arrive.
    const CoupleQueue& arrivals = GuestSpawner::Instance()->guestCouples;
    bot.WaitUntil("a couple comes", [&] { return !arrivals.empty(); });
    // With every table taken the couple must stay in the queue. Freeing the last table lets it go
    // within one step, which also makes a wait point available again.
    for (const auto& table : restaurant.diningTables) table->isFilled = true;
    arrivals.front()->QueueAt(*restaurant.GetAvailableRestaurantWaitPoint());
    restaurant.waitCouples = {arrivals.front()};
    bot.Step(2);
    EXPECT_THAT(restaurant.waitCouples, SizeIs(1));
    EXPECT_FALSE(restaurant.GetAvailableRestaurantWaitPoint());

    restaurant.diningTables.back()->isFilled = false;
    bot.Step();
    EXPECT_THAT(restaurant.waitCouples, SizeIs(0));
    EXPECT_TRUE(restaurant.GetAvailableRestaurantWaitPoint());
}

TEST_F(PoolTest, AVendingMachineServesOnlyWithSodaInAnOpenRoom) {
    Enter({{"Zone1", 1}});
    EXPECT_FALSE(VendingMachineManager::Instance()->GetVendingMachineAvailable());
    Enter({{"Zone1Soda", 1}});
    const auto machine = VendingMachineManager::Instance()->GetVendingMachineAvailable();
    ASSERT_TRUE(machine);
    // Compared with this machine rather than with none, as another one may still have soda to
    // offer.
    machine->SetSodaAmount(0);
    EXPECT_NE(VendingMachineManager::Instance()->GetVendingMachineAvailable(), machine);
}

TEST_F(PoolTest, AReceiverWithoutAFacilityTakesNothing) {
    Enter();
    StandOn(Dispenser(HoldObjectEnum::Towel));
    Object& stray = Object::Create("Stray", Player().Position());
    AddRoundTrigger(stray, 1);
    // It wants towels, is not filled and lies under the player, so the lack of a facility is what
    // should keep it from taking them.
    stray.Add<ReceiveEndingPointController>(HoldObjectEnum::Towel).SetFilled(false);
    bot.Wait(4);
    EXPECT_TRUE(Hands().IsFull());
}

TEST_F(PoolTest, ARackIsStockedSlotBySlot) {
    Enter();
    const engine::Template roll("Roll", [](Object&) {});
    Object& rack = Object::Create("Rack", {200, 0, 0});
    // Ten apart with triggers of radius 1, so nothing passes between them until the carrier is
    // moved onto the rack.
    Object& carrier = Object::Create("Carrier", {210, 0, 0});
    engine::Build([&] {
        for (int slot = 0; slot < 2; ++slot) {
            // The slots are added before the pointer, so they are children 0 and 1, as the last
            // checks expect.
            rack.AddChild("Slot").Add<ItemFill>();
            carrier.AddChild("Roll").SetActive(false);
        }
        rack.Add<ItemReceiver>().flyingItem = rack.Add<ItemGiving>().flyingItem = roll;
        rack.Require<ItemReceiver>().receiverPointer = rack.AddChild("Pointer");
        carrier.Add<LoaderPoolReceiveItem>();
        carrier.tag = tags::kLoader;
        AddRoundTrigger(rack, 1);
        AddRoundTrigger(carrier, 1);
    });
    auto& arms = carrier.Require<LoaderPoolReceiveItem>();
    arms.ActivateToiletPaper(rack.Require<ItemGiving>());
    bot.Wait(0.2f);
    EXPECT_EQ(arms.RollAmount(), 1);
    EXPECT_THAT(StorageController::Instance()->itemFills, SizeIs(2));

    carrier.SetPosition(rack.Position());
    bot.Wait(0.2f);
    EXPECT_EQ(arms.RollAmount(), 0);
    EXPECT_TRUE(rack.Child(0).ActiveSelf());
    EXPECT_EQ(&StorageController::Instance()->GetItemToGo()->Self(), &rack.Child(1));
}

}  // namespace

}  // namespace pool
