#include "content/scenes/shared/ClearView.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

#include "content/scenes/shared/SideColumn.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Rect.h"
#include "foundation/guidance/DestinationArrowCtrl.h"
#include "foundation/player/Avatar.h"
#include "foundation/player/CameraFollow.h"

namespace content {
namespace {

using engine::Object;
using engine::Rect;
using engine::Vec2;
using engine::Vec3;

/// A rectangle on the screen, in canvas units.
struct Box {
    Vec2 min;
    Vec2 max;

    Vec2 Centre() const { return (min + max) / 2.0f; }
    float Area() const {
        const Vec2 size = glm::max(max - min, 0.0f);
        return size.x * size.y;
    }
    /// The share of this one that `other` covers.
    float CoveredBy(const Box& other) const {
        const float area = Area();
        return area > 0 ? Box{glm::max(min, other.min), glm::min(max, other.max)}.Area() / area : 0;
    }
};

Box BoxOf(const Rect& rect) {
    const Vec2 half = rect.Size() / 2.0f;
    return {rect.Centre() - half, rect.Centre() + half};
}

/// Where a point of the world shows, in canvas units, if it is in front of the camera.
std::optional<Vec2> OnScreen(const engine::Camera& camera, Vec3 point) {
    const Vec3 pixel = camera.WorldToScreen(point);
    if (pixel.z <= 0) return std::nullopt;
    return Vec2(engine::Canvas::FromScreen(Vec2(pixel)));
}

/// Where a sign or a place to reach would show if the camera stood `lean` less far.
std::optional<Box> SeenAt(const engine::Canvas& canvas, const engine::Camera& camera, const engine::Mat4& eyeToWorld,
                          Vec3 lean) {
    const Rect& rect = canvas.Self().Require<Rect>();
    const auto [right, up] = canvas.Axes(eyeToWorld);
    const Vec3 centre = canvas.Position() + lean + right * rect.LocalCentre().x + up * rect.LocalCentre().y;
    const Vec2 half = rect.Size() / 2.0f;
    std::optional<Box> seen;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        const auto point = OnScreen(camera, centre + right * corner.x * half.x + up * corner.y * half.y);
        if (!point) return {};
        seen = seen ? Box{glm::min(seen->min, *point), glm::max(seen->max, *point)} : Box{*point, *point};
    }
    return seen;
}

/// The buttons stay solid. While the player stands still with the camera on the avatar, the camera leans a little
/// sideways so that the signs, places to reach and markers in view come out from under the side buttons and whole into
/// the window: of all the leans within reach it takes the one that leaves least of them hidden, the markers counting
/// most, and of those the smallest. A board that no lean brings out whole fades while the player stands, so that no
/// stray letters beside a button read as part of its caption, nor half a name at the window's edge as a word. It all
/// comes back as soon as the player moves.
class ClearView : public engine::Component {
    /// As a share of the window's width: the avatar stays well inside the middle of the view.
    static constexpr float kMostLeanShare = 0.15f;
    static constexpr float kClearance = kSideMargin;
    /// A button that covers no more than a sliver of a sign leaves it be: it hides no word.
    static constexpr float kHidingShare = 0.1f;
    /// A tutorial's marker shows where to go: it matters more than any sign.
    static constexpr float kMarkerWeight = 4;
    /// What leaning all the way costs, against a sign wholly hidden: the view leans only for what it uncovers.
    static constexpr float kFullLeanCost = 0.2f;
    static constexpr float kLeanPerSecond = 600;
    static constexpr int kStepsPerLook = 6;
    static constexpr float kFadePerSecond = 4;

    static float MostLean() { return kMostLeanShare * engine::Canvas::WindowSize().x; }

    struct Sign {
        Box box;
        float weight = 1;
        bool wasInView = false;
    };

    void OnLateUpdate() override {
        const auto avatar = foundation::Avatar::Current();
        const auto follow = foundation::CameraFollow::Existing();
        const engine::Camera* camera = engine::Camera::Main();
        if (!avatar || !follow || !camera) return;
        const bool isAtRest = !avatar->isMove && follow->camTarget.Get() == &avatar->Self();
        // What stands still needs no new look every step.
        if (!isAtRest) {
            wanted = 0;
        } else if (!wasAtRest || engine::Time::Frame() % kStepsPerLook == 0) {
            // Judged from where the camera would rest without its lean, which it may not have reached yet.
            const Vec3 unleaned = avatar->Position() + Vec3(follow->offset, follow->height, -follow->distance);
            wanted = Wanted(*camera, follow->Position() - unleaned);
        }
        wasAtRest = isAtRest;
        const float most = kLeanPerSecond * engine::Time::kStep;
        shift += std::clamp(wanted - shift, -most, most);
        follow->lean = LeanFor(*camera, avatar->Position(), shift);
        FadeBoards(*camera, isAtRest && shift == wanted);
    }

    /// Boards on the walls that a button or an edge of the window hides in part, as the camera shows them now.
    std::vector<engine::Ref<Rect>> HalfCoveredBoards(const engine::Camera& camera) const {
        const std::vector<Box> buttons = Buttons();
        const Vec2 half = engine::Canvas::WindowSize() / 2.0f;
        const engine::Mat4 eyeToWorld = glm::inverse(camera.WorldToEye());
        std::vector<engine::Ref<Rect>> boards;
        for (const engine::Canvas* canvas : engine::Interface::Canvases()) {
            if (canvas->space != engine::Canvas::Space::Wall || !canvas->keepInSight) continue;
            if (!canvas->Self().ActiveInHierarchy()) continue;
            const auto seen = SeenAt(*canvas, camera, eyeToWorld, {});
            if (!seen) continue;
            const float covered = HiddenShare(*seen, buttons, {-half, half});
            if (covered > kHidingShare && covered < 1 - kHidingShare)
                boards.emplace_back(canvas->Self().Require<Rect>());
        }
        return boards;
    }

    void OnDisable() override {
        for (const engine::Ref<Rect>& board : faded) {
            if (board) board->alpha = 1;
        }
        faded.clear();
    }

    void FadeBoards(const engine::Camera& camera, bool isSettled) {
        const std::vector<engine::Ref<Rect>> covered =
            isSettled ? HalfCoveredBoards(camera) : std::vector<engine::Ref<Rect>>{};
        for (const engine::Ref<Rect>& board : covered) {
            if (std::ranges::find(faded, board) == faded.end()) faded.push_back(board);
        }
        const float step = kFadePerSecond * engine::Time::kStep;
        std::erase_if(faded, [&](const engine::Ref<Rect>& board) {
            if (!board) return true;
            const bool isCovered = std::ranges::find(covered, board) != covered.end();
            board->alpha = std::clamp(board->alpha + (isCovered ? -step : step), 0.0f, 1.0f);
            return !isCovered && board->alpha == 1;
        });
    }

    std::vector<Box> Buttons() const {
        std::vector<Box> buttons;
        for (const Object* column : Self().Children()) {
            if (!column->ActiveInHierarchy()) continue;
            for (const Object* button : column->Children()) {
                if (button->ActiveSelf()) buttons.push_back(BoxOf(button->Require<Rect>()));
            }
        }
        return buttons;
    }

    /// What the camera would show without its lean, of all that may come into the window with one.
    /// `shown` is how far the view has moved them: a sign counts as in view if the player sees it now.
    static std::vector<Sign> SignsNear(const engine::Camera& camera, Vec3 away, float shown, const Box& window) {
        const engine::Mat4 eyeToWorld = glm::inverse(camera.WorldToEye());
        const float most = MostLean();
        const Box reach{window.min - Vec2(most, 0), window.max + Vec2(most, 0)};
        std::vector<Sign> signs;
        for (const engine::Canvas* canvas : engine::Interface::Canvases()) {
            const bool isMarker = canvas->Self().GetInParents<foundation::DestinationArrowCtrl>() != nullptr;
            if ((!canvas->keepInSight && !isMarker) || !canvas->Self().ActiveInHierarchy()) continue;
            const auto seen = SeenAt(*canvas, camera, eyeToWorld, away);
            if (!seen || seen->CoveredBy(reach) == 0) continue;
            const Box now{seen->min + Vec2(shown, 0), seen->max + Vec2(shown, 0)};
            signs.push_back(
                {*seen, isMarker ? kMarkerWeight : 1, seen->CoveredBy(window) > 0 || now.CoveredBy(window) > 0});
        }
        return signs;
    }

    /// The share of a sign that the buttons or the window's edges hide once it has moved `rightward`, as far as it
    /// matters: a sliver hides no word, and a sign that was out of sight may stay wholly out of sight, under a button
    /// or past an edge.
    static float Hidden(const Sign& sign, float rightward, const std::vector<Box>& buttons, const Box& window) {
        const float hidden =
            HiddenShare({sign.box.min + Vec2(rightward, 0), sign.box.max + Vec2(rightward, 0)}, buttons, window);
        if (hidden < kHidingShare || (!sign.wasInView && hidden > 1 - kHidingShare)) return 0;
        return hidden;
    }

    /// The share of `box` that the buttons or the window's edges hide.
    static float HiddenShare(const Box& box, const std::vector<Box>& buttons, const Box& window) {
        const float area = box.Area();
        if (area <= 0) return 0;
        const Box inside{glm::max(box.min, window.min), glm::min(box.max, window.max)};
        float covered = 0;
        for (const Box& button : buttons) covered += inside.CoveredBy(button) * inside.Area();
        return 1 - std::max(inside.Area() - covered, 0.0f) / area;
    }

    /// How far to the right the signs should move on the screen.
    /// `away` is how far the camera stands from where it would rest without its lean.
    float Wanted(const engine::Camera& camera, Vec3 away) const {
        const std::vector<Box> buttons = Buttons();
        const Vec2 half = engine::Canvas::WindowSize() / 2.0f;
        const Box window{-half, half};
        const std::vector<Sign> signs = SignsNear(camera, away, shift, window);
        if (signs.empty()) return 0;

        // The leans that bring a hidden sign just clear of a button or of an edge of the window.
        std::vector<float> leans{0};
        // One beyond reach is worth going as far as it allows: it may uncover all but a sliver.
        const auto clearOf = [&](const Box& sign, float low, float high) {
            for (const float rightward : {high + kClearance - sign.min.x, low - kClearance - sign.max.x})
                leans.push_back(std::clamp(rightward, -MostLean(), MostLean()));
        };
        for (const Sign& sign : signs) {
            if (Hidden(sign, 0, buttons, window) == 0) continue;
            for (const Box& button : buttons) clearOf(sign.box, button.min.x, button.max.x);
            clearOf(sign.box, window.max.x, window.min.x);
        }
        float best = 0;
        float lowest = std::numeric_limits<float>::infinity();
        for (const float rightward : leans) {
            float cost = kFullLeanCost * std::abs(rightward) / MostLean();
            for (const Sign& sign : signs) cost += sign.weight * Hidden(sign, rightward, buttons, window);
            if (cost < lowest) {
                lowest = cost;
                best = rightward;
            }
        }
        return best;
    }

    /// The camera's move that carries what stands at `standing` that far to the right on the screen.
    static Vec3 LeanFor(const engine::Camera& camera, Vec3 standing, float rightward) {
        const auto here = OnScreen(camera, standing);
        const auto alongX = OnScreen(camera, standing + Vec3(1, 0, 0));
        const auto alongZ = OnScreen(camera, standing + Vec3(0, 0, 1));
        if (!here || !alongX || !alongZ || rightward == 0) return {};
        const glm::mat2 perMetre(*alongX - *here, *alongZ - *here);
        if (std::abs(glm::determinant(perMetre)) < 1e-3f) return {};
        // The world slides the other way from the camera.
        const Vec2 move = glm::inverse(perMetre) * Vec2(-rightward, 0);
        return {move.x, 0, move.y};
    }

    float shift = 0;
    float wanted = 0;
    bool wasAtRest = false;
    std::vector<engine::Ref<Rect>> faded;
};

}  // namespace

void KeepViewClear(engine::Object& sides) { sides.Add<ClearView>(); }

}  // namespace content
