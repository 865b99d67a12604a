#include "content/scenes/shared/SideColumn.h"

#include <algorithm>

#include "content/art/widgets/Widgets.h"
#include "content/scenes/shared/ClearView.h"
#include "engine/platform/Input.h"
#include "engine/ui/Layout.h"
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

/// The columns hold to the window's edges rather than the canvas's, so that in a wide window they stand aside and leave
/// the middle of the scene to the player.
Object& SidesOf(Object& screen) {
    if (Object* sides = screen.FindChild("Sides")) return *sides;
    Object& sides = AddGroup(screen, "Sides", Window());
    KeepViewClear(sides);
    return sides;
}

}  // namespace

Object& AddSideColumn(Object& screen, Side side) {
    const bool left = side == Side::Left;
    constexpr float kWidth = 132;
    constexpr float kMiddle = kSideColumnReach - kWidth / 2;
    const Place place = left ? TopLeft(kMiddle, -236, kWidth, 1200) : TopRight(-kMiddle, -236, kWidth, 1200);
    Object& column = AddGroup(SidesOf(screen), left ? "ButtonLeft" : "ButtonRight", place.Pivot(0.5f, 1));
    column.Add<engine::Layout>(engine::Arrangement{.columns = 1, .spacing = Vec2(30), .align = {0.5f, 1}});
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
