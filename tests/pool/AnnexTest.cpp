#include "engine/physics/Collider.h"
#include "foundation/core/Tags.h"
#include "pool/PoolTest.h"
#include "pool/annex/Catering.h"
#include "pool/annex/RoomController.h"
#include "pool/carrying/ItemKit.h"
#include "pool/cleaning/Indicator.h"

namespace pool {
namespace {

using testing::SizeIs;

TEST_F(PoolTest, ARoomIsOfferedOnlyWhileOpenCleanAndEmpty) {
    Enter({{"Zone1", 1}, {"Zone1Room2", 1}});
    RoomsManager& rooms = *RoomsManager::Instance();
    const auto room = rooms.roomControllers.at(1);
    EXPECT_EQ(rooms.GetAvailableRoom(), room);

    room->RoomDirty();
    EXPECT_FALSE(rooms.GetAvailableRoom());
    EXPECT_EQ(rooms.GetDirtyRoom(), room);
    for (const auto& spot : room->indicators) spot->SetDirty(false);
    room->RoomClean(nullptr);
    EXPECT_EQ(rooms.GetAvailableRoom(), room);
    EXPECT_FALSE(rooms.GetDirtyRoom());
}

TEST_F(PoolTest, AVendingMachineServesOnlyWithSodaInAnOpenRoom) {
    Enter({{"Zone1", 1}});
    EXPECT_FALSE(VendingMachineManager::Instance()->GetVendingMachineAvailable());
    Enter({{"Zone1Soda", 1}});
    const auto machine = VendingMachineManager::Instance()->GetVendingMachineAvailable();
    ASSERT_TRUE(machine);
    machine->SetSodaAmount(0);
    EXPECT_NE(VendingMachineManager::Instance()->GetVendingMachineAvailable(), machine);
}

TEST_F(PoolTest, AReceiverWithoutAFacilityTakesNothing) {
    Enter();
    StandOn(Dispenser(HoldObjectEnum::Towel));
    Object& stray = Object::Create("Stray", Player().Position());
    AddRoundTrigger(stray, 1);
    stray.Add<ReceiveEndingPointController>(HoldObjectEnum::Towel).SetFilled(false);
    bot.Wait(4);
    EXPECT_TRUE(Hands().IsFull());
}

TEST_F(PoolTest, ARackIsStockedSlotBySlot) {
    Enter();
    const engine::Template roll("Roll", [](Object&) {});
    Object& rack = Object::Create("Rack", {200, 0, 0});
    Object& carrier = Object::Create("Carrier", {210, 0, 0});
    engine::Build([&] {
        for (int slot = 0; slot < 2; ++slot) {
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
