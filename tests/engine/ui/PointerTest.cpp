/*
 * Checks how presses, drags, the wheel and keys find their way to buttons, scroll views and text
 * fields. Tests place elements on a screen canvas and send events through Send, which pushes one
 * event and takes one step, so each event is handled in a frame of its own. Buttons made by
 * AddButton write their names into `clicks`, which TakeClicks hands over and empties. Positions
 * are canvas units with the origin in the middle of the screen.
 */
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using namespace place;
using Kind = InputEvent::Kind;
using testing::ElementsAre;
using testing::IsEmpty;

class PointerTest : public EngineTest {
protected:
    Button& AddButton(Object& parent, std::string name, const Place& place) {
        Button& button = AddRect(parent, name, place).Self().Add<Button>();
        // `name` is captured by copy because the handler outlives this call.
        button.clicked.Connect(button, [this, name] { clicks.push_back(name); });
        return button;
    }

    /// 400 square, over 1000 of content.
    ScrollView& AddList() {
        // Content of 1000 in a view of 400 leaves offsets from 0 to 600.
        ScrollView& view = AddScrollView(screen, "List", Sized(400, 400));
        view.content->SetSize({400, 1000});
        return view;
    }

    void Send(InputEvent event) {
        Input::Get().Push(std::move(event));
        Step();
    }
    // Tests think in canvas units, while input events carry screen pixels.
    void Send(Kind kind, Vec2 point) { Send({kind, Canvas::ToScreen(point)}); }
    void Tap(Vec2 point) {
        Send(Kind::Press, point);
        Send(Kind::Release, point);
    }
    std::vector<std::string> TakeClicks() { return std::exchange(clicks, {}); }

    Object& screen = Canvas::OnScreen(Object::Create("Screen")).Self();
    std::vector<std::string> clicks;
};

TEST_F(PointerTest, TheTopmostBlockingElementTakesThePress) {
    Object& overlay = Canvas::OnScreen(Object::Create("Overlay"), 1).Self();
    AddButton(Canvas::OnScreen(Object::Create("Under"), -1).Self(), "under", Sized(600, 600));
    AddButton(screen, "early", Sized(400, 400));
    AddButton(screen, "late", Sized(200, 200));
    // Added without a place, it lies over the buttons, but as it does not block, taps go through
    // it.
    AddRect(overlay, "Decoration");
    AddRect(overlay, "Panel", At(0, 150, 50, 50)).blocksPointer = true;

    // The half widths are 100, 200 and 300: at 0 all three buttons overlap and the last added
    // wins, at 150 "late" is missed, and at 250 only the canvas below is hit.
    for (const float x : {0.0f, 150.0f, 250.0f}) Tap({x, 0});
    EXPECT_THAT(TakeClicks(), ElementsAre("late", "early", "under"));

    Tap({0, 150});
    EXPECT_TRUE(Interface::TookPress());
    // Starts outside every element. Moving over a button afterwards neither claims the press nor
    // turns the release into a click.
    Send(Kind::Press, {500, 0});
    Send(Kind::Move, {0, 0});
    EXPECT_FALSE(Interface::TookPress());
    EXPECT_TRUE(Interface::IsPointerOver());
    Send(Kind::Release, {0, 0});
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(PointerTest, WhatHappensDuringAPressCanCancelItsClick) {
    const std::pair<const char*, std::function<void(Button&)>> cases[] = {
        {"hidden", [](Button& button) { button.Self().SetActive(false); }},
        {"destroyed", [](Button& button) { button.Self().Destroy(); }},
        {"disabled", [](Button& button) { button.SetInteractable(false); }},
        {"moved away",
         [](Button& button) {
             button.Area().SetAnchoredPosition({400, 0});
         }},
        {"scaled to nothing", [](Button& button) { button.Self().SetLocalScale(0); }},
        {"covered", [&](Button& button) { AddRect(*button.Self().Parent(), "Cover").blocksPointer = true; }},
        {"focus lost", [&](Button&) { Game().SetFocused(false); }},
    };
    // Focus is not given back after the last case, so a case added behind it would run without
    // focus.
    for (const auto& [name, interfere] : cases) {
        Object& panel = AddRect(screen, "Panel").Self();
        const Ref<Button> button = AddButton(panel, name, Sized(200, 200));
        Send(Kind::Press, {0, 0});
        Run(0.2f);
        // Proves that the press had taken hold before anything interferes with it.
        EXPECT_LT(button->Area().squash.y, 1) << name;
        interfere(*button);
        Send(Kind::Release, {0, 0});
        Run(0.5f);
        // A cancelled press must also let the button spring back; the Ref is empty where the
        // button was destroyed.
        EXPECT_TRUE(!button || button->Area().squash == Vec2(1)) << name;
        panel.Destroy();
    }
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(PointerTest, ButtonsWorkWhileTimeStandsStillAndMayDestroyThemselves) {
    Button& button = AddButton(screen, "once", Sized(200, 200));
    // Destroys the button from within its own signal, so the second tap must find nothing to
    // click.
    button.clicked.Connect(button, [&] { button.Self().Destroy(); });
    Time::SetScale(0);
    Tap({0, 0});
    Tap({0, 0});
    EXPECT_THAT(clicks, ElementsAre("once"));
}

TEST_F(PointerTest, ADragScrollsInsteadOfClickingAndTheMaskHidesWhatLeaves) {
    ScrollView& view = AddList();
    AddButton(view.content->Self(), "row", Top(0, -300, 400, 600));

    Send(Kind::Press, {0, 0});
    // A slip of about 9 units still counts as a tap and does not scroll.
    Send(Kind::Release, {4, 8});
    EXPECT_THAT(TakeClicks(), ElementsAre("row"));
    EXPECT_EQ(view.Offset(), 0);

    Send(Kind::Press, {0, 0});
    Send(Kind::Move, {0, 150});
    // Holding still before the release takes the speed out of the drag, so the list stays at 150
    // instead of coasting on.
    Run(0.5f);
    Send(Kind::Release, {0, 150});
    Run(0.5f);
    EXPECT_NEAR(view.Offset(), 150, 0.1f);
    // The scrolled row reaches up to 200 + 150 = 350, but the view ends at 200, so the part under
    // this tap is masked.
    Tap({0, 250});
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(PointerTest, AListComesToRestWithinItsEnds) {
    ScrollView& view = AddList();
    for (const auto& [stride, end] : {std::pair(90.0f, 600.0f), std::pair(-90.0f, 0.0f)}) {
        Send(Kind::Press, {0, 0});
        // The finger covers only 360 of the 600 units; momentum must carry the list the rest of
        // the way, and the end must stop it.
        for (const float strides : {1.0f, 2.0f, 3.0f}) Send(Kind::Move, {0, stride * strides});
        Send(Kind::Release, {0, stride * 4});
        Run(2);
        EXPECT_NEAR(view.Offset(), end, 0.1f);
        EXPECT_FALSE(view.IsMoving());
    }

    // The wheel goes to what lies under the pointer, and the last drag ended outside the view.
    Send(Kind::Move, {0, 0});
    Send({.kind = Kind::Wheel, .wheel = -50});
    EXPECT_NEAR(view.Offset(), 600, 0.1f);
    // Content shorter than the view leaves nothing to scroll, so the offset has to return to 0.
    view.content->SetSize({400, 300});
    Run(2);
    EXPECT_NEAR(view.Offset(), 0, 0.1f);
}

TEST_F(PointerTest, AFieldEditsWholeCharactersWhileItHasTheKeyboard) {
    Text& text = AddText(screen, "Name", Sized(400, 100), "");
    TextInput& field = text.Self().Add<TextInput>();
    field.text = text;
    field.maxLength = 4;
    std::vector<std::string> heard;
    field.submitted.Connect(field, [&](const std::string& value) { heard.push_back("submitted " + value); });
    field.finished.Connect(field, [&](const std::string& value) { heard.push_back("finished " + value); });
    const auto type = [&](const char* typed) { Send({.kind = Kind::Text, .text = typed}); };

    type("lost");
    Tap({0, 0});
    // The line break is dropped and the limit of 4 counts characters, not bytes: the text kept
    // takes 1 + 1 + 2 + 4 = 8 bytes. Backspace then removes all four bytes of the last character.
    type("Zo\në😀more");
    EXPECT_EQ(field.Value(), "Zoë😀");
    Send({.kind = Kind::Key, .key = Key::Backspace});
    Send({.kind = Kind::Key, .key = Key::Enter});
    type("lost");

    Tap({0, 0});
    // Not valid UTF-8, so it is replaced by U+FFFD. Tapping elsewhere then finishes the edit
    // without submitting it.
    type("\xff");
    Tap({0, 500});
    EXPECT_FALSE(Interface::IsTyping());
    EXPECT_THAT(heard, ElementsAre("submitted Zoë", "finished Zoë", "finished Zoë\uFFFD"));
}

TEST_F(PointerTest, EscapeAndEnterPressTheButtonsOfTheTopmostPanel) {
    const auto press = [&](Key key) {
        Send({.kind = Kind::Key, .key = key});
        return Interface::TookKey(key);
    };
    const auto keyed = [&](Object& parent, std::string name, Key key, Vec2 at) {
        AddButton(parent, std::move(name), At(at.x, at.y, 100, 100)).shortcut = key;
    };
    keyed(screen, "main on the display", Key::Enter, {-300, 0});
    EXPECT_FALSE(press(Key::Escape) || press(Key::Enter)) << "outside a panel the keys are the game's";

    Object& panel = AddRect(screen, "Panel").Self();
    AddRect(panel, "Dimmer", Window()).blocksPointer = true;
    keyed(panel, "close", Key::Escape, {300, 300});
    keyed(panel, "main", Key::Enter, {0, 0});
    Object& popup = AddRect(Canvas::OnScreen(Object::Create("Overlay"), 1).Self(), "Popup").Self();
    AddRect(popup, "Dimmer", Window()).blocksPointer = true;
    // The popup's only button is about to be hidden, so the popup takes both keys without a click,
    // and the panel beneath must not get them.
    keyed(popup, "hidden close", Key::Escape, {300, 300});
    popup.Child("hidden close").SetActive(false);
    EXPECT_TRUE(press(Key::Escape) && press(Key::Enter)) << "a popup that must be answered keeps the keys";
    EXPECT_THAT(TakeClicks(), IsEmpty());

    popup.SetActive(false);
    EXPECT_TRUE(press(Key::Escape) && press(Key::Enter));
    EXPECT_THAT(TakeClicks(), ElementsAre("close", "main"));
    // With two buttons on the same key neither is clicked, yet the key still counts as taken.
    keyed(panel, "another main", Key::Enter, {0, -200});
    EXPECT_TRUE(press(Key::Enter)) << "two main buttons leave the choice to the player";
    EXPECT_THAT(TakeClicks(), IsEmpty());

    Text& text = AddText(panel, "Name", Sized(400, 100), "");
    text.Self().Add<TextInput>().text = text;
    Tap({0, 0});
    EXPECT_TRUE(press(Key::Escape));
    EXPECT_THAT(TakeClicks(), IsEmpty()) << "in a field Escape only ends the typing";
}

}  // namespace
}  // namespace engine
