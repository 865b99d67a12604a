#include "foundation/guidance/AdviceDock.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "foundation/guidance/DestinationArrowCtrl.h"
#include "foundation/guidance/Guidance.h"
#include "foundation/player/Avatar.h"
#include "foundation/player/CameraFollow.h"

namespace foundation::guidance {
namespace {

using engine::Vec2;
using engine::Vec3;

/// Where a box would stand at `place`, under the same parent.
SeenBounds BoundsAt(const engine::Rect& box, const engine::Place& place) {
    const engine::Object& parent = *box.Self().Parent();
    const auto* frame = parent.Get<engine::Rect>();
    const Vec2 size = frame ? frame->Size() : Vec2(0);
    const Vec2 pivot = frame ? frame->Pivot() : Vec2(0.5f);
    const Vec2 anchor = glm::mix(place.anchorMin, place.anchorMax, place.pivot);
    const Vec2 local = (anchor - pivot) * size + place.position + (0.5f - place.pivot) * place.size;
    const Vec2 centre = parent.ToWorld(Vec3(local, 0));
    return {centre - place.size / 2.0f, centre + place.size / 2.0f};
}

/// Canvas units.
constexpr float kReturnMargin = 80;

SeenBounds Grown(const SeenBounds& bounds, float by) { return {bounds.min - by, bounds.max + by}; }

bool IsAt(const engine::Rect& box, const engine::Place& place) {
    return glm::distance(box.Centre(), (BoundsAt(box, place).min + BoundsAt(box, place).max) / 2.0f) < 1;
}

float OverlapWith(const SeenBounds& box, const std::vector<SeenBounds>& seen) {
    float area = 0;
    for (const SeenBounds& bounds : seen) area += box.OverlapArea(bounds);
    return area;
}

}  // namespace

bool SeenBounds::Overlaps(const SeenBounds& other) const { return OverlapArea(other) > 0; }

float SeenBounds::OverlapArea(const SeenBounds& other) const {
    const Vec2 low = glm::max(min, other.min);
    const Vec2 high = glm::min(max, other.max);
    return high.x > low.x && high.y > low.y ? (high.x - low.x) * (high.y - low.y) : 0;
}

Subject MarkerSubject(engine::Object& marker, bool isSpot) {
    // The ring's half width, and the top of the bouncing arrow (see the marker's template).
    return isSpot ? Subject{marker, 0.55f, 1.05f} : Subject{marker, 1.15f, 2.8f};
}

std::optional<SeenBounds> Seen(const Subject& subject) {
    const engine::Camera* lens = engine::Camera::Main();
    if (!lens || !subject.object) return std::nullopt;
    const Vec3 foot = engine::Flat(subject.object->Position());
    std::optional<SeenBounds> seen;
    for (const float y : {0.0f, subject.height}) {
        for (const Vec3& step : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
            const Vec3 pixel = lens->WorldToScreen(foot + subject.radius * step + Vec3(0, y, 0));
            if (pixel.z <= 0) continue;
            const Vec2 point(engine::Canvas::FromScreen(Vec2(pixel)));
            seen = seen ? SeenBounds{glm::min(seen->min, point), glm::max(seen->max, point)} : SeenBounds{point, point};
        }
    }
    return seen;
}

SeenBounds WindowBounds() {
    const Vec2 half = engine::Canvas::WindowSize() / 2.0f;
    return {-half, half};
}

void AdviceDock::AddBox(engine::Rect& rect, const engine::Place& usual, const engine::Place& instead) {
    boxes.push_back({rect, usual, instead});
    rect.SetPlace(usual);
}

std::vector<Subject> AdviceDock::Subjects() const {
    std::vector<Subject> all = subjects ? subjects() : std::vector<Subject>{};
    for (const auto& marker : engine::FindAll<DestinationArrowCtrl>()) {
        if (!marker->IsDone()) all.push_back(MarkerSubject(marker->Self(), marker->IdToutorial() == kSpotStyle));
    }
    return all;
}

void AdviceDock::OnLateUpdate() {
    // Looking for the markers walks the scene, which is worth it only while there are words to place.
    const bool anyShown =
        std::ranges::any_of(boxes, [](const Box& box) { return box.rect->Self().ActiveInHierarchy(); });
    if (!anyShown) {
        wasShown.assign(boxes.size(), false);
        unseen.clear();
        return;
    }
    const std::vector<Subject> all = Subjects();
    std::vector<SeenBounds> seen;
    for (const Subject& subject : all) {
        if (const auto bounds = Seen(subject)) seen.push_back(*bounds);
    }

    wasShown.resize(boxes.size());
    bool hasAppeared = false;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        engine::Rect& rect = *boxes[i].rect;
        const bool isShown = rect.Self().ActiveInHierarchy();
        hasAppeared |= isShown && !wasShown[i];
        wasShown[i] = isShown;
        if (!isShown) continue;

        const Box& box = boxes[i];
        const float atUsual = OverlapWith(BoundsAt(rect, box.usual), seen);
        if (IsAt(rect, box.usual)) {
            if (atUsual > 0 && OverlapWith(BoundsAt(rect, box.instead), seen) < atUsual) rect.SetPlace(box.instead);
        } else if (OverlapWith(Grown(BoundsAt(rect, box.usual), kReturnMargin), seen) == 0) {
            // Back home once what it spoke of has moved well clear, so that it doesn't swing to and fro.
            rect.SetPlace(box.usual);
        }
    }

    // Words that come, or a subject that comes to words that show, ask for a look at what they speak of.
    std::vector<const engine::Object*> present;
    present.reserve(all.size());
    for (const Subject& subject : all) present.push_back(subject.object.Get());
    const std::vector<const engine::Object*> before = std::exchange(lastSubjects, present);
    for (const Subject& subject : all) {
        const bool isNew = hasAppeared || std::ranges::find(before, subject.object.Get()) == before.end();
        if (isNew && std::ranges::find(unseen, subject.object) == unseen.end()) unseen.push_back(subject.object);
    }
    ShowSubjects(all);
}

bool AdviceDock::IsShownClear(const Subject& subject) const {
    const auto seen = Seen(subject);
    if (!seen) return false;
    const SeenBounds window = WindowBounds();
    if (glm::any(glm::lessThan(seen->min, window.min)) || glm::any(glm::greaterThan(seen->max, window.max)))
        return false;
    return !covers || std::ranges::none_of(covers(), [&](const SeenBounds& cover) { return cover.Overlaps(*seen); });
}

void AdviceDock::ShowSubjects(const std::vector<Subject>& all) {
    std::erase_if(unseen, [&](const engine::Ref<engine::Object>& object) {
        const auto subject = std::ranges::find(all, object.Get(), [](const Subject& one) { return one.object.Get(); });
        // Once is enough: words that come back are a reminder, and the arrow shows the way.
        const bool isGlanced = std::ranges::find(glanced, object.Get()) != glanced.end();
        return subject == all.end() || isGlanced || IsShownClear(*subject);
    });
    // Only a camera that is with the player: one that visits something has been sent there on purpose.
    const auto camera = CameraFollow::Instance();
    const auto avatar = Avatar::Current();
    if (unseen.empty() || !camera || !avatar || camera->camTarget.Get() != &avatar->Self()) return;
    // It waits while the player steers.
    if (!camera->Glance(unseen.front())) return;
    glanced.push_back(unseen.front().Get());
    unseen.erase(unseen.begin());
}

}  // namespace foundation::guidance
