/*
 * Checks what happens over time: coroutines, delayed calls, tweens, input within a frame, and
 * calendar arithmetic. Actor supplies the routines and records their progress in `trace`, so a
 * test can step the engine an exact number of frames and compare the text. Step counts frames and
 * Run counts seconds; the expected values rest on 60 frames to the second.
 */
#include "engine/platform/Input.h"
#include "engine/timing/DateTime.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Waiting = EngineTest;

class Actor : public Component {
public:
    std::string trace;
    bool go = false;

    // `mark` is taken by value, so the coroutine frame holds its own copy across the wait.
    Routine Errand(std::string mark) {
        trace += mark;
        co_await Seconds(0.5f);
        trace += mark;
    }
    Routine Day() {
        co_await Errand("a");
        co_await Until([this] { return go; });
        co_await RealSeconds(0.5f);
        trace += "z";
    }
    Routine Vanish(bool forGood) {
        co_await NextFrame();
        // Neither call stops the routine on the spot. It runs on to its next wait, which is why
        // "on" is still recorded, and is not resumed from there.
        forGood ? Self().Destroy() : Self().SetActive(false);
        trace += "on";
        co_await NextFrame();
        ADD_FAILURE() << "resumed after its object was gone";
    }
    Routine Stumble() {
        co_await NextFrame();
        throw std::runtime_error("stumbled");
    }
    Routine Follow() {
        // The exception passes through this co_await and ends the outer routine as well, yet it is
        // reported as one error.
        co_await Stumble();
        trace += "unreached";
    }
};

TEST_F(Waiting, RoutinesNestAndWaitInScaledOrRealTime) {
    Actor& actor = Make<Actor>();
    actor.Start(actor.Day());
    // 29 frames are about 0.483 s, just short of the 0.5 s wait; the next step completes it.
    Step(29);
    EXPECT_EQ(actor.trace, "a");
    Step();
    EXPECT_EQ(actor.trace, "aa");
    Time::SetScale(0);
    Run(1);
    actor.go = true;
    // One step to notice `go`, then 30 for half a second of real time, which passes although the
    // time scale is 0.
    Step(31);
    EXPECT_EQ(actor.trace, "aaz");
}

TEST_F(Waiting, RoutinesEndWithTheirObjectsActivityOrAFault) {
    Actor& blinking = Make<Actor>();
    const RoutineHandle day = blinking.Start(blinking.Day());
    blinking.Self().SetActive(false);
    // Activating the object again does not bring its routine back; the trace stays at "a".
    blinking.Self().SetActive(true);
    EXPECT_FALSE(day.IsRunning());

    Actor& hiding = Make<Actor>();
    hiding.Start(hiding.Vanish(false));
    const Ref<Actor> dying = Make<Actor>();
    dying->Start(dying->Vanish(true));
    Actor& following = Make<Actor>();
    following.Start(following.Follow());
    Run(1);
    EXPECT_EQ(blinking.trace, "a");
    EXPECT_EQ(hiding.trace, "on");
    EXPECT_FALSE(dying);
    EXPECT_EQ(following.trace, "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("stumbled")));
}

TEST_F(Waiting, RepeatingCallsKeepTheirBeatWhileInactiveUntilCancelledByName) {
    Actor& actor = Make<Actor>();
    int ticks = 0;
    actor.InvokeRepeating("Tick", 0, 0.05f, [&] { ++ticks; });
    // Falls between the ticks due at 60.00 and 60.05. Ticks from 0 to 60.00 every 0.05 s make 60 /
    // 0.05 + 1 = 1201.
    actor.Invoke("Stop", 60.02f, [&] { actor.CancelInvoke("Tick"); });
    actor.Self().SetActive(false);
    EXPECT_EQ(ticks, 0);
    Run(61);
    EXPECT_EQ(ticks, 1201);
    EXPECT_FALSE(actor.IsInvoking("Tick"));
}

TEST_F(Waiting, SequencePartsStartFromWhereTheLastOneEnded) {
    Actor& actor = Make<Actor>();
    Object& box = actor.Self();
    actor.Play(tween::Move(box, {4, 0, 0}, 1)
                   .Then([&] { actor.trace += "half "; })
                   .Then(tween::Move(box, {4, 2, 0}, 1).WithEase(Ease::Linear))
                   .With(tween::Scale(box, 3, 0.5f))
                   .OnComplete([&] { actor.trace += "done"; }));
    Run(0.5f);
    // Halfway through its time the move has covered three quarters of the way, 3 of 4, because the
    // default ease starts fast and slows down. The later linear move is at exactly half, 1 of 2.
    EXPECT_THAT(box.Position(), IsAt({3, 0, 0}));
    Run(1);
    EXPECT_THAT(box.Position(), IsAt({4, 1, 0}));
    EXPECT_THAT(box.LocalScale(), IsAt({3, 3, 3}));
    Run(0.5f);
    EXPECT_EQ(actor.trace, "half done");
}

TEST_F(Waiting, TweensLoopFollowPathsAndDieQuietly) {
    Actor& actor = Make<Actor>();
    Object& yoyo = Object::Create("yoyo");
    Object& walker = Object::Create("walker");
    Object& doomed = Object::Create("doomed");
    const auto complain = [] { ADD_FAILURE() << "completed"; };
    // One way takes 0.5 s, so the scale is back at 1 after 2 s and at 2 after 2.5 s. The kill
    // leaves it there and does not count as completion.
    const TweenHandle pulse = actor.Play(tween::Scale(yoyo, 2, 0.5f).Loops(kForever, Loop::Yoyo).OnComplete(complain));
    actor.Play(tween::Path(walker, {{1, 0, 0}, {1, 0, 5}}, 2));
    actor.Play(tween::Move(doomed, kUp, 1).OnUpdate([&] { doomed.Destroy(); }).OnComplete(complain));
    Run(2);
    EXPECT_THAT(yoyo.LocalScale(), IsAt({1, 1, 1}));
    EXPECT_THAT(walker.Position(), IsAt({1, 0, 5}));
    Run(0.5f);
    tween::Kill(yoyo);
    Run(0.2f);
    EXPECT_FALSE(pulse.IsPlaying());
    EXPECT_THAT(yoyo.LocalScale(), IsAt({2, 2, 2}));
}

TEST_F(Waiting, ATapWithinOneFrameIsSeenAsAPressAndThenARelease) {
    Input::Get().Push({InputEvent::Kind::Press, {10, 10}});
    Input::Get().Push({InputEvent::Kind::Release, {12, 10}});
    // Must wait behind the release: the second step still reports the release point, not this one.
    Input::Get().Push({InputEvent::Kind::Move, {90, 90}});
    Step();
    EXPECT_TRUE(Input::PointerPressed() && Input::PointerHeld());
    Step();
    EXPECT_TRUE(Input::PointerReleased() && !Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), Vec2(12, 10));
}

TEST(Calendar, CrossesMonthsAndRejectsMomentsThatDoNotExist) {
    const DateTime eve{2024, 2, 28, 23, 59, 30};
    // 2024 is a leap year: one day on is 29 February 23:59:30, and 45 seconds more cross into
    // March.
    EXPECT_EQ(eve.AddDays(1).AddSeconds(45).Format("dd/MM/yyyy HH:mm:ss"), "01/03/2024 00:00:15");
    // Days are counted by date, so 45 seconds across midnight make one.
    EXPECT_EQ(eve.AddSeconds(45).DaysSince(eve), 1);
    EXPECT_EQ(DateTime::Parse(eve.Format()), eve);
    for (const char* text :
         {"", "2023-02-29 00:00:00", "2024-02-28 24:00:00", "2024/02/28 10:00:00", "20x4-02-28 10:00:00"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace engine
