#include "playtest/AdviceWatch.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "foundation/guidance/DestinationArrowCtrl.h"

namespace playtest {
namespace {

using engine::Object;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

/// The words come in with a camera visit, which takes about this long to arrive.
constexpr double kTimeToShow = 1.5;
/// Judged this often, in steps: often enough to see a box that covers its target while the camera swings by.
constexpr int kEvery = 3;

struct Box2 {
    Vec2 low;
    Vec2 high;
    bool Meets(const Box2& other) const {
        return glm::all(glm::lessThan(glm::max(low, other.low), glm::min(high, other.high)));
    }
};

/// Speech boxes are the screen elements that hold a bubble beside a portrait.
void CollectBoxes(const Object& object, std::vector<const Object*>& found) {
    if (!object.ActiveSelf() || object.IsDoomed()) return;
    const auto children = object.Children();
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

bool IsInWindow(const Object& target) {
    const Vec3 pixel = engine::Camera::Main()->WorldToScreen(target.Position());
    const Vec2 size = engine::Input::ScreenSize();
    return pixel.z > 0 && pixel.x >= 0 && pixel.y >= 0 && pixel.x <= size.x && pixel.y <= size.y;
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
        std::erase_if(now.unseen, [](const Ref<Object>& target) { return !target || IsInWindow(*target); });
        if (fault.empty() && !now.unseen.empty() && bot.Seconds() - now.since > kTimeToShow) {
            fault =
                fmt::format("\"{}\" speaks of {}, which is not in view {:.1f} s after the words appeared at {:.2f} s",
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

void AdviceWatch::Judge(const Object& box, const std::string& words, const std::vector<Ref<Object>>& targets) {
    const Box2 covered = Bounds(box);
    for (const Ref<Object>& target : targets) {
        const auto seen = OnScreen(*target);
        if (!fault.empty() || !seen || !covered.Meets(*seen)) continue;
        fault = fmt::format("\"{}\" covers {} at {:.2f} s", words, target->Path(), bot.Seconds());
    }
}

}  // namespace playtest
