#include "content/scenes/shared/SideColumn.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "content/art/widgets/Widgets.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Layout.h"
#include "foundation/player/Avatar.h"
#include "foundation/player/CameraFollow.h"
#include "foundation/ui/BaseButton.h"

namespace content {
namespace {

using namespace widgets;
using engine::Ref;

/// Sits on the column, so that it runs while the drawer itself is hidden.
class Drawer : public engine::Component {
public:
    Ref<Button> handle;
    Ref<Object> badge;
    Ref<Object> tray;

private:
    void OnCreate() override {
        handle->clicked.Connect(*this, [this] { toggled = true; });
    }
    void OnDisable() override { tray->SetActive(false); }

    // Late, so that a tap on the tray has been answered before the tray goes.
    void OnLateUpdate() override {
        if (toggled || engine::Input::PointerReleased()) tray->SetActive(toggled && !tray->ActiveSelf());
        toggled = false;

        const auto& openers = tray->Children();
        handle->Self().SetActive(std::ranges::any_of(openers, &Object::ActiveSelf));
        badge->SetActive(std::ranges::any_of(
            openers, [](const Object* opener) { return opener->ActiveSelf() && opener->Child("Badge").ActiveSelf(); }));
    }

    bool toggled = false;
};

/// The player steers, or the camera has left to show something.
bool IsViewOnTheMove() {
    const auto avatar = foundation::Avatar::Current();
    const auto camera = foundation::CameraFollow::Existing();
    return avatar && (avatar->isMove || (camera && camera->camTarget.Get() != &avatar->Self()));
}

/// A rectangle on the screen, in canvas units.
struct Box {
    Vec2 min;
    Vec2 max;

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

/// Where a sign or a place to reach shows on the screen, if it is in front of the camera and near `band`.
std::optional<Box> SeenNear(const engine::Canvas& canvas, const engine::Camera& camera, const engine::Mat4& eyeToWorld,
                            const Box& band) {
    const auto onScreen = [&camera](Vec3 point) -> std::optional<Vec2> {
        const Vec3 pixel = camera.WorldToScreen(point);
        if (pixel.z <= 0) return std::nullopt;
        return Vec2(engine::Canvas::FromScreen(Vec2(pixel)));
    };
    // Most are nowhere near the sides: one point tells.
    constexpr float kFarthestReach = 400;
    const auto middle = onScreen(canvas.Position());
    if (!middle || middle->x < band.min.x - kFarthestReach || middle->x > band.max.x + kFarthestReach) return {};

    const Rect& rect = canvas.Self().Require<Rect>();
    const auto [right, up] = canvas.Axes(eyeToWorld);
    const Vec3 centre = canvas.Position() + right * rect.LocalCentre().x + up * rect.LocalCentre().y;
    const Vec2 half = rect.Size() / 2.0f;
    std::optional<Box> seen;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        const auto point = onScreen(centre + right * corner.x * half.x + up * corner.y * half.y);
        if (!point) return {};
        seen = seen ? Box{glm::min(seen->min, *point), glm::max(seen->max, *point)} : Box{*point, *point};
    }
    return seen;
}

/// Fades a column while the view is on the move, so that it hides no pad on the way; and, while it stands still, each
/// of its buttons that stands over a sign or a place to reach, which the player would not see otherwise.
class SeeThrough : public engine::Component {
    static constexpr float kFaintAlpha = 0.22f;
    static constexpr float kGivingWayAlpha = 0.3f;
    /// A button that covers no more than a sliver of a sign stays: it hides no word, and the sign may only be passing.
    static constexpr float kHidingShare = 0.1f;
    static constexpr float kAlphaPerSecond = 4;

    static void Ease(float& alpha, float wanted) {
        const float most = kAlphaPerSecond * engine::Time::kStep;
        alpha += std::clamp(wanted - alpha, -most, most);
    }

    void OnLateUpdate() override {
        Ease(Self().Require<Rect>().alpha, IsViewOnTheMove() ? kFaintAlpha : 1);

        std::vector<std::pair<Rect*, Box>> buttons;
        for (Object* child : Self().Children()) {
            if (!child->ActiveSelf()) continue;
            Rect& rect = child->Require<Rect>();
            buttons.emplace_back(&rect, BoxOf(rect));
        }
        if (buttons.empty()) return;
        Box band = buttons.front().second;
        for (const auto& [rect, box] : buttons) band = {glm::min(band.min, box.min), glm::max(band.max, box.max)};

        std::vector<Box> signs;
        if (const engine::Camera* camera = engine::Camera::Main()) {
            const engine::Mat4 eyeToWorld = glm::inverse(camera->WorldToEye());
            for (const engine::Canvas* canvas : engine::Interface::Canvases()) {
                if (!canvas->keepInSight) continue;
                if (const auto seen = SeenNear(*canvas, *camera, eyeToWorld, band)) signs.push_back(*seen);
            }
        }
        for (const auto& [rect, box] : buttons) {
            // A drawer that the player has opened stays as it is.
            const Object* tray = rect->Self().FindChild("Tray");
            const bool covers =
                std::ranges::any_of(signs, [&box](const Box& sign) { return sign.CoveredBy(box) >= kHidingShare; });
            Ease(rect->alpha, covers && !(tray && tray->ActiveSelf()) ? kGivingWayAlpha : 1);
        }
    }
};

/// The columns hold to the window's edges rather than the canvas's, so that in a wide window they stand aside and leave
/// the middle of the scene to the player.
Object& SidesOf(Object& screen) {
    if (Object* sides = screen.FindChild("Sides")) return *sides;
    return AddGroup(screen, "Sides", Window());
}

}  // namespace

Object& AddSideColumn(Object& screen, Side side) {
    const bool left = side == Side::Left;
    const Place place = left ? TopLeft(92, -236, 132, 1200) : TopRight(-92, -236, 132, 1200);
    Object& column = AddGroup(SidesOf(screen), left ? "ButtonLeft" : "ButtonRight", place.Pivot(0.5f, 1));
    column.Add<engine::Layout>(engine::Arrangement{.columns = 1, .spacing = Vec2(30), .align = {0.5f, 1}});
    column.Add<SeeThrough>();
    return column;
}

SideButton AddOpener(Object& group, std::string name, Sprite icon, std::string_view caption, Tone tone) {
    const SideButton opener = AddSideButton(group, std::move(name), {}, std::move(icon), tone, caption);
    opener.button.Self().Add<foundation::popup::BaseButton>();
    PopIn(opener.icon.Self());
    return opener;
}

Object& AddDrawer(Object& column, std::string name, Sprite icon, std::string_view caption, Tone tone) {
    const SideButton handle = AddOpener(column, std::move(name), std::move(icon), caption, tone);
    const Place place = column.Position().x < 0 ? Right(22, 0).Pivot(0, 0.5f) : Left(-22, 0).Pivot(1, 0.5f);
    const Sprite face = Sprite::Box(44, kInk.WithAlpha(0.72f));
    Object& tray = FadeIn(AddImage(handle.button.Self(), "Tray", place, face).Self());
    tray.Add<engine::Layout>(
        engine::Arrangement{.spacing = Vec2(20), .padding = {20, 14}, .fitsWidth = true, .fitsHeight = true});
    tray.SetActive(false);

    Drawer& drawer = column.Add<Drawer>();
    drawer.handle = handle.button;
    drawer.badge = handle.badge;
    drawer.tray = tray;
    return tray;
}

}  // namespace content
