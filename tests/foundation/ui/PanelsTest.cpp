/*
 * Opens and closes three kinds of panel, BasePopup, UICtrl and UIBase, and checks what they share:
 * the hold on the avatar and the flag that a panel is open. Both must last until the last panel
 * has closed, whatever its kind and whatever the order. Popups also animate, so the tests run time
 * on to look at them during and after the movement. The remaining tests cover a squeezed button
 * and the bars that act when they are full.
 */
#include "foundation/ModeTest.h"
#include "foundation/player/Avatar.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/ui/PanelButtons.h"
#include "foundation/ui/TimedFill.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UICtrl.h"

namespace foundation {
namespace {

using namespace content::widgets;
using engine::Vec3;

class PanelsTest : public ModeTest {
protected:
    // Builds a popup with only the parts its animation needs, closed at first. The background sits
    // at (10, 20) so that coming back to its own place differs from ending at the origin.
    BasePopup& AddBarePopup(PopupType type) {
        auto& popup = Object::Create("Popup").Add<BasePopup>();
        popup.popupType = type;
        popup.container = AddGroup(AddScreen("Popups"), "Container");
        popup.container->SetActive(false);
        popup.background = AddGroup(*popup.container, "Background", At(10, 20, 500, 500));
        return popup;
    }

    static UICtrl& AddPanel(Object& parent) {
        auto& panel = AddGroup(parent, "Panel").Add<UICtrl>();
        panel.backGround = AddGroup(panel.Self(), "Backdrop");
        return panel;
    }

    static Vec3 PlaceOf(const BasePopup& popup) { return {popup.background->Require<Rect>().AnchoredPosition(), 0}; }
};

TEST_F(PanelsTest, EveryKindOfPopupLeavesItsOwnWayAndComesBackWhole) {
    struct Case {
        PopupType type;
        Vec3 hiddenPlace;
        float hiddenScale;
    };
    // Center shrinks to nothing where it stands; the other four keep their scale and move 2400
    // units along one axis.
    for (const Case& kind : {Case{PopupType::Center, {10, 20, 0}, 0}, Case{PopupType::Top, {0, 2400, 0}, 1},
                             Case{PopupType::Bottom, {0, -2400, 0}, 1}, Case{PopupType::Left, {2400, 0, 0}, 1},
                             Case{PopupType::Right, {-2400, 0, 0}, 1}}) {
        SCOPED_TRACE(static_cast<int>(kind.type));
        BasePopup& popup = AddBarePopup(kind.type);
        popup.Show();
        Run(0.4f);
        EXPECT_TRUE(avatar->IsStopped() && IsPanelFlagged() && !mode->sideButtons);

        popup.Hide();
        // Checked before time passes: the avatar, the flag and the side buttons are released when
        // Hide is called, not when the animation ends.
        EXPECT_TRUE(!avatar->IsStopped() && !IsPanelFlagged() && mode->sideButtons);
        // Leaving takes between 0.25 and 0.35 seconds, and the container must stay active until
        // then.
        Run(0.25f);
        EXPECT_TRUE(popup.container->ActiveSelf());
        Run(0.1f);
        EXPECT_FALSE(popup.container->ActiveSelf());
        EXPECT_THAT(PlaceOf(popup), IsAt(kind.hiddenPlace));
        EXPECT_THAT(popup.background->LocalScale(), IsAt(Vec3(kind.hiddenScale)));

        // Shown again in the middle of leaving.
        popup.Show();
        Run(0.1f);
        popup.Hide();
        Run(0.2f);
        popup.Show();
        // Long enough for the interrupted leaving to have ended. If its end still took effect, the
        // container would be off; if the half-moved place had been taken as home, the popup would
        // miss (10, 20).
        Run(1);
        EXPECT_TRUE(popup.container->ActiveSelf());
        EXPECT_THAT(PlaceOf(popup), IsAt({10, 20, 0}));
        EXPECT_THAT(popup.background->LocalScale(), IsAt(Vec3(1)));
        popup.Hide();
        // Lets this popup finish leaving before the next kind is shown.
        Run(0.4f);
    }
}

TEST_F(PanelsTest, PanelsWorkInASceneWithNoAvatarOrDisplay) {
    // Both kinds must open and close here without the objects they normally hold or hide.
    Travel("Bare");
    BasePopup& popup = AddBarePopup(PopupType::Center);
    UICtrl& panel = AddPanel(AddScreen("Panels"));
    popup.Show();
    panel.Open();
    EXPECT_TRUE(popup.IsShown() && panel.isOpen);
    popup.Hide();
    panel.Close();
    EXPECT_FALSE(popup.IsShown() || panel.isOpen);
}

TEST_F(PanelsTest, TheAvatarAndTheCountdownWaitForTheLastPanel) {
    screen->Add<PanelRegistry>();
    UICtrl& first = AddPanel(*screen);
    UICtrl& second = AddPanel(*screen);
    Button& close = AddCloseButton(*second.backGround);
    close.Self().Add<ButtonCloseUISkins>();
    // Turned off by hand, so finding it on at the end shows that closing brought it back.
    mode->topBar = false;
    first.Open();
    second.Open();

    // The panel opened first closes first, and the second one alone must keep the hold.
    first.Close();
    EXPECT_TRUE(avatar->IsStopped() && IsPanelFlagged());
    close.clicked.Emit();
    EXPECT_FALSE(avatar->IsStopped() || IsPanelFlagged() || second.backGround->ActiveSelf());
    EXPECT_TRUE(mode->topBar);
}

TEST_F(PanelsTest, WhicheverKindClosesFirstTheFlagStaysForTheOther) {
    UICtrl& panel = AddPanel(*screen);
    BasePopup& popup = AddBarePopup(PopupType::Center);
    UIBase& poolPanel = AddGroup(*screen, "PoolPanel").Add<UIBase>();
    // Starts inactive, so that ActiveUI is what opens it.
    poolPanel.Self().SetActive(false);
    using Action = std::function<void()>;
    // Each pair holds how to open and how to close one kind. The lambdas refer to the locals
    // above, which must outlive them.
    const std::array<std::pair<Action, Action>, 3> kinds{{
        {[&] { panel.Open(); }, [&] { panel.Close(); }},
        {[&] { popup.Show(); }, [&] { popup.Hide(); }},
        {[&] { poolPanel.ActiveUI(); }, [&] { poolPanel.DeActiveUI(); }},
    }};
    for (std::size_t first = 0; first < kinds.size(); ++first) {
        for (std::size_t second = 0; second < kinds.size(); ++second) {
            // Skipping equal indices leaves six ordered pairs of different kinds.
            if (first == second) continue;
            SCOPED_TRACE(testing::Message() << first << " then " << second);
            kinds[first].first();
            kinds[second].first();
            kinds[first].second();
            EXPECT_TRUE(IsPanelFlagged());
            kinds[second].second();
            EXPECT_FALSE(IsPanelFlagged());
            // A popup is still leaving at this point; the next round must start with it gone.
            Run(0.4f);
        }
    }
}

TEST_F(PanelsTest, WhatShowsKeepsTheAvatarHeldThoughATourEndsBeneathIt) {
    UICtrl& panel = AddPanel(*screen);
    BasePopup& popup = AddBarePopup(PopupType::Center);
    UIBase& poolPanel = AddGroup(*screen, "PoolPanel").Add<UIBase>();
    poolPanel.Self().SetActive(false);
    const std::array<std::pair<std::function<void()>, std::function<void()>>, 3> kinds{{
        {[&] { panel.Open(); }, [&] { panel.Close(); }},
        {[&] { popup.Show(); }, [&] { popup.Hide(); }},
        {[&] { poolPanel.ActiveUI(); }, [&] { poolPanel.DeActiveUI(); }},
    }};
    for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
        SCOPED_TRACE(kind);
        kinds[kind].first();
        Run(0.4f);
        // Releases the avatar as the end of a tour would, while the panel is still open. Shortly
        // afterwards it must be held again.
        FreeAvatar();
        Run(0.1f);
        EXPECT_TRUE(avatar->IsStopped());
        kinds[kind].second();
        Run(0.4f);
        EXPECT_FALSE(avatar->IsStopped());
    }
}

TEST_F(PanelsTest, QuickClicksLeaveASqueezedButtonItsSize) {
    Button& button = AddButton(*screen, "Button", At(0, 0), "");
    button.Self().Add<BaseButtonAnim>().objScale = button.Self();
    button.clicked.Emit();
    Run(0.1f);
    EXPECT_THAT(button.Self().LocalScale(), IsAt(Vec3(0.8f)));
    // This click arrives while the button is at 0.8. If that were taken as its full size, it would
    // stay small instead of returning to 1.
    button.clicked.Emit();
    Run(0.5f);
    EXPECT_THAT(button.Self().LocalScale(), IsAt(Vec3(1)));
}

TEST_F(PanelsTest, TheOpeningBarActsOnceAndThePoolsBarClosesItsPanel) {
    int actions = 0;
    Object& bar = AddBar(*screen, "Opening", At(0, 0)).fill.Self();
    bar.Add<ImageFill>().filled.Connect(*mode, [&] { ++actions; });
    auto& loading = AddGroup(*screen, "Loading").Add<UILoadingPool>();
    AddBar(loading.Self(), "Bar", At(0, 0)).fill.Self().Add<ImageLoading>();
    loading.ActiveUI();

    // Both bars take about five seconds: nothing has happened at 4.9, and both have acted by 5.1.
    Run(4.9f);
    EXPECT_EQ(actions, 0);
    EXPECT_TRUE(avatar->IsStopped() && !loading.isLoaded);
    Run(0.2f);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(UILoadingPool::Instance()->isLoaded);
    EXPECT_FALSE(avatar->IsStopped() || loading.Self().ActiveSelf());

    bar.SetActive(false);
    bar.SetActive(true);
    // More than a whole filling time after the bar is switched on again, and the action still has
    // run only once.
    Run(6);
    EXPECT_EQ(actions, 1);
}

}  // namespace
}  // namespace foundation
