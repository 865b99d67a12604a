/*
 * Follows guests and staff through a service: queueing, seating, eating, the toilets, cleaning and
 * carrying orders. The fixture's helpers bring table 0 to a known stage, and the tests build on
 * that by stopping an agent, breaking a toilet or finishing orders behind a server's back. They
 * then check that places are released and that nobody stays stuck on work that is no longer there.
 * Much of it waits on conditions, because walking times vary with the route.
 */
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "restaurant/RestaurantTest.h"
#include "restaurant/dining/CleanIndicator.h"
#include "restaurant/guests/Customer.h"
#include "restaurant/guests/Muiltiple.h"
#include "restaurant/staff/BarmanCtrl.h"
#include "restaurant/staff/CleanerCtrl.h"
#include "restaurant/staff/WaiterCtrl.h"
#include "restaurant/tutorial/Tutorial.h"

namespace restaurant {

namespace {

using Errand = Server::Errand;

class ServiceTest : public RestaurantTest {
protected:
    void WaitForOrder(int table = 0) {
        Until("the couple has ordered", [&] { return Table(table).menuOrderCtrl->IsRunning(); });
        // The order can open while the second guest is still on the way, so arrival is awaited
        // separately.
        Until("both sit", [&] { return Table(table).Customers().back()->agent->Arrived(); });
    }

    void MakeDirty() {
        WaitForOrder();
        // The food is served without staff, which is possible only once WaitForOrder has seen the
        // order open.
        Complete(*Table().menuOrderCtrl);
        Until("they have eaten", [] { return Table().IsDirty(); });
    }
};

TEST_F(ServiceTest, MenComeAloneForEachBarSeatAndHalfACoupleIsNeverSeated) {
    Enter();
    const SpawnCustomer& spawner = *Lobby().spawnCustomer;
    Until("the queue is full", [&] { return spawner.Customers().size() == spawner.cues.size(); });
    const std::size_t stools = Bar().seats.size();
    ASSERT_LT(stools, spawner.cues.size()) << "a couple comes after the men";
    // As many men as there are stools come first, and couples follow: with three stools, places 0
    // to 2 would be men and place 3 the first couple.
    for (std::size_t i = 0; i < spawner.cues.size(); ++i) EXPECT_EQ(spawner.Customers()[i]->IsAlone(), i < stools) << i;

    const Ref<Muiltiple> couple = spawner.Customers().at(stools);
    engine::NavAgent& straggler = *couple->customers[1]->agent;
    // Keeps the old speed and holds one partner back, so that only half of the couple can reach
    // the desk.
    const float speed = std::exchange(straggler.speed, 0.0f);
    StandAt(*Tutorial::Instance()->deskPlace);
    // Long enough for the men to be seated. The couple moves up to the front but stays there,
    // while the queue behind it fills again.
    bot.Wait(40);
    EXPECT_EQ(spawner.Customers().front(), couple);
    EXPECT_EQ(spawner.Customers().size(), spawner.cues.size());

    straggler.speed = speed;
    Until("they are seated", [] { return Table().IsFill(); });
    EXPECT_EQ(Table().Customers().size(), 2u);
}

TEST_F(ServiceTest, APartyIsGoneOnlyWhenBothHaveLeftAndFreesItsPlaces) {
    Enter([](RestaurantJson& record) {
        HireReceptionist(record);
        record.toiletZoneJson.toiletAreaJsons.at(0).isUnlock = 1;
    });
    MakeDirty();
    const Ref<Muiltiple> party = Table().Customers().front()->muiltiple;
    const Ref<Customer> man = party->customers[0];
    const Ref<Customer> woman = party->customers[1];
    // The sofa place is reserved as soon as they get up, before she has reached it.
    EXPECT_TRUE(Toilets().seatsSofaPoint.at(0)->isFill);

    // She gives up on her way to the sofa, and is at the exit when he comes for her.
    const float speed = std::exchange(man->agent->speed, 0.0f);
    woman->GoToExitPoint();
    // Checked without a step in between: the call itself must free the place, not her arrival at
    // the exit.
    EXPECT_FALSE(Toilets().seatsSofaPoint.at(0)->isFill);
    Until("she is at the exit", [&] { return woman->agent->Arrived(); });
    bot.Step(2);
    // She never got to sit down, so arriving must not leave her in the sitting pose.
    EXPECT_FALSE(woman->anim->GetBool("isSitting"));

    man->agent->speed = speed;
    Until("he is at the exit too", [&] { return man->IsExit() && man->agent->RemainingDistance() < 0.3f; });
    // She has been at the exit for a while, but the party as a whole goes only after he has come
    // too.
    Until("they are gone", [&] { return !party; });
    EXPECT_FALSE(Toilets().seatToilets.at(0)->isFill);
}

TEST_F(ServiceTest, AManWaitsForABrokenToiletUntilItIsRepaired) {
    Enter([](RestaurantJson& record) {
        HireReceptionist(record);
        record.toiletZoneJson.toiletAreaJsons.at(0).isUnlock = 1;
    });
    // Emptied before anyone gets up from the table, so the man finds no working toilet and has to
    // queue.
    for (const auto& seat : Toilets().seatToilets) seat->SetPeeAmount(0);
    MakeDirty();
    bot.Wait(20);
    ASSERT_TRUE(Toilets().waitPoints.at(0)->isFill);

    const SeatToilet& seat = *Toilets().seatToilets.back();
    Toilets().RepairToilet(*seat.breakToilet);
    // No step follows the repair, so the same call must hand the toilet to the waiting man and
    // release his waiting point.
    EXPECT_TRUE(seat.isFill);
    EXPECT_FALSE(Toilets().waitPoints.at(0)->isFill);
    Until("he has paid", [] { return Toilets().moneyCollector->SumCash() > 0; });
}

TEST_F(ServiceTest, ACleanerTakesOverThePlayersCountdown) {
    Enter(HireReceptionist);
    MakeDirty();
    const auto& marker = Table().cleanIndicator->Require<CleanIndicator>();
    StandAt(marker.Self());
    // Starts the player's countdown but leaves it unfinished, so there is a phase to keep.
    bot.Wait(0.4f);
    StandAt(*Tutorial::Instance()->deskPlace);
    const float phase = marker.cleanTimerAnim->Phase();
    bot.Wait(5);
    EXPECT_GT(phase, 0);
    EXPECT_EQ(marker.cleanTimerAnim->Phase(), phase) << "it pauses";

    CleanerCtrl& cleaner = *Dining().cleanerCtrls.at(0);
    cleaner.buyPoint->Unlock();
    // The cleaner has to be registered before the player returns, or the player could resume the
    // countdown first.
    Until("the cleaner is at it", [&] { return static_cast<bool>(marker.Cleaner()); });
    StandAt(marker.Self());
    // The player stands there too, but must not push the cleaner out of the job.
    EXPECT_EQ(&marker.Cleaner()->Self(), &cleaner.Self());
    Until("the cleaner is back", [&] { return cleaner.IsIdle(); });
    EXPECT_FALSE(Table().IsDirty());
}

TEST_F(ServiceTest, AServerForestalledAtAnyErrandGoesOnToTheNextOrder) {
    Enter(playtest::OwnEverything);
    const auto completeAll = [] {
        for (const auto& order : engine::FindAll<MenuOrderCtrl>()) Complete(*order);
    };
    const Refs<Server> staff{Bar().barmanCtrls.at(0), Dining().waiterCtrls.at(0)};
    for (const auto& server : staff) {
        for (const Errand errand :
             {Errand::TakeBoomgBeer, Errand::FillBoomgBeer, Errand::GoToTakeFood, Errand::TakeFood, Errand::SendFood}) {
            SCOPED_TRACE(fmt::format("{} at errand {}", server->Self().name, static_cast<int>(errand)));
            const bool needsDryTower = errand == Errand::TakeBoomgBeer || errand == Errand::FillBoomgBeer;
            playtest::Worker(bot).WaitUntil("the errand is under way", [&] {
                // The condition also sets the scene each time it is asked. Others could fill the
                // tower again during the wait, and a toilet that runs out would break, so both are
                // put right until the errand comes up.
                if (needsDryTower) Tower().Self().SetActive(false);
                for (const auto& seat : Toilets().seatToilets) seat->SetPeeAmount(5);
                return server->Doing() == errand;
            });
            // With no order left open, the errand has lost its purpose, and the server must drop
            // it within a single step.
            completeAll();
            bot.Step();
            EXPECT_NE(server->Doing(), errand);
            // Anything still carried is cleared before the next round, so each errand starts from
            // empty hands.
            playtest::Worker(bot).WaitUntil("its hands are empty", [&] { return !server->staffHold->IsHolding(); });
        }
    }
}

TEST_F(ServiceTest, TwoWaitersShareATrashCircle) {
    Enter(playtest::OwnEverything);
    const auto& waiters = Dining().waiterCtrls;
    for (const auto& waiter : waiters) {
        waiter->Self().SetPosition(waiter->posThrow->Position());
        for (int i = 0; i < 3; ++i) waiter->staffHold->holdCtrl->Spawn("Beef", false);
        // Keeps the waiter on the spot, since walking off would take it away from the circle
        // before its three dishes are thrown.
        waiter->agent->Stop();
        waiter->staffHold->isThrow = true;
    }
    bot.Wait(1.2f);
    // Both must be done within the same 1.2 s, so neither may have to wait for the other to
    // finish.
    for (const auto& waiter : waiters) EXPECT_FALSE(waiter->staffHold->IsHolding());
}

}  // namespace

}  // namespace restaurant
