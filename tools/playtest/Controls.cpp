/*
 * Finds controls by path among the objects that are showing, and works them with the pointer and
 * the keyboard. AllShown gathers the matches, FindControl prefers one that can be tapped now, and
 * Obstacle tells why another can't. TapWhenReachable ties these together: it looks the control up,
 * scrolls to it, lets it come to rest and taps its middle, or tries again until its patience ends.
 * Many of these calls run game steps, during which objects may vanish, so controls are held in a
 * Ref and tested again after each wait.
 */
#include "playtest/Controls.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include <fmt/ranges.h>

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"

namespace playtest {
namespace {

using namespace engine;
using Kind = InputEvent::Kind;

/// How long a player waits for a panel to open or clear away.
constexpr float kPatience = 3;

// The last name must be the object's own; the rest may match any ancestors in that order, with
// gaps between. "Shop/Buy" fits Shop/Row3/Buy: Buy matches, Row3 is passed over, Shop matches. If
// a nearer ancestor fits but what stands above it doesn't, the search goes on further up.
bool Matches(const Object& object, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (object.name != path.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    for (const Object* above = object.Parent(); above; above = above->Parent()) {
        if (Matches(*above, path.substr(0, slash))) return true;
    }
    return false;
}

void CollectShown(Object& object, std::string_view path, std::vector<Object*>& found) {
    // Returning here leaves out the whole branch, so a child of a hidden object is never found,
    // even if it is active itself.
    if (!object.ActiveSelf() || object.IsDoomed()) return;
    if (Matches(object, path)) found.push_back(&object);
    for (Object* child : object.Children()) CollectShown(*child, path, found);
}

std::vector<Object*> AllShown(std::string_view path) {
    std::vector<Object*> found;
    // Canvases are walked from last to first, so matches on the topmost come first. Within one
    // canvas a parent comes before its children.
    for (const Canvas* canvas : Interface::Canvases() | std::views::reverse) CollectShown(canvas->Self(), path, found);
    return found;
}

/// What a path leads to, for a failure: the shown objects that it matches, or that there are none.
std::string Matched(std::string_view path, const Object* except = nullptr) {
    // Keeps a failure readable: of five matches three are named, followed by "and 2 more".
    constexpr std::size_t kMostNamed = 3;
    std::vector<std::string> named;
    std::size_t others = 0;
    for (const Object* object : AllShown(path)) {
        if (object == except) continue;
        if (named.size() < kMostNamed) named.push_back(object->Path());
        ++others;
    }
    // With an exception given, finding nothing else is no fault but means that the name was
    // unambiguous, so there is nothing to say.
    if (named.empty()) return except ? "" : "nothing that is showing matches it";
    const std::string more = others > named.size() ? fmt::format(" and {} more", others - named.size()) : "";
    return fmt::format("it matches {}{}", fmt::join(named, ", "), more);
}

/// Why a tap in its middle would not reach the handler; empty if it would.
std::string Obstacle(const PointerHandler& handler) {
    if (!handler.IsRunning()) return "it is hidden";
    const Vec2 pixel = PixelOf(handler.Self());
    // Clamping changes only a point that lies outside, so a pixel exactly on the edge still counts
    // as on the screen.
    if (pixel != glm::clamp(pixel, Vec2(0), Input::ScreenSize())) return "it is off the screen";
    if (Interface::HandlerAt(pixel) != &handler) {
        // Something else would get the tap, or nothing would. The topmost element there is named,
        // as it is what a failure needs to show.
        const Rect* cover = Interface::ElementAt(pixel);
        return cover ? "the tap would land on " + cover->Self().Path() : "it doesn't take the pointer";
    }
    const auto* button = dynamic_cast<const Button*>(&handler);
    return !button || button->IsInteractable() ? "" : "it is not interactable";
}

/// Of those with that name, one that can be tapped now if there is one.
template <class Control>
Control* FindControl(std::string_view path) {
    // Kept as a fallback when none can be tapped, so that the caller can scroll to it or say what
    // is in its way. Null means that no shown match holds such a control.
    Control* first = nullptr;
    for (const Object* object : AllShown(path)) {
        Control* control = object->GetInChildren<Control>();
        if (control && Obstacle(*control).empty()) return control;
        if (!first) first = control;
    }
    return first;
}

// Steps until one step leaves the element's transform unchanged, for half a second at most. The
// element can be destroyed by a step, hence the test on both sides of it.
void WaitUntilStill(Bot& bot, const Ref<Object>& element) {
    // Some elements sway for ever, so this gives up quietly.
    for (int step = 0; step < Time::kStepsPerSecond / 2 && element; ++step) {
        const Mat4 before = element->LocalToWorld();
        bot.Step();
        if (element && element->LocalToWorld() == before) return;
    }
}

// Looks the control up afresh after each step, since a panel may open, close or be rebuilt
// meanwhile. At least one attempt is made before the deadline counts.
void TapWhenReachable(Bot& bot, std::string_view name, const std::function<PointerHandler*()>& find) {
    const double deadline = bot.Seconds() + kPatience;
    for (Ref<PointerHandler> target = find();; target = find()) {
        if (target && target->IsRunning() && !Obstacle(*target).empty()) ScrollTo(bot, target->Self());
        if (target && Obstacle(*target).empty()) WaitUntilStill(bot, target->Self());
        // Asked again, because scrolling and waiting ran steps that may have covered, moved or
        // removed the control.
        const std::string obstacle = target ? Obstacle(*target) : "no such control is showing";
        if (obstacle.empty()) {
            // A stall after the tap names what it went to, and what else the name would have fitted.
            const std::string alike = Matched(name, &target->Self());
            // Noted before the tap, whose own steps can already fail and should name it.
            bot.NoteTap(
                fmt::format("\"{}\" went to {}{}", name, target->Self().Path(), alike.empty() ? "" : "; " + alike));
            return bot.Tap(PixelOf(target->Self()));
        }
        if (bot.Seconds() >= deadline) {
            const std::string found = target ? "the control found is " + target->Self().Path() : Matched(name);
            bot.Fail(fmt::format("can't tap \"{}\": {}; {}", name, obstacle, found));
        }
        bot.Step();
    }
}

void PressKey(Bot& bot, Key key) {
    Input::Get().Push({.kind = Kind::Key, .key = key});
    bot.Step();
}

}  // namespace

Object* FindShown(std::string_view path) {
    const std::vector<Object*> found = AllShown(path);
    return found.empty() ? nullptr : found.front();
}

Object& WaitUntilShown(Bot& bot, std::string_view path, float timeout) {
    bot.WaitUntil(
        fmt::format("\"{}\" is showing", path), [&] { return IsShown(path); }, timeout);
    // Never null here: WaitUntil returns as soon as the path is showing, with no step in between.
    return *FindShown(path);
}

void WaitUntilHidden(Bot& bot, std::string_view path, float timeout) {
    const double start = bot.Seconds();
    while (IsShown(path)) {
        // The message is put together at the moment of the stall, so it names what is still
        // showing then.
        if (bot.Seconds() - start >= timeout)
            bot.Fail(fmt::format("stalled: waited {} s until \"{}\" is hidden; {}", timeout, path, Matched(path)));
        bot.Step();
    }
}

bool CanTap(const Button& button) { return Obstacle(button).empty(); }

bool CanTap(std::string_view path) {
    const Button* button = FindControl<Button>(path);
    return button && CanTap(*button);
}

std::vector<Ref<Button>> TappableButtons() {
    std::vector<Ref<Button>> buttons;
    for (const Canvas* canvas : std::vector(Interface::Canvases())) {
        // Buttons on canvases that stand in the world are left out.
        if (canvas->space != Canvas::Space::Screen) continue;
        for (const Ref<Button>& button : canvas->Self().GetAllInChildren<Button>()) {
            if (CanTap(*button)) buttons.push_back(button);
        }
    }
    return buttons;
}

Vec2 PixelOf(const Object& element) { return Canvas::ToScreen(element.Require<Rect>().Centre()); }

void TapButton(Bot& bot, std::string_view path) {
    TapWhenReachable(bot, path, [&] { return FindControl<Button>(path); });
}

void TapButton(Bot& bot, Ref<Button> button) {
    // Once the button is destroyed this yields null, and the tap fails with "no such control is
    // showing" after the usual patience.
    TapWhenReachable(bot, button->Self().Path(), [&] { return button.Get(); });
}

void ScrollTo(Bot& bot, Ref<Object> element) {
    constexpr int kMostDrags = 60;
    // Null for an element outside any scroll view; the loop then never runs and nothing is
    // dragged.
    const Ref<ScrollView> view = element->GetInParents<ScrollView>();
    for (int drag = 0; drag < kMostDrags && view && element; ++drag) {
        WaitUntilStill(bot, element);
        if (!view || !element) return;
        const bool vertical = view->axis == Axis::Vertical;
        // A drag starts in the middle of the view, so just under half its size keeps the finger
        // inside. In a view 800 units high the reach is 360: if the list follows the finger, 900
        // missing units take drags of 360, 360 and 180.
        const float reach = 0.45f * view->Area().Size()[vertical];
        const float missing = view->OffsetOf(element->Require<Rect>()) - view->Offset();
        const Vec2 from = PixelOf(view->Self());
        const Rect* under = Interface::ElementAt(from);
        // Near enough, or the middle of the view is covered by something that isn't part of it,
        // which would take the drag instead.
        if (std::abs(missing) < 25 || !under || !under->Self().IsInside(view->Self())) return;

        const Vec2 direction = vertical ? Vec2(0, 1) : Vec2(-1, 0);
        bot.Press(from);
        // The missing distance is in canvas units and the finger moves in pixels, hence the
        // factor.
        bot.DragTo(from + direction * std::clamp(missing, -reach, reach) * Canvas::PixelsPerUnit());
        // Holding still before letting go keeps the list from gliding on.
        bot.Wait(0.3f);
        bot.Release();
    }
}

std::string ReadText(Bot& bot, std::string_view path) {
    for (const Object* object : AllShown(path)) {
        // A text field answers with its value, ahead of any Text inside it. If an object has
        // neither, the next match is tried.
        if (const TextInput* field = object->Get<TextInput>()) return field->Value();
        if (const Text* text = object->GetInChildren<Text>()) return text->Value();
    }
    bot.Fail(fmt::format("no text is showing at \"{}\": {}", path, Matched(path)));
}

void TypeInto(Bot& bot, std::string_view path, std::string_view text) {
    TapWhenReachable(bot, path, [&] { return FindControl<TextInput>(path); });
    const Ref<TextInput> field = FindControl<TextInput>(path);
    // The length is read once, in bytes, and each press takes one step. Letters of several bytes
    // therefore get more presses than they need.
    for (size_t left = field->Value().size(); left > 0; --left) PressKey(bot, Key::Backspace);
    Input::Get().Push({.kind = Kind::Text, .text = std::string(text)});
    bot.Step();
}

void PressEnter(Bot& bot) { PressKey(bot, Key::Enter); }

}  // namespace playtest
