/*
 * Walks the avatar by holding the pointer down as a joystick and correcting the drag as it goes.
 * The WalkTo functions give Walk::Run a source for the goal, and each round of its loop plans a
 * route if one is due, steers at the next corner and measures the move that came of it. That
 * measure sets how far ahead the next corner is sought, when the finger is lifted and set down
 * anew, and when the walk fails. CanWalkTo plans a route too but takes no step.
 */
#include "playtest/Walk.h"

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/ui/Interface.h"
#include "foundation/player/Avatar.h"
#include "playtest/Ads.h"
#include "playtest/Route.h"

namespace playtest {
namespace {

using engine::CharacterController;
using engine::OnFloor;
using engine::Vec2;

/// Asked on every step. Nothing means that the goal is gone, which ends the walk.
using GoalSource = std::function<std::optional<Goal>()>;

constexpr float kDragPixels = 16;  // Within the knob's reach, so the joystick's base stays where it was pressed.
constexpr float kShortestStride = 0.05f;
constexpr float kLongestStride = 0.5f;
// The floor plan's outline is rough, so a corner may lie a little nearer to furniture than the capsule can get.
constexpr float kSnaggedReach = 0.25f;
// Smaller moves away from the last noted place don't count, so an avatar that shuffles on the spot
// still runs out of patience.
constexpr float kProgress = 0.5f;
constexpr float kGoalDrift = 0.2f;
constexpr float kOnCourse = 0.9f;  // The cosine of the widest angle between the drag and the move.
constexpr int kStepsAstray = 6;
constexpr double kReplanSeconds = 0.5;
constexpr double kRegripSeconds = 1;

CharacterController& Capsule(Bot& bot) {
    for (const auto& capsule : engine::FindAll<CharacterController>()) {
        if (capsule->HasTag("Player")) return *capsule;
    }
    bot.Fail("there is no avatar: no active object tagged \"Player\" has a CharacterController");
}

Goal GoalAt(engine::Object& target, float within) {
    for (const auto& component : target.Components()) {
        const auto* collider = dynamic_cast<const engine::Collider*>(component.get());
        if (!collider || collider->role != engine::Collider::Role::Trigger || !collider->IsRunning()) continue;
        const engine::Volume volume = collider->WorldVolume();
        return {volume.center, volume, within};
    }
    return {OnFloor(target.Position()), std::nullopt, within};
}

/// One walk, from the press to the release.
class Walk {
public:
    Walk(Bot& bot, std::string goalName, const WalkOptions& options)
        : bot(bot), options(options), goalName(std::move(goalName)), capsule(Capsule(bot)), lastProgress(Position()) {}

    void Run(const GoalSource& source) {
        while (!options.until || !options.until()) {
            const std::optional<Goal> goal = source();
            if (!goal) break;
            if (!capsule) Fail("the avatar is gone");
            const Vec2 position = Position();
            if (glm::distance(position, goal->point) <= options.within) break;

            Route& planned = PlanIfDue(*goal);
            if (planned.Problem().empty()) {
                const std::optional<Vec2> corner = planned.Next(position, stride);
                // The route ends here, though the goal's point may be farther off than `within`,
                // as when it lies inside furniture.
                if (!corner) break;
                Steer(*corner - position);
            } else {
                // Waiting with the finger down, because lifting it would pay into whatever pad is underfoot.
                Steer({});
            }
            if (capsule) WatchProgress(position, planned);
        }
        // Nothing is held if the walk was over before its first step or no bare spot was found.
        if (engine::Input::PointerHeld()) bot.Release();
    }

private:
    Vec2 Position() const { return OnFloor(capsule->Position()); }

    [[noreturn]] void Fail(std::string_view why) const {
        bot.Fail(fmt::format("could not walk to {} from {}: {}", goalName, Describe(lastProgress), why));
    }

    /// The route to follow now: the last one, or a new one when the goal or the obstacles have moved.
    Route& PlanIfDue(const Goal& goal) {
        const uint32_t revision = engine::Physics::Get().ObstacleRevision(engine::Physics::Walker::Player);
        const bool due = bot.Seconds() - plannedAt >= kReplanSeconds;
        // A new survey is made for the first plan, when the obstacles have changed, and every half
        // second while no way is found. A plan that is merely old, or whose goal has drifted, is
        // redone on the last survey.
        const bool survey = !route || revision != surveyedRevision || (due && !route->Problem().empty());
        if (route && !survey && !due && glm::distance(goal.point, plannedGoal) < kGoalDrift) return *route;
        if (survey) Route::Survey(*capsule);
        surveyedRevision = revision;
        plannedAt = bot.Seconds();
        plannedGoal = goal.point;
        return route.emplace(*capsule, goal);
    }

    /// Takes one step, or more when the finger has to come down first.
    void Steer(Vec2 direction) {
        // A joystick that was switched off during the press has missed it, and then answers wrongly or not at all.
        const bool stuck = direction != Vec2(0) && bot.Seconds() - std::max(grippedAt, progressAt) >= kRegripSeconds;
        if (!grip || stuck || stepsAstray >= kStepsAstray) {
            if (engine::Input::PointerHeld()) bot.Release();
            grip = BareSpot();
            if (grip) bot.Press(*grip);
            grippedAt = bot.Seconds();
            stepsAstray = 0;
        }
        // Normalising a zero vector would divide by zero; kept as it is, it holds the finger at
        // the grip.
        steered = direction == Vec2(0) ? direction : glm::normalize(direction);
        // The pointer moves against the floor direction: an offset of (3, 4) gives a `steered` of
        // (0.6, 0.8) and a drag to the grip minus (9.6, 12.8) pixels. With no bare spot the game
        // just steps, and the next call looks again.
        grip ? bot.DragTo(*grip - steered * kDragPixels) : bot.Step();
    }

    void WatchProgress(Vec2 before, const Route& planned) {
        const Vec2 position = Position();
        const float moved = glm::distance(before, position);
        // Moves up to 0.025 are too small for their direction to be judged. A move of 0.1 is
        // astray if less than 0.09 of it goes along the drag, which means an angle beyond about 26
        // degrees.
        const bool astray = moved > kShortestStride / 2 && glm::dot(position - before, steered) < moved * kOnCourse;
        stepsAstray = astray ? stepsAstray + 1 : 0;
        const bool snagged = steered != Vec2(0) && (astray || moved < kShortestStride / 2);
        // The last move tells how far ahead to look: 0.12 on course stays 0.12, and 0.8 is cut to
        // 0.5. A snagged avatar that moved 0.01 looks 0.25 ahead, so that it can pass over a
        // corner it can't quite reach.
        stride = std::clamp(moved, snagged ? kSnaggedReach : kShortestStride, kLongestStride);
        if (glm::distance(position, lastProgress) >= kProgress) {
            lastProgress = position;
            progressAt = bot.Seconds();
        }
        if (bot.Seconds() - progressAt >= options.patience) {
            Fail(planned.Problem().empty()
                     ? fmt::format("stalled: the way is free, but the avatar has not answered the joystick for {} s "
                                   "(is a panel open?)",
                                   options.patience)
                     : planned.Problem());
        }
        // Unlike the patience, this counts from the start, so it also ends a walk that keeps
        // moving after a goal it doesn't catch.
        if (bot.Seconds() - startedAt >= options.timeout)
            Fail(fmt::format("still walking after {} s", options.timeout));
    }

    Bot& bot;
    const WalkOptions& options;
    std::string goalName;
    // Declared before `lastProgress`, whose first value is read through it.
    engine::Ref<CharacterController> capsule;

    std::optional<Route> route;
    Vec2 plannedGoal;
    uint32_t surveyedRevision = 0;
    float stride = kShortestStride;
    std::optional<Vec2> grip;
    Vec2 steered;
    int stepsAstray = 0;
    Vec2 lastProgress;
    double startedAt = bot.Seconds();
    double plannedAt = startedAt;
    double grippedAt = startedAt;
    double progressAt = startedAt;
};

bool CanReach(Bot& bot, const Goal& goal) {
    const CharacterController& capsule = Capsule(bot);
    Route::Survey(capsule);
    return Route(capsule, goal).Problem().empty();
}

}  // namespace

void WalkTo(Bot& bot, engine::Vec3 point, const WalkOptions& options) {
    const Goal goal{OnFloor(point), std::nullopt, options.within};
    Walk(bot, Describe(goal.point), options).Run([&] { return goal; });
}

void WalkTo(Bot& bot, engine::Object& target, const WalkOptions& options) {
    const std::string name = fmt::format("{} at {}", target.Path(), Describe(OnFloor(target.Position())));
    if (!target.ActiveInHierarchy()) bot.Fail(fmt::format("could not walk to {}: it is hidden", name));
    // This reference turns empty if the target is destroyed on the way, where a plain one would
    // dangle; the name is made beforehand for the same reason.
    const engine::Ref<engine::Object> followed = target;
    Walk(bot, name, options).Run([&]() -> std::optional<Goal> {
        if (!followed || !followed->ActiveInHierarchy()) return std::nullopt;
        return GoalAt(*followed, options.within);
    });
}

bool CanWalkTo(Bot& bot, engine::Vec3 point) {
    return CanReach(bot, {OnFloor(point), std::nullopt, WalkOptions{}.within});
}

bool CanWalkTo(Bot& bot, engine::Object& target) {
    return target.ActiveInHierarchy() && CanReach(bot, GoalAt(target, WalkOptions{}.within));
}

void WalkPastAds(Bot& bot, engine::Vec3 point) {
    do {
        WalkTo(bot, point, {.until = [] { return foundation::Avatar::Current()->IsStopped(); }});
    } while (DismissInterstitial(bot));
}

engine::Object& Avatar(Bot& bot) { return Capsule(bot).Self(); }

std::optional<Vec2> BareSpot() {
    // Tried in this order on the middle line: on a 1080 by 1920 screen the first spot is (540,
    // 672).
    for (const float height : {0.35f, 0.5f, 0.65f, 0.2f}) {
        const Vec2 spot = engine::Input::ScreenSize() * Vec2(0.5f, height);
        if (!engine::Interface::HandlerAt(spot)) return spot;
    }
    return std::nullopt;
}

}  // namespace playtest
