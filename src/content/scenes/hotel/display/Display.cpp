/*
 * Builds the hotel's on-screen display in three steps. BuildFrame makes the two screens, the side
 * columns with their opener buttons and the managers, and bundles references to them in a Display.
 * WireOpeners then hands the openers to the heads-up display and gives some of them their action.
 * After that BuildDisplay passes the bundle to one builder per panel, in an order that decides
 * which panel lies on top.
 */
#include "content/scenes/hotel/display/Display.h"

#include "content/art/widgets/Widgets.h"
#include "content/scenes/hotel/HotelWorld.h"
#include "content/scenes/hotel/display/Parts.h"
#include "content/scenes/shared/ScreenOrder.h"
#include "content/scenes/shared/SettingsPopup.h"
#include "content/scenes/shared/SideColumn.h"
#include "foundation/ui/PanelButtons.h"
#include "foundation/ui/PopupManager.h"
#include "hotel/display/Buttons.h"
#include "hotel/display/CanvasUiManager.h"
#include "hotel/display/UIManager.h"
#include "hotel/tutorial/CompassCtrl.h"

namespace content::hotelscene {
namespace {

using namespace widgets;
using icons::Emoji;

Display BuildFrame() {
    Object& screen = AddScreen("Display", screen_order::kDisplay);
    // The panels get a screen of their own, with its own place in the screen order, so they are
    // layered apart from the columns and the top bar.
    Object& panels = AddGroup(AddScreen("Popups", screen_order::kPopups), "Panels");

    Object& left = AddSideColumn(screen, Side::Left);
    Button& compass = AddOpener(left, "Compass", Emoji("🧭"), "Find", Tone::Green).button;
    Object& gifts = AddDrawer(left, "Gifts", Emoji("🎁"), "Gifts", Tone::Yellow);
    Object& right = AddSideColumn(screen, Side::Right);
    Button& settings = AddOpener(right, "Settings", icons::Gear(), "", Tone::Blue).button;
    Button& skins = AddOpener(right, "Skins", Emoji("👕"), "Skins", Tone::Blue).button;
    Button& abilities = AddOpener(right, "Abilities", Emoji("⚡"), "Boosts", Tone::Blue).button;
    Object& social = AddDrawer(right, "Social", Emoji("🌍"), "World", Tone::Blue);

    // The initializers run from top to bottom, and some add a button as they go, so this order
    // also decides when a button joins its column. On the left, the free offer comes after the
    // compass and the gifts drawer, and the quests come last. The designators have to follow the
    // order of the struct's members.
    const Openers openers{
        .settings = settings,
        .skins = skins,
        .abilities = abilities,
        .freeOffer = AddOpener(left, "FreeOffer", icons::Ad(), "Free", Tone::Yellow).button,
        .leaderboard = AddOpener(social, "Leaderboard", Emoji("🏆"), "Ranks", Tone::Blue).button,
        .compass = compass,
        .wheel = AddOpener(gifts, "Wheel", Emoji("🎡"), "Spin", Tone::Yellow).button,
        .piggyBank = AddOpener(gifts, "PiggyBank", Emoji("🐷"), "Piggy", Tone::Yellow).button,
        .quests = AddOpener(left, "Quests", Emoji("📋"), "Quests", Tone::Yellow).button,
        .pool = AddOpener(right, "Pool", Emoji("🏊"), "Pool", Tone::Green).button,
    };
    // The bundle holds references, so passing it on or copying it still leads to the same objects.
    // The registry and the popup manager both sit on the object that the panels are added to.
    return {.hud = screen.Add<hotel::CanvasUiManager>(),
            .registry = panels.Add<hotel::UIManager>(),
            .popups = panels.Add<foundation::PopupManager>(),
            .screen = screen,
            .panels = panels,
            .left = left,
            .gifts = gifts,
            .right = right,
            .social = social,
            .openers = openers};
}

void WireOpeners(const Display& display) {
    const Openers& openers = display.openers;
    hotel::CanvasUiManager& hud = display.hud;
    // The display gets whole objects rather than buttons, since its task is to show and hide them.
    // Giving it a column covers everything inside that column too.
    hud.buttonLeft = display.left;
    hud.buttonRight = display.right;
    hud.settingButton = openers.settings.Self();
    hud.skinIcon = openers.skins.Self();
    hud.abilityButton = openers.abilities.Self();
    hud.freeOfferButton = openers.freeOffer.Self();
    hud.iconLeaderBoard = openers.leaderboard.Self();
    hud.compass = openers.compass.Self();
    // The lock is a child of the compass button, so it moves with the compass and disappears when
    // the compass is hidden.
    hud.compassLock = AddImage(openers.compass.Self(), "Lock", TopRight(-12, -12, 56, 56), icons::Lock()).Self();
    hud.spinIcon = openers.wheel.Self();
    hud.piggyBank = openers.piggyBank.Self();
    hud.dailyTask = openers.quests.Self();

    display.screen.Add<hotel::CompassCtrl>().button = openers.compass;
    // The component is told what to open by a pointer to a UIManager method, so a further opener
    // of this kind needs one line here and no new class. Openers without such a line get their
    // action elsewhere, as the settings button does from its popup's builder.
    openers.skins.Self().Add<hotel::ButtonShowPanel>(&hotel::UIManager::OpenUISkin);
    openers.skins.Self().Add<foundation::ButtonOpenUI>();
    openers.wheel.Self().Add<hotel::ButtonShowPanel>(&hotel::UIManager::OpenUILuckyWheel);
    openers.piggyBank.Self().Add<hotel::ButtonShowPanel>(&hotel::UIManager::OpenUIPiggyBank);
}

}  // namespace

void BuildDisplay(const HotelWorld& world) {
    const Display display = BuildFrame();
    // The openers are wired before any panel is built, so a panel's builder can rely on the
    // heads-up display already knowing them.
    WireOpeners(display);
    BuildTopBar(display, world);
    BuildItemCountdown(display);
    BuildZoneMessage(display);
    BuildTutorials(display, world);

    // From the bottom up. What opens by itself lies over what the player has opened.
    BuildIntroductions(display);
    // The introductions are added before this and so lie lower, which lets a panel that is opened
    // from one of them cover it.
    BuildSocialPanels(display);
    BuildTravelPanels(display, world);
    BuildGiftPanels(display);
    BuildFinishPanel(display);
    BuildItemOffer(display);
    BuildDesignPicker(display);
    BuildWardrobePanels(display, world);
    // This popup is shared between scenes, so it takes just a parent and a button instead of the
    // hotel's whole Display.
    BuildSettingsPopup(display.panels, display.openers.settings);
    BuildOffers(display);
    BuildLevelUpPanel(display);
    BuildOpeningScreen(display);
}

}  // namespace content::hotelscene
