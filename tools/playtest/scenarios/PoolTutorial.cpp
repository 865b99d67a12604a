/*
 * Plays the first visit to the spa as a new player who goes where the marker and the advice say,
 * and checks the stages of the couple's stay. Obey is the common step: it returns once the
 * tutorial's goal has moved on, so its calls must come in the tutorial's own order. Play breaks
 * the tutorial off after the first check-in, starts it again and sees it through. Meanwhile hooks
 * on bot.aroundStep watch the advice, the signs and the couple. A last launch after a kill checks
 * that the tutorial stays finished.
 */
#include <cmath>

#include "content/art/pool/Spa.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/timing/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "foundation/guidance/DestinationArrowCtrl.h"
#include "foundation/player/Avatar.h"
#include "playtest/AdviceWatch.h"
#include "playtest/Controls.h"
#include "playtest/Legs.h"
#include "playtest/Registry.h"
#include "playtest/SpaKeeper.h"
#include "playtest/Walk.h"
#include "pool/carrying/Dispenser.h"
#include "pool/cash/Pile.h"
#include "pool/cleaning/Pipes.h"
#include "pool/facilities/ChangingRooms.h"
#include "pool/facilities/MudBaths.h"
#include "pool/facilities/PoolManager.h"
#include "pool/facilities/Saunas.h"
#include "pool/facilities/SeaSeat.h"
#include "pool/guests/Guest.h"
#include "pool/guests/GuestSpawner.h"
#include "pool/state/GameManager.h"
#include "pool/tutorial/TutorialPool.h"

namespace playtest {
namespace {

using namespace pool;

// The comparison is exact, so a value part-way between two poses counts as neither.
bool Is(const Guest& guest, const char* blend, float value) { return guest.animator->GetFloat(blend) == value; }

/// Waits for the marker and the advice of the next step, and walks where they say.
void Obey(Bot& bot, const Object& place, std::string_view word) {
    // The marker must be within 0.1 of the place on the floor and not yet done, so one left over
    // from the step before doesn't pass.
    bot.WaitUntil(
        "a marker shows " + place.Path(),
        [&] {
            const auto* marker = engine::Find<foundation::DestinationArrowCtrl>();
            return marker && !marker->IsDone() && engine::FlatDistance(marker->Position(), place.Position()) < 0.1f;
        },
        60);
    const std::string advice = ReadText(bot, "Advice");
    bot.Expect(advice.find(word) != std::string::npos, fmt::format("\"{}\" speaks of the {}", advice, word));
    bot.Wait(0.7f);
    bot.Milestone(word);

    const auto tutorial = TutorialPool::Instance();
    // A step is over when the goal is no longer this very object, which also holds when there is
    // no goal at all. Callers must therefore pass the object that the tutorial itself points at,
    // not another one at the same spot.
    const auto isDone = [&] { return tutorial->Goal().Get() != &place; };
    // The goal is dereferenced only after isDone has said no, which means that it is still the
    // given place and not null. The step may end during the first walk, and then the second is
    // left out.
    if (!isDone()) WalkLeg(bot, *tutorial->Goal(), {.isOver = isDone});
    if (!isDone()) WalkTo(bot, *tutorial->Goal(), {.until = isDone});
    bot.WaitUntil(fmt::format("the step about the {} is done", word), isDone);
}

// The result of the search is dereferenced unchecked, so the scene must have a dispenser of the
// kind asked for.
Object& Dispenser(HoldObjectEnum kind) {
    const auto dispensers = engine::FindAll<ReceiveStartingPointController>();
    return FirstThat(dispensers, [kind](const auto& each) { return each.kind == kind; })->Self();
}

/// Every point of the rim of something that far across is on the screen.
bool ShowsWhole(const Object& thing, float radius) {
    const engine::Vec2 size = engine::Input::ScreenSize();
    // Tests eight points, an eighth of a turn (0.785398 radians) apart. For i = 2 the turn is
    // 1.5708, which gives the point a radius away along z.
    for (int i = 0; i < 8; ++i) {
        const float turn = float(i) * 0.785398f;
        const engine::Vec3 pixel = engine::Camera::Main()->WorldToScreen(
            thing.Position() + engine::Vec3(radius * std::cos(turn), 0, radius * std::sin(turn)));
        // The depth is tested as well, because a point behind the camera can still come out with x
        // and y inside the window.
        if (pixel.z <= 0 || pixel.x < 0 || pixel.y < 0 || pixel.x > size.x || pixel.y > size.y) return false;
    }
    return true;
}

/// Every sign that hangs in the air, a wish or a dial, and shows at all, shows whole between the window's sides.
void ExpectSignsWhole(Bot& bot) {
    const engine::Camera* lens = engine::Camera::Main();
    // There may be no camera, since this also runs in steps taken while a scene loads.
    if (!lens) return;
    const float width = engine::Input::ScreenSize().x;
    for (const auto& canvas : engine::FindAll<engine::Canvas>()) {
        const Object* sign = canvas->Self().FindChild("Bubble");
        if (!sign) sign = canvas->Self().FindChild("Dial");
        // Other canvases don't turn to the camera, and a hidden sign has nothing to cut off.
        if (canvas->space != engine::Canvas::Space::Facing || !sign || !sign->ActiveInHierarchy()) continue;
        const engine::Vec3 right = canvas->Axes(glm::inverse(lens->WorldToEye())).first;
        const float half = sign->Require<engine::Rect>().Size().x / 2;
        // Both ends of the sign are projected along the canvas's own right axis. Which of them
        // lands further left isn't taken for granted, hence the min and max below.
        const float one = lens->WorldToScreen(canvas->Self().Position() + right * half).x;
        const float other = lens->WorldToScreen(canvas->Self().Position() - right * half).x;
        // A sign wholly outside the window is no fault; only one cut by a side is. In a window 540
        // wide, ends at -90 and -10 are skipped, -30 and 50 fail, and 10 and 90 pass.
        if (std::max(one, other) < 0 || std::min(one, other) > width) continue;
        bot.Expect(std::min(one, other) >= 0 && std::max(one, other) <= width,
                   fmt::format("the sign {} shows whole, from {:.0f} to {:.0f} px", canvas->Self().Path(),
                               std::min(one, other), std::max(one, other)));
    }
}

/// A new game has the pool and the mud garden closed, and nobody gets past the desk, until the tutorial opens them.
void OpenTheSpa(Bot& bot) {
    const auto pool = PoolManager::Instance();
    const auto garden = MudBathManager::Instance();
    const auto desk = RCCManager::Instance();
    // Checked before the wait for the loading screen, because the pool later opens without any
    // action by the bot, and the closed state would be missed.
    bot.Expect(!pool->IsUnlocked() && !desk->GetAvailableWaitPoint() && !garden->GetAvailableWaitPoint(),
               "the pool and the mud garden are closed, and the desk has nowhere to send guests");
    WaitUntilHidden(bot, "Loading");
    bot.Milestone("the spa is closed");
    bot.WaitUntil("the pool opens", [&] { return pool->IsUnlocked(); });
    bot.Wait(0.6f);
    bot.Milestone("the pool opens");
    bot.WaitUntil("the camera goes to the mud garden",
                  [&] { return ReadText(bot, "Advice").find("mud garden") != std::string::npos; });
    bot.Wait(0.5f);
    bot.Expect(!garden->GetAvailableWaitPoint(), "the mud garden is still closed");
    // The garden is shown while still closed, so the view has to be right within 2 seconds, before
    // the wait for the opening begins.
    bot.WaitUntil(
        "the camera shows the bath that the garden opens with",
        [&] { return ShowsWhole(garden->mudBath.front()->Self(), content::resort::kTubRadius); }, 2);
    bot.Milestone("the mud garden is closed");
    bot.WaitUntil("the mud garden opens", [&] { return garden->GetAvailableWaitPoint() != nullptr; });
    bot.Wait(0.6f);
    bot.Milestone("the mud garden opens");
    bot.Expect(desk->GetAvailableWaitPoint() != nullptr, "the desk can send guests on");
    // Both flags at 1 add up to 2; with one of them missing the sum would be 1.
    bot.ExpectEqual(engine::Prefs::GetInt("PoolUnlock") + engine::Prefs::GetInt("MudBathUnlock"), 2,
                    "the stored flags");
}

Ref<GuestCouple> Welcome(Bot& bot, bool isNew) {
    bot.LaunchInto("Pool");
    bot.Wait(0.8f);
    bot.Milestone("loading");
    // Only a new game goes through the opening. On the second launch the pool must be open
    // already, though the tutorial itself starts over.
    isNew ? OpenTheSpa(bot) : bot.Expect(PoolManager::Instance()->IsUnlocked(), "the pool stays open");
    WaitUntilHidden(bot, "Loading");
    bot.ExpectEqual(ReadText(bot, "UITop/Cash"), "0", "the cash at the start");
    if (isNew) bot.ExpectEqual(ReadText(bot, "UITop/Stars"), "0/1", "the star bar before the first star");
    bot.Expect(!IsShown("Map") && !IsShown("Compass") && !IsShown("Login"), "the buttons wait for the tutorial");

    const CoupleQueue& queue = GuestSpawner::Instance()->guestCouples;
    bot.WaitUntil("a couple arrives", [&] { return !queue.empty(); });
    // Kept before the check-in, because the queue is empty afterwards and the couple could no
    // longer be found there. The callers follow this one couple to the end.
    const auto couple = queue.front();
    Obey(bot, *TutorialPool::Instance()->deskPlace, "desk");
    bot.Expect(queue.empty() && foundation::Avatar::Current()->IsStopped(), "the player watches the one couple");
    return couple;
}

void Sunbathing(Bot& bot, GuestCouple& couple) {
    bot.WaitUntil("the couple changes", [&] { return Is(*couple.bather, "IdleBlend", Guest::Idle::kChanging); });
    bot.Wait(1);
    bot.Milestone("changing");

    const auto pool = PoolManager::Instance();
    SeaSeat& seat = *pool->seats.front();
    Obey(bot, seat.indicator->Self(), "sunbed");
    // A clean sunbed alone isn't enough: the couple gets its seat only after the towel steps that
    // follow.
    bot.Expect(!seat.IsDirty() && !couple.HasSeaSeat(), "the couple waits for a towel, though the sunbed is clean");
    Obey(bot, Dispenser(HoldObjectEnum::Towel), "towel");
    Obey(bot, pool->towelShelf->receiveEndingPointController->Self(), "shelf");

    bot.WaitUntil("the couple lies down", [&] { return Is(*couple.bather, "IdleBlend", Guest::Idle::kLying); });
    // The clock starts when the couple is first seen lying, so the 2 seconds of waiting below are
    // part of the 10. If it lies down at 40, the sunbed must turn dirty between 49.95 and 50.05.
    const double start = bot.Seconds();
    bot.ExpectEqual(pool->towelShelf->Remaining(), 0, "the towels left");
    bot.Wait(2);
    bot.Milestone("sunbathing");
    bot.WaitUntil("the sunbed is dirty", [&] { return seat.IsDirty(); });
    bot.ExpectNear(bot.Seconds() - start, 10, 0.05, "the time on the sunbed");
}

void MudAndSauna(Bot& bot) {
    const auto& pipes = bot.See<PipelineManager>()->listPipes;
    MudBath& bath = *MudBathManager::Instance()->mudBath.front();
    SaunaRoomController& sauna = *SaunaMananger::Instance()->roomControllers.front();

    bot.WaitUntil(
        "a pipe leaks", [&] { return pipes.at(0)->IsDirty(); }, 60);
    // One more step gives an alarm the chance to appear, so that its absence means something.
    bot.Step();
    bot.Expect(!IsShown("BrokenPipe"), "the tutorial points at the leak, with no alarm besides");
    Obey(bot, pipes.at(0)->indicator->Self(), "pipe");
    Obey(bot, bath.indicator->Self(), "mud bath");
    // The sauna must still be free here, as the second leak and the stones are dealt with before
    // the couple's turn in it.
    bot.Expect(!bath.IsDirty() && sauna.IsAvailable(), "the bath is clean, and the sauna still empty");
    // The advice says that this leak keeps the saunas cold.
    const auto nearer = [&](const auto& pipe, const auto& place, const auto& than) {
        // Compares distances on the floor from the pipe to two places, and is true when the first
        // place is the closer.
        return engine::FlatDistance(pipe->Position(), place.Position()) <
               engine::FlatDistance(pipe->Position(), than.Position());
    };
    bot.Expect(nearer(pipes.at(1), sauna, bath), "the second leak by the saunas");
    Obey(bot, pipes.at(1)->indicator->Self(), "leak");
    Obey(bot, Dispenser(HoldObjectEnum::Sauna), "stones");
    Obey(bot, sauna.receiveEndingPointController->Self(), "sauna");
    bot.Expect(!sauna.IsDirty(), "the sauna is ready again");
}

void Play(Bot& bot) {
    // The subject is looked up at each call, and the list is empty while there is no tutorial or
    // it has no subject, as between two launches.
    AdviceWatch advice(bot, [] {
        const auto tutorial = engine::Find<TutorialPool>();
        return tutorial && tutorial->Subject() ? std::vector<Ref<Object>>{tutorial->Subject()}
                                               : std::vector<Ref<Object>>{};
    });
    // The advice's watch puts the steps back as they were when it ends.
    bot.aroundStep = [&bot, watched = bot.aroundStep](const auto& step) {
        watched(step);
        if (engine::Time::Frame() % 10 == 0) ExpectSignsWhole(bot);
    };
    // An interrupted tutorial starts over, with the spa open.
    Welcome(bot, true);
    bot.Quit();
    const Ref<GuestCouple> couple = Welcome(bot, false);

    bool hasSwum = false;
    bool hasSplashed = false;
    bool haveSweated = false;
    const auto watchingAdvice = bot.aroundStep;
    // These states come and go while the bot is busy elsewhere, so each step looks for them and a
    // flag once set stays set. The sauna counts only if both guests sweat in the same step, and a
    // splash only while the swimmer swims.
    bot.aroundStep = [&](const auto& step) {
        watchingAdvice(step);
        // The couple can be gone while the hook is still in place.
        if (!couple) return;
        const bool swims = Is(*couple->swimmer, "WalkBlend", Guest::Gait::kSwimming);
        hasSwum |= swims;
        hasSplashed |= swims && engine::FindByName("WaterFX") != nullptr;
        haveSweated |= Is(*couple->swimmer, "IdleBlend", Guest::Idle::kSweating) &&
                       Is(*couple->bather, "IdleBlend", Guest::Idle::kSweating);
    };
    Sunbathing(bot, *couple);
    MudAndSauna(bot);
    // Goes back to the former hook and not to an empty one, which would also end the watch on the
    // advice and the signs.
    bot.aroundStep = watchingAdvice;
    bot.Expect(hasSwum && hasSplashed && haveSweated,
               "one guest has swum and splashed, and both have been in the sauna");
    bot.Expect(TutorialPool::IsPending(), "the tutorial lasts until the next check-in");

    Obey(bot, *TutorialPool::Instance()->deskPlace, "next guests");
    bot.Wait(1);
    bot.Milestone("done");
    bot.ExpectEqual(engine::Prefs::GetInt("TutPool"), 1, "the stored flag");
    advice.Expect(12);
    // The reference turns false once the couple is gone from the scene.
    bot.WaitUntil(
        "the first couple has left", [&] { return !couple; }, 60);

    SpaKeeper keeper(bot);
    // The sunbed has been dirty since the couple got up, as no step of the tutorial asks for it to
    // be put right.
    bot.Expect(keeper.Clean(LongestDirty(PoolManager::Instance()->seats)), "the sunbed can be put right");
    while (keeper.CollectCash(1)) bot.Step();
    bot.Expect(GameManager::Instance()->Cash() >= 40, "the two couples have paid");

    // Killed and not quit, so the finished tutorial must have been stored by now, without an
    // orderly exit.
    bot.Kill();
    bot.LaunchInto("Pool");
    bot.Wait(5);
    bot.Expect(!IsShown("Advice"), "there is no second tutorial, even after a crash");
    // The same three buttons had to be hidden when the tutorial began.
    for (const char* button : {"Map", "Compass", "Login"})
        bot.Expect(CanTap(button), fmt::format("{} can be tapped", button));
}

const Register<Scenario> kPoolTutorial("pool-tutorial", {"A new player sees the first couple through the spa", Play});

}  // namespace

}  // namespace playtest
