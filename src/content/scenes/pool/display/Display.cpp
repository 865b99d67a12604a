/*
 * Puts together the heads-up display, the tutorial and the popups for a pool world that is already
 * built. The main screen and its side columns come first, because buttons, counters and the advice
 * box hang from them; the popups follow on a screen of their own. The hud is created early and
 * passed along, since several builders each fill in some of its fields. The settings and calendar
 * buttons are made with the columns but kept until their panels exist.
 */
#include "content/scenes/pool/display/Display.h"

#include "content/art/characters/Looks.h"
#include "content/art/hints/Speech.h"
#include "content/art/widgets/Widgets.h"
#include "content/scenes/meta/daily/Daily.h"
#include "content/scenes/meta/wardrobe/Wardrobe.h"
#include "content/scenes/pool/PoolWorld.h"
#include "content/scenes/pool/display/Parts.h"
#include "content/scenes/shared/DisplayCovers.h"
#include "content/scenes/shared/GuidanceArrows.h"
#include "content/scenes/shared/ScreenOrder.h"
#include "content/scenes/shared/SettingsPopup.h"
#include "content/scenes/shared/SideColumn.h"
#include "foundation/guidance/AdviceDock.h"
#include "pool/annex/CameraTutorial.h"
#include "pool/display/ButtonAnimBase.h"
#include "pool/display/CanvasUIManager.h"
#include "pool/display/TourButtons.h"
#include "pool/tutorial/TutorialPool.h"

namespace content::poolscene {
namespace {

using namespace widgets;
using icons::Emoji;

/// A button down one side of the screen, which swells and clicks when it is tapped.
SideButton AddSideButton(Object& column, std::string name, Sprite icon, std::string_view caption, Tone tone) {
    const SideButton side = AddOpener(column, std::move(name), std::move(icon), caption, tone);
    side.button.Self().Add<pool::ButtonAnimBase>();
    return side;
}

/// A button that shows only while there is trouble, and keeps asking for attention.
Button& AddAlarm(Object& column, std::string name, std::string_view emoji, std::string_view caption) {
    const SideButton alarm = AddSideButton(column, std::move(name), Emoji(emoji), caption, Tone::Red);
    // The badge is switched on once and left on, since the whole button comes and goes with the
    // trouble.
    alarm.badge.SetActive(true);
    Wiggle(alarm.icon.Self(), 1.5f);
    return alarm.button;
}

// The controllers sit on the column and just refer to their buttons. An alarm's controller can
// therefore go on working while its button is hidden, which it couldn't do from the button itself.
void AddTourButtons(Object& left) {
    left.Add<pool::CompassController>().button =
        AddSideButton(left, "Compass", Emoji("🧭"), "Find", Tone::Green).button;
    left.Add<pool::BrokenPipeButton>().button = AddAlarm(left, "BrokenPipe", "🔧", "Leak");
    left.Add<pool::SneakerButton>().button = AddAlarm(left, "Sneaker", "🕵️", "Peeper");
}

void AddControls(Object& right, pool::CanvasUIManager& hud) {
    auto& map = right.Add<pool::MapPool>();
    map.mapBtn = AddSideButton(right, "Map", Emoji("🗺️"), "Map", Tone::Blue).button;
    // Reads the button through the field set just above, so these two lines can't be swapped.
    map.frame = map.mapBtn->Self();
    hud.speedUp = AddSideButton(right, "SpeedUp", Emoji("🐢"), "x1", Tone::Blue).button;
    hud.speedDown = AddSideButton(right, "SpeedDown", Emoji("🐇"), "x5", Tone::Orange).button;
}

void BuildTutorial(Object& screen, const PoolWorld& world) {
    AddGuidanceArrows(world.effects);
    world.player.camera.Self().Add<pool::CameraTutorial>();

    // The tutorial's logic lives in an object of its own outside the screen, which holds just the
    // advice box.
    Object& root = Object::Create("Tutorial");
    root.Add<pool::TutorialManager>().receptionDesk = world.deskPlace;
    auto& tutorial = root.Add<pool::TutorialPool>();
    tutorial.deskPlace = world.deskPlace;
    const hints::Speech speech = hints::AddSpeech(screen, "Advice", hints::UnderTopBar(), looks::Receptionist(2));
    tutorial.speech = speech.root;
    tutorial.advice = speech.text;
    auto& dock = root.Add<foundation::guidance::AdviceDock>();
    // The box may sit in two places, below the top bar or above the foot of the screen. It starts
    // in the first, where AddSpeech put it.
    dock.AddBox(speech.root.Require<engine::Rect>(), hints::UnderTopBar(), hints::AboveFoot());
    // Asks the tutorial afresh on each call and gives an empty list while it has no subject.
    // Holding the tutorial by reference works because it and the dock are components of the same
    // object and go together.
    dock.subjects = [&tutorial]() -> std::vector<foundation::guidance::Subject> {
        if (const auto subject = tutorial.Subject()) return {{subject}};
        return {};
    };
    // Also worked out on each call, because the covers change as the display does. The capture is
    // a reference to the screen, not a list taken now.
    dock.covers = [shown = engine::Ref<Object>(screen)] { return DisplayCovers(*shown); };
}

}  // namespace

void BuildDisplay(const PoolWorld& world) {
    Object& screen = AddScreen("Display", screen_order::kDisplay);
    auto& hud = screen.Add<pool::CanvasUIManager>();
    Object& left = AddSideColumn(screen, Side::Left);
    Object& right = AddSideColumn(screen, Side::Right);
    // The order of these calls is the order in which the buttons join their columns.
    Button& settings = AddSideButton(right, "Settings", icons::Gear(), "", Tone::Blue).button;
    Button& daily = AddSideButton(left, "Login", Emoji("🗓️"), "7 days", Tone::Yellow).button;
    AddTourButtons(left);
    AddControls(right, hud);
    BuildTopBar(screen, hud);
    BuildItemClock(screen);
    BuildTutorial(screen, world);
    metascene::DressAvatar(world.player);

    // From the bottom up. What opens by itself lies over what the player has opened.
    Object& panels = AddGroup(AddScreen("Popups", screen_order::kPopups), "Panels");
    BuildSettingsPopup(panels, settings);
    // The condition is passed as a function, not as a value, because the tutorial may still be
    // pending now and finished by the time the calendar asks.
    metascene::BuildLoginCalendar(panels, daily, [] { return !pool::TutorialPool::IsPending(); });
    BuildCashOffer(panels);
    BuildItemOffer(panels, hud);
    BuildSunbedPicker(panels, hud);
    BuildRoomPicker(panels);
    // Added last, so that it covers all the other panels.
    BuildLoadingPanel(panels);
}

}  // namespace content::poolscene
