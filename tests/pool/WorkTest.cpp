/*
 * Checks the pool's daily work: check-in at the desk, guests, the cleaner, the carriers, thieves
 * and fish. Tests enter with a record of what is owned, then force the rare case by writing to the
 * managers' public state, such as marking points as filled or things as dirty. The bot then lets
 * time pass until a condition holds or a fixed wait ends. Where a test sets several things, their
 * order decides what the staff or guests notice first.
 */
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "foundation/player/CameraFollow.h"
#include "pool/PoolTest.h"
#include "pool/carrying/Carriers.h"
#include "pool/cleaning/Cleaner.h"
#include "pool/facilities/ReceptionDeskManager.h"
#include "pool/guests/Guest.h"
#include "pool/guests/GuestSpawner.h"
#include "pool/thieves/FishPool.h"
#include "pool/thieves/ThiefSpawners.h"
#include "pool/thieves/Thieves.h"
#include "pool/tutorial/TutorialPool.h"

namespace pool {
namespace {

constexpr auto kTowel = HoldObjectEnum::Towel;
constexpr auto kStones = HoldObjectEnum::Sauna;

TEST_F(PoolTest, ACheckInKeepsItsProgressAndNeedsAnOpenPool) {
    Enter();
    const CoupleQueue& queue = GuestSpawner::Instance()->guestCouples;
    bot.WaitUntil("a couple waits", [&] { return !queue.empty() && queue.front()->CheckArrivedDeskWaitPoint(); });
    const auto head = queue.front();
    // Stepping aside after each turn at the desk is what splits the check-in into separate visits,
    // so that kept progress can be told from lost progress.
    const auto serve = [&](float seconds) {
        Player().Self().SetPosition(TutorialPool::Instance()->deskPlace->Position());
        bot.Wait(seconds);
        StepAside();
    };

    const Ref<Object> opened = PoolManager::Instance()->opened = Object::Create("Opened");
    opened->SetActive(false);
    // Four seconds would be more than enough in an open pool, so the unchanged head of the queue
    // shows that time at a closed desk does not count.
    serve(4);
    opened->SetActive(true);
    serve(2);
    EXPECT_EQ(queue.front(), head);
    // Progress adds up: 2 s were too few, and 1.1 s alone would be fewer still, but together they
    // make 3.1 s and the couple is let in.
    serve(1.1f);
    EXPECT_NE(queue.front(), head);
}

TEST_F(PoolTest, AGuestWithoutASwimPointGoesHomeAndThePartnerFollowsFromTheSaunaQueue) {
    Enter({{"ReceptionPoolUnlock", 1}});
    // The lanes are taken before a couple is awaited, so its swimmer finds none free and has to go
    // home.
    for (const auto& lane : PoolManager::Instance()->swimWaitPointController) lane->isFill = true;
    Shelf().Refill();
    const CoupleQueue& queue = GuestSpawner::Instance()->guestCouples;
    bot.WaitUntil("a couple comes", [&] { return !queue.empty(); });
    const auto couple = queue.front();

    // The reference turns false once the couple is destroyed, which makes it a test for having
    // left.
    bot.WaitUntil(
        "both have left", [&] { return !couple; }, 150);
    // The bather did use the bath, but the partner left from the sauna queue without using the
    // room, and must have given the waiting point back.
    EXPECT_TRUE(Bath(0).IsDirty());
    EXPECT_FALSE(Sauna(0).IsDirty());
    for (const auto& point : SaunaMananger::Instance()->waitPoints) EXPECT_FALSE(point->isFill);
}

TEST_F(PoolTest, AGuestLeavesAloneASplashThatHasGoneToAnother) {
    Enter();
    const CoupleQueue& queue = GuestSpawner::Instance()->guestCouples;
    bot.WaitUntil("a couple comes", [&] { return !queue.empty(); });
    queue.front()->swimmer->EnterWater();
    Object& splash = *engine::FindByName("WaterFX");
    // Switched off by hand, the splash can be taken by the bather while the swimmer has yet to
    // leave the water. The swimmer's leaving must then not switch it off under the new owner.
    splash.SetActive(false);
    queue.front()->bather->EnterWater();
    queue.front()->swimmer->LeaveWater();
    bot.Wait(1);
    EXPECT_TRUE(splash.ActiveSelf());
    EXPECT_LT(engine::FlatDistance(splash.Position(), queue.front()->bather->Position()), 0.2f);
}

TEST_F(PoolTest, ACleanerWithBothJobsFinishesOneAfterTheOtherAndThenRests) {
    Enter({{"CleanerPool", 1}});
    const auto cleaner = engine::Find<CleanController>();
    cleaner->isSeaSeat = cleaner->isMudBath = true;
    Bath(0).Dirty();
    // The step between the two lets the cleaner notice the bath before the sunbed is dirty, which
    // fixes the order of its jobs.
    bot.Step();
    Seat(0).Dirty();

    bot.WaitUntil("the bath is clean", [] { return !Bath(0).IsDirty(); });
    // Read at the moment the bath turns clean: the second job must not have been done alongside
    // the first.
    EXPECT_TRUE(Seat(0).IsDirty());
    bot.WaitUntil("the sunbed is clean", [] { return !Seat(0).IsDirty(); });
    bot.WaitUntil("it rests",
                  [&] { return engine::FlatDistance(cleaner->Position(), cleaner->waitPoint->Position()) < 0.2f; });
}

TEST_F(PoolTest, AReceiverTakesOnlyItsKindAndShowsAnEmptyHandedPlayerTheWay) {
    Enter();
    for (const HoldObjectEnum kind : {kTowel, kStones, kTowel}) {
        // Counted anew for each kind, so the wait ends with exactly one more item: two towels and
        // one load of stones in the end.
        const int held = Hands().HoldAmount();
        StandOn(Dispenser(kind));
        bot.WaitUntil("an item is taken", [&] { return Hands().HoldAmount() > held; });
    }
    StandOn(*Shelf().receiveEndingPointController);
    bot.Wait(5);
    EXPECT_EQ(Shelf().Remaining(), 2);
    EXPECT_EQ(Hands().CountOf(kStones), 1);

    // WaitUntil returns the seconds it waited. The player has already stood here for 5 s, and the
    // hint must come between 4.8 and 5.2 s later.
    EXPECT_NEAR(bot.WaitUntil("the hint comes", [] { return Player().IsStopped(); }), 5, 0.2);
    bot.WaitUntil("it is over", [] { return !Player().IsStopped(); });
    EXPECT_EQ(foundation::CameraFollow::Instance()->camTarget.Get(), &Player().Self());
}

TEST_F(PoolTest, ATowelCarrierBinsItsOwnSurplusAndDeliversAPartLoad) {
    Enter({{"LoaderUnlock0", 1}});
    // The player is loaded first so that the full hands can later prove that the towel thrown away
    // was the carrier's own.
    StandOn(Dispenser(kTowel));
    bot.WaitUntil("the player is loaded", [] { return Hands().IsFull(); });
    StepAside();
    const auto load = FindPart<PlayerHold>(*bot.See<LoaderPoolController>());
    bot.WaitUntil("the carrier is loaded", [&] { return load->IsFull(); });

    // A full shelf has no room for the carrier's load, which turns it into surplus.
    Shelf().towelAmountRemaining = Shelf().Capacity();
    bot.WaitUntil("it throws one away", [&] { return !load->IsFull(); });
    EXPECT_TRUE(Hands().IsFull());
    // Read as soon as the load is no longer full. The shelf is emptied right after, so what is
    // left must be delivered, not thrown away, and the final count must match it exactly.
    const int left = load->HoldAmount();
    Shelf().towelAmountRemaining = 0;
    bot.WaitUntil("its arms are empty", [&] { return load->HoldAmount() == 0; });
    EXPECT_EQ(Shelf().Remaining(), left);
}

TEST_F(PoolTest, ASaunaCarrierServesOneDirtyRoomAfterAnother) {
    Enter({{"LoaderUnlock1", 1}, {"SaunaUnlock1", 1}});
    const auto load = FindPart<PlayerHold>(*bot.See<LoaderSaunaController>());
    // With no dirty room there is no reason to fetch stones, so the carrier must still be
    // empty-handed after 10 s.
    bot.Wait(10);
    EXPECT_EQ(load->HoldAmount(), 0);
    Sauna(1).Dirty();
    Sauna(0).Dirty();
    bot.WaitUntil(
        "both are ready", [] { return Sauna(0).IsAvailable() && Sauna(1).IsAvailable(); }, 60);
}

TEST_F(PoolTest, AThiefMarkedByTheTutorialLeavesWhenCaughtAfterIt) {
    Enter();
    SneakerSpawner::Instance()->SpawnThief();
    const auto thief = SneakerSpawner::Instance()->sneakerList.front();
    // The thief must be in place before the lesson starts, since the lesson is to take hold of a
    // thief who is already peeping.
    bot.WaitUntil(
        "it peeps", [&] { return thief->ReachedDestination(); }, 60);
    const auto tutorial = TutorialPool::Instance();
    tutorial->Start(tutorial->AttackThief());

    StandOn(*thief);
    bot.WaitUntil(
        "it is gone", [&] { return !thief; }, 60);
    EXPECT_EQ(Game().Gems(), 1);
    EXPECT_FALSE(tutorial->Goal());
    // The first sneaking point is free again, so the caught thief has not kept it.
    EXPECT_TRUE(FirstFree(MudBathManager::Instance()->pointsToSneak) ==
                MudBathManager::Instance()->pointsToSneak.front());
}

TEST_F(PoolTest, ThePutAwayLessonEmptiesTheHandsAtOnce) {
    Enter();
    StandOn(Dispenser(kStones));
    bot.WaitUntil("the player is loaded", [] { return Hands().IsFull(); });
    const auto tutorial = TutorialPool::Instance();
    tutorial->Start(tutorial->PutAwaySauna());
    StandOn(*bot.See<TrashBin>());
    // Full hands must be empty within 0.2 s, so the items cannot go at a leisurely pace one by
    // one.
    bot.Wait(0.2f);
    EXPECT_EQ(Hands().HoldAmount(), 0);
    EXPECT_FALSE(tutorial->Goal());
}

TEST_F(PoolTest, AFishWaitsWhileNoPointIsFree) {
    Enter();
    for (const auto& point : FishPoolManager::Instance()->fishPoints) point->isFill = true;
    const auto fish = bot.See<FishController>();
    // Gives a swim already begun time to end. Only then is the position taken, and it must be
    // exactly equal a second later.
    bot.Wait(20);
    const Vec3 resting = fish->Position();
    bot.Wait(1);
    EXPECT_EQ(fish->Position(), resting);
}

}  // namespace

}  // namespace pool
