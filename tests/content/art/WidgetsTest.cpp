/*
 * Plays the widget kit through a bot that taps, types and drags as a player would, and checks both
 * what works and what is refused. Each test starts with the game launched and an empty screen laid
 * over it, and adds the widgets it needs. Failures are tested by their text, since the message is
 * what tells a test's author why a tap could not be made. The layout tests resize the window and
 * take a step before they measure.
 */
#include "content/art/widgets/Widgets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/scenes/shared/SideColumn.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "engine/ui/Canvas.h"
#include "foundation/player/Avatar.h"
#include "foundation/player/CameraFollow.h"
#include "playtest/Controls.h"

namespace content::widgets {
namespace {

using namespace playtest;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The kit as the bot plays it, on a screen of its own over the game.
class WidgetsTest : public testing::Test {
protected:
    Object& Launch() {
        bot.LaunchInto("Game");
        return AddScreen("Test", 1000);
    }

    // Passes only if the tap throws and its message contains the given words, so a refusal for
    // another reason fails the test.
    void ExpectRefused(std::string_view path, std::string why) {
        EXPECT_THAT([&] { TapButton(bot, path); }, ThrowsMessage<Failure>(HasSubstr(why)));
    }

    // Must stay above the screen: members are initialized in the order of their declaration, and
    // launching uses the bot.
    Bot bot;
    Object& screen = Launch();
};

// Closing leaves the sheet shrunk to nothing and far off its place, as a closing animation might.
// Activating the container alone has to undo both, or the second round could not tap the close
// button.
TEST_F(WidgetsTest, APopupCoversTheScreenAndComesBackAfterBeingScaledAway) {
    AddButton(screen, "Behind", Bottom(0, 100), "Behind");
    const Popup popup = AddPopup(screen, "Offer", "Offer");
    popup.close.clicked.Connect(popup.close, [&] {
        popup.sheet.SetLocalScale(0);
        popup.sheet.Require<Rect>().SetAnchoredPosition({0, 2400});
        popup.container.SetActive(false);
    });
    for (int showing = 0; showing < 2; ++showing) {
        popup.container.SetActive(true);
        // The dimmer lies over the button behind, and the refusal must name it as what is in the
        // way.
        ExpectRefused("Behind", "Offer/Dimmer");
        TapButton(bot, "Offer/Close");
        EXPECT_TRUE(CanTap("Behind"));
    }
}

TEST_F(WidgetsTest, AFailureNamesWhatAPathMatchedAndWhereTheLastTapWent) {
    ExpectRefused("Nowhere", "nothing that is showing matches it");

    // An opener and its panel that share a name: the tap goes to a button of the panel, and a stall says so.
    AddButton(screen, "Menu", Bottom(0, 100), "Menu");
    const Popup panel = AddPopup(screen, "Menu", "Menu");
    panel.container.SetActive(true);
    TapButton(bot, "Menu");
    // Nothing hides the menu, so this wait runs out each time it is called, and each call checks
    // another part of the message.
    const auto stall = [&] { WaitUntilHidden(bot, "Menu", 0.1f); };
    EXPECT_THAT(stall, ThrowsMessage<Failure>(HasSubstr("it matches Test/Menu, Test/Menu")));
    EXPECT_THAT(stall, ThrowsMessage<Failure>(HasSubstr("the last tap by name: \"Menu\" went to Test/Menu/")));

    panel.container.SetActive(false);
    EXPECT_THAT([&] { ReadText(bot, "Menu/Nothing"); }, ThrowsMessage<Failure>(HasSubstr("nothing that is showing")));
}

// The centres stay 92 units from the edges whatever the window's shape. If the window were 1080
// units wide, the edge would be at 540 and the buttons at -448 and 448.
TEST_F(WidgetsTest, TheSideButtonsKeepToTheWindowsEdges) {
    const auto& left = engine::FindByName("ButtonLeft")->Require<Rect>();
    const auto& right = engine::FindByName("ButtonRight")->Require<Rect>();
    for (const Vec2& pixels : {Vec2(1600, 900), Vec2(540, 960), Vec2(1080, 2400)}) {
        engine::Input::Get().SetScreenSize(pixels);
        // The layout follows the new size in a step, so the positions are read only after it.
        bot.Step();
        const float edge = engine::Canvas::WindowSize().x / 2;
        EXPECT_NEAR(left.Centre().x, 92 - edge, 0.5f) << pixels.x << "x" << pixels.y;
        EXPECT_NEAR(right.Centre().x, edge - 92, 0.5f) << pixels.x << "x" << pixels.y;
    }
}

// Positions count from the window's middle, so half its size is the top right corner. The level is
// measured from the left edge, and the cash from the right edge and the top.
TEST_F(WidgetsTest, TheTopBarKeepsToTheWindowsCorners) {
    const Object& top = *engine::FindByName("UITop");
    const auto& level = top.Child("Experience").Require<Rect>();
    const auto& cash = top.Child("Cash").Require<Rect>();
    for (const Vec2& pixels : {Vec2(1600, 900), Vec2(540, 960), Vec2(1080, 2400)}) {
        engine::Input::Get().SetScreenSize(pixels);
        bot.Step();
        const Vec2 corner = engine::Canvas::WindowSize() / 2.0f;
        EXPECT_NEAR(level.Centre().x, 250 - corner.x, 0.5f) << pixels.x << "x" << pixels.y;
        EXPECT_NEAR(cash.Centre().x, corner.x - 445, 0.5f) << pixels.x << "x" << pixels.y;
        EXPECT_NEAR(cash.Centre().y, corner.y - 88, 0.5f) << pixels.x << "x" << pixels.y;
    }
}

TEST_F(WidgetsTest, TheViewLeansToUncoverASignThatASideButtonHidesWhileThePlayerStandsStill) {
    // Hides the fixture's member of the same name, which belongs to the launch before this one.
    Object& screen = Launch();
    // The display's own buttons stand aside, so that only the test's column is in play.
    engine::FindByName("Sides")->SetActive(false);
    Object& column = AddSideColumn(screen, Side::Right);
    const Rect& over = AddOpener(column, "Over", icons::Gear(), "", Tone::Blue).button.Self().Require<Rect>();
    const auto follow = foundation::CameraFollow::Instance();
    follow->SetCamTarget(foundation::Avatar::Current()->Self());
    // Lets the camera come to rest on its target before a position is worked out from its view.
    bot.Wait(4);

    const engine::Camera& camera = *engine::Camera::Main();
    // Where the button would hide it from the view without its lean: the view may lean already, for the scene's own
    // signs.
    const Vec3 hidden = camera.ScreenToWorld(PixelOf(over.Self()), 20) - follow->lean;
    const Object& sign = AddWallCanvas(Object::Create("Board"), "Lettering", hidden, {60, 40});
    // Projects the sign anew at each call, so it gives the place where the sign is seen after the
    // camera has moved.
    const auto seenAt = [&] { return engine::Canvas::FromScreen(Vec2(camera.WorldToScreen(sign.Position()))).x; };
    bot.Wait(1.5f);
    // The button must stay opaque: the sign is uncovered by moving the view, not by fading what
    // covers it.
    EXPECT_EQ(over.alpha, 1);
    // The button's left edge is its centre less half its width, and the middle of the sign must
    // have come out beyond it.
    EXPECT_LT(seenAt(), over.Centre().x - over.Size().x / 2);

    // Running, the view follows the avatar alone.
    bot.Press({270, 300});
    // Dragging away from the pressed point steers the avatar. The pointer stays down until the
    // lean has been read, because letting go would end the run.
    bot.DragTo({270, 360});
    bot.Wait(0.6f);
    EXPECT_EQ(follow->lean, Vec3(0));
    bot.Release();
}

// Three buttons that can't be tapped, each for its own reason, and each reason must be told apart
// in the message.
TEST_F(WidgetsTest, TheBotRefusesWhatAPlayerCouldNotTap) {
    AddButton(screen, "Sold", At(0, 0), "Sold").SetInteractable(false);
    // Offsets from the top grow upward, so a positive one puts the button above the screen.
    AddButton(screen, "Astray", Top(0, 300), "Astray");
    AddButton(screen, "Hidden", At(0, 300), "Hidden").Self().SetActive(false);
    ExpectRefused("Sold", "not interactable");
    ExpectRefused("Astray", "off the screen");
    ExpectRefused("Hidden", "no such control");
}

// Both lists use the same row names, so each caption starts with its column count to show which
// list was tapped. The count also picks the page: 1 goes to the first tab and 0 to the second.
TEST_F(WidgetsTest, TheBotReachesRowsOfListsOnOtherTabs) {
    const std::vector<Tab> tabs = AddTabs(screen, Top(0, -100), Stretch(40, 200, 40, 600), {"Down", "Across"});
    std::vector<std::string> bought;
    for (const int columns : {1, 0}) {
        const ScrollList list = AddScrollList(tabs[1 - columns].page, "List", Stretch(), columns);
        for (int row = 0; row < 30; ++row) {
            Object& card = AddCard(list.content, fmt::format("Row{}", row), Sized(500, 200));
            Button& buy = AddButton(card, "Buy", At(0, 0), fmt::format("{}:{}", columns, row));
            buy.clicked.Connect(buy, [&] { bought.push_back(buy.Caption().Value()); });
        }
    }
    // Goes to the last row, back up to an early one, then changes tabs and looks for a row in the
    // other list, so the bot has to scroll both ways.
    for (const char* path : {"Row29/Buy", "Row3/Buy", "Test/Tab1", "Row17/Buy"}) TapButton(bot, path);
    EXPECT_THAT(bought, testing::ElementsAre("1:29", "1:3", "0:17"));
    // Yellow marks the chosen tab, so the tap on it has changed its face as well as its page.
    EXPECT_EQ(tabs[1].button.Face().sprite, ButtonFace(Tone::Yellow));
}

TEST_F(WidgetsTest, TypingReplacesWhatAFieldHolds) {
    // The old name has a letter that takes two bytes in UTF-8, so clearing the field has to cope
    // with more than plain ASCII.
    AddField(screen, "Name", At(0, 0), "Your name").Set("Renée");
    TypeInto(bot, "Test/Name", "Ada");
    PressEnter(bot);
    EXPECT_EQ(ReadText(bot, "Test/Name"), "Ada");
    EXPECT_FALSE(IsShown("Test/Placeholder"));
}

}  // namespace
}  // namespace content::widgets
