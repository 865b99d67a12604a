#include "playtest/AdviceWatch.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>
#include <utility>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "foundation/guidance/DestinationArrowCtrl.h"
#include "foundation/player/Avatar.h"
#include "foundation/player/CameraFollow.h"
#include "foundation/player/Joystick.h"

namespace playtest {
namespace {

using engine::Object;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

/// The words come in with a camera visit, which takes about this long to arrive.
constexpr double kTimeToShow = 1.5;
/// How long the view takes to lean clear of the side buttons once the player stands still.
constexpr double kTimeToSettle = 1.2;
/// A button over no more than this share of a marker hides nothing of it.
constexpr float kSliver = 0.1f;
/// A board that shows no more than this share beside a button, or hides no more than this share under it, reads as
/// nothing or whole. Wider than a sliver: the view's own reckoning of a board may differ by a few units.
constexpr float kPeek = 0.2f;
/// Judged this often, in steps: often enough to see a box that covers its target while the camera swings by.
constexpr int kEvery = 3;

struct Box2 {
    Vec2 low;
    Vec2 high;
    bool Meets(const Box2& other) const {
        return glm::all(glm::lessThan(glm::max(low, other.low), glm::min(high, other.high)));
    }
    /// The share of this one that `other` covers.
    float CoveredBy(const Box2& other) const {
        const Vec2 size = high - low;
        const Vec2 common = glm::max(glm::min(high, other.high) - glm::max(low, other.low), 0.0f);
        return size.x * size.y > 0 ? common.x * common.y / (size.x * size.y) : 0;
    }
};

/// Speech boxes are the screen elements that hold a bubble beside a portrait.
void CollectBoxes(const Object& object, std::vector<const Object*>& found) {
    if (!object.ActiveSelf() || object.IsDoomed()) return;
    const auto& children = object.Children();
    const auto has = [&](std::string_view name) {
        return std::ranges::any_of(children, [&](const Object* child) { return child->name == name; });
    };
    if (has("Bubble") && has("Portrait")) {
        found.push_back(&object);
        return;
    }
    for (const Object* child : children) CollectBoxes(*child, found);
}

/// How the camera shows a target, from what its own art reaches: a marker's ring and its arrow, or a place on the
/// floor with a pad's width.
std::optional<Box2> OnScreen(const Object& target) {
    float radius = 0.9f;
    float top = 0.4f;
    if (target.Get<foundation::DestinationArrowCtrl>()) {
        for (const auto& rect : target.GetAllInChildren<engine::Rect>()) {
            const Object& part = rect->Self();
            if (!part.ActiveInHierarchy()) continue;
            if (part.name == "Ring") radius = rect->Size().x / 2 / engine::Canvas::kUnitsPerMetre;
            if (part.name == "Arrow") top = std::max(top, part.Position().y - target.Position().y + 0.6f);
        }
    }
    const engine::Camera& lens = *engine::Camera::Main();
    std::optional<Box2> seen;
    for (int i = 0; i < 16; ++i) {
        const float turn = float(i % 8) * 0.785398f;
        const Vec3 point = target.Position() + Vec3(radius * std::cos(turn), i < 8 ? 0 : top, radius * std::sin(turn));
        const Vec3 pixel = lens.WorldToScreen(point);
        if (pixel.z <= 0) continue;
        const Vec2 at(engine::Canvas::FromScreen(Vec2(pixel)));
        seen = seen ? Box2{glm::min(seen->low, at), glm::max(seen->high, at)} : Box2{at, at};
    }
    return seen;
}

Box2 Bounds(const Object& element) {
    const auto& rect = element.Require<engine::Rect>();
    const Vec2 half = rect.Size() / 2.0f;
    return {rect.Centre() - half, rect.Centre() + half};
}

std::string WordsOf(const Object& box) {
    const auto* text = box.GetInChildren<engine::Text>();
    return text ? std::string(text->Value()) : std::string();
}

/// The elements under every element named `name`, which stand over the world.
void CollectCovers(const Object& object, std::string_view name, int depth, std::vector<Box2>& covers) {
    if (!object.ActiveInHierarchy()) return;
    if (object.name != name) {
        for (const Object* child : object.Children()) CollectCovers(*child, name, depth, covers);
        return;
    }
    std::vector<const Object*> level{&object};
    for (int i = 0; i < depth; ++i) {
        std::vector<const Object*> below;
        for (const Object* one : level) {
            for (const Object* child : one->Children()) {
                if (child->ActiveInHierarchy()) below.push_back(child);
            }
        }
        level = std::move(below);
    }
    for (const Object* element : level) {
        if (element->Get<engine::Rect>()) covers.push_back(Bounds(*element));
    }
}

/// What of the display stands over the world: the elements `depth` levels under those called `name`.
std::vector<Box2> Covers(std::string_view name, int depth) {
    std::vector<Box2> covers;
    for (const engine::Canvas* canvas : engine::Interface::Canvases()) {
        if (canvas->space == engine::Canvas::Space::Screen) CollectCovers(canvas->Self(), name, depth, covers);
    }
    return covers;
}

Box2 Window() {
    const Vec2 half = engine::Canvas::WindowSize() / 2.0f;
    return {-half, half};
}

/// Whole in the window, and clear of the counters along the top and the buttons down the sides.
bool IsShownClear(const Object& target) {
    const auto seen = OnScreen(target);
    const Box2 window = Window();
    if (!seen || glm::any(glm::lessThan(seen->low, window.low)) || glm::any(glm::greaterThan(seen->high, window.high)))
        return false;
    std::vector<Box2> covers = Covers("UITop", 1);
    std::ranges::copy(Covers("Sides", 2), std::back_inserter(covers));
    return std::ranges::none_of(covers, [&](const Box2& cover) { return cover.Meets(*seen); });
}

}  // namespace

AdviceWatch::AdviceWatch(Bot& bot, Targets named)
    : bot(bot), named(std::move(named)), aroundBefore(std::exchange(bot.aroundStep, nullptr)) {
    bot.aroundStep = [this](const std::function<void()>& step) {
        aroundBefore ? aroundBefore(step) : step();
        if (++steps % kEvery == 0) Look();
    };
}

AdviceWatch::~AdviceWatch() { bot.aroundStep = std::move(aroundBefore); }

void AdviceWatch::Expect(std::size_t words) {
    for (const Appearance& now : showing) {
        if (!now.words.empty()) judged.insert(now.words);
    }
    bot.Expect(fault.empty(), fault);
    bot.Expect(judged.size() >= words, fmt::format("{} lines of advice were judged, of at least {}: {}", judged.size(),
                                                   words, fmt::join(judged, " | ")));
}

void AdviceWatch::Look() {
    if (!engine::Camera::Main()) return;
    const auto avatar = foundation::Avatar::Current();
    // What the player sees: the stick under their finger, and the avatar running.
    const bool isHeld = avatar && !avatar->IsStopped() && avatar->joystick->center->ActiveSelf();
    WatchCamera(avatar && !avatar->IsStopped() && avatar->isMove);
    WatchSides(isHeld);
    std::vector<Ref<Object>> targets = named ? named() : std::vector<Ref<Object>>{};
    for (const auto& marker : engine::FindAll<foundation::DestinationArrowCtrl>()) {
        if (!marker->IsDone()) targets.emplace_back(marker->Self());
    }

    std::vector<const Object*> boxes;
    for (const engine::Canvas* canvas : engine::Interface::Canvases()) {
        if (canvas->space == engine::Canvas::Space::Screen) CollectBoxes(canvas->Self(), boxes);
    }
    std::vector<Appearance> still;
    for (const Object* box : boxes) {
        const std::string words = WordsOf(*box);
        const auto before = std::ranges::find(showing, box, &Appearance::box);
        // A line that is being typed is the same line.
        const bool isSame = before != showing.end() && words.starts_with(before->words);
        if (before != showing.end() && !isSame) judged.insert(before->words);
        // Words that come back are a reminder: the player has seen what they speak of.
        const bool isNew = !isSame && !judged.contains(words);
        Appearance now = isSame ? std::move(*before) : Appearance{box, words, bot.Seconds(), {}};
        if (isNew) now.unseen = targets;
        now.words = words;
        Judge(*box, words, targets);
        std::erase_if(now.unseen, [](const Ref<Object>& target) { return !target || IsShownClear(*target); });
        if (!isHeld && isSame) now.waited += double(kEvery) / engine::Time::kStepsPerSecond;
        if (fault.empty() && !now.unseen.empty() && now.waited > kTimeToShow) {
            fault = fmt::format(
                "\"{}\" speaks of {}, which is not shown clear of the display {:.1f} s after the words appeared at "
                "{:.2f} s",
                words, now.unseen.front()->Path(), kTimeToShow, now.since);
        }
        still.push_back(std::move(now));
    }
    for (const Appearance& gone : showing) {
        if (std::ranges::find(still, gone.box, &Appearance::box) == still.end() && !gone.words.empty())
            judged.insert(gone.words);
    }
    showing = std::move(still);
}

void AdviceWatch::WatchCamera(bool isSteered) {
    const auto follow = foundation::CameraFollow::Existing();
    const auto avatar = foundation::Avatar::Current();
    if (!fault.empty() || !isSteered || !follow || !follow->camTarget || follow->camTarget.Get() == &avatar->Self())
        return;
    fault = fmt::format("the camera looks at {} at {:.2f} s while the player steers", follow->camTarget->Path(),
                        bot.Seconds());
}

namespace {

/// A board on a wall, as the camera shows it.
std::optional<Box2> BoardOnScreen(const engine::Canvas& canvas) {
    const engine::Camera& lens = *engine::Camera::Main();
    const auto [right, up] = canvas.Axes(glm::inverse(lens.WorldToEye()));
    const Vec2 half = canvas.Self().Require<engine::Rect>().Size() / 2.0f;
    std::optional<Box2> seen;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        const Vec3 pixel = lens.WorldToScreen(canvas.Position() + right * corner.x * half.x + up * corner.y * half.y);
        if (pixel.z <= 0) return std::nullopt;
        const Vec2 at(engine::Canvas::FromScreen(Vec2(pixel)));
        seen = seen ? Box2{glm::min(seen->low, at), glm::max(seen->high, at)} : Box2{at, at};
    }
    return seen;
}

}  // namespace

void AdviceWatch::WatchSides(bool isHeld) {
    const auto follow = foundation::CameraFollow::Existing();
    const auto avatar = foundation::Avatar::Current();
    const bool isAtRest = avatar && follow && !isHeld && !avatar->isMove && !follow->IsGlancing() &&
                          follow->camTarget.Get() == &avatar->Self();
    if (!isAtRest) {
        restSince = bot.Seconds();
        peeking.clear();
    }
    if (!fault.empty() || bot.Seconds() - restSince < kTimeToSettle) return;
    const std::vector<Box2> buttons = Covers("Sides", 2);
    for (const auto& marker : engine::FindAll<foundation::DestinationArrowCtrl>()) {
        const auto seen = marker->IsDone() ? std::nullopt : OnScreen(marker->Self());
        if (!seen || !seen->Meets(Window())) continue;
        for (const Box2& button : buttons) {
            if (seen->CoveredBy(button) <= kSliver) continue;
            fault = fmt::format("a side button covers the marker at {} at {:.2f} s, with the player standing still",
                                marker->Self().Path(), bot.Seconds());
            return;
        }
    }
    // A board that peeks out beside a button reads as part of its caption, and half a name at the window's edge as
    // another word. The view may still be on its way.
    std::map<const Object*, double> stillPeeking;
    for (const engine::Canvas* canvas : engine::Interface::Canvases()) {
        if (canvas->space != engine::Canvas::Space::Wall || !canvas->Self().ActiveInHierarchy()) continue;
        if (canvas->Self().Require<engine::Rect>().alpha < 0.5f) continue;
        const auto seen = BoardOnScreen(*canvas);
        if (!seen) continue;
        // Past an edge of the window, or under a button.
        const Box2 window = Window();
        float covered = 1 - seen->CoveredBy(window);
        for (const Box2& button : buttons) covered += seen->CoveredBy(button);
        if (covered <= kPeek || covered >= 1 - kPeek) continue;
        const auto before = peeking.find(&canvas->Self());
        const double since = before == peeking.end() ? bot.Seconds() : before->second;
        stillPeeking.emplace(&canvas->Self(), since);
        if (bot.Seconds() - since < kTimeToSettle) continue;
        fault = fmt::format(
            "side buttons or the window's edges hide {:.0f}% of the board at {} at {:.2f} s, with the "
            "player standing still",
            100 * covered, canvas->Self().Path(), bot.Seconds());
        return;
    }
    peeking = std::move(stillPeeking);
}

void AdviceWatch::Judge(const Object& box, const std::string& words, const std::vector<Ref<Object>>& targets) {
    const Box2 covered = Bounds(box);
    for (const Ref<Object>& target : targets) {
        const auto seen = OnScreen(*target);
        if (!fault.empty() || !seen || !covered.Meets(*seen)) continue;
        fault = fmt::format("\"{}\" covers {} at {:.2f} s", words, target->Path(), bot.Seconds());
    }
}

}  // namespace playtest
