/*
 * Puts together the restaurant's on-screen interface from an already built world. BuildDisplay
 * makes one screen with the top bar, tutorial and two button columns, then a second one for the
 * panels, and passes each opener button to the panel it opens. CanvasCtrl is the shared hub: the
 * counters' texts and both columns are stored in it as they are made. The world must already hold
 * its effects, desk place, player rig and MenuCtrl, since the builders read them at once.
 */
#include "content/scenes/restaurant/display/Display.h"

#include <algorithm>

#include "content/art/characters/Looks.h"
#include "content/art/hints/Speech.h"
#include "content/scenes/meta/daily/Daily.h"
#include "content/scenes/meta/wardrobe/Wardrobe.h"
#include "content/scenes/restaurant/display/Parts.h"
#include "content/scenes/shared/DisplayCovers.h"
#include "content/scenes/shared/GuidanceArrows.h"
#include "content/scenes/shared/PanelFrame.h"
#include "content/scenes/shared/ScreenOrder.h"
#include "content/scenes/shared/SideColumn.h"
#include "engine/scene/Find.h"
#include "foundation/guidance/AdviceDock.h"
#include "foundation/ui/PanelButtons.h"
#include "foundation/ui/UICtrl.h"
#include "meta/quests/UIDailyQuest.h"
#include "restaurant/display/CanvasCtrl.h"
#include "restaurant/kitchen/MenuCtrl.h"
#include "restaurant/pads/SpendPoint.h"
#include "restaurant/state/RestaurantCtrl.h"
#include "restaurant/tutorial/Tutorial.h"

namespace content::restaurantscene {

using namespace widgets;

namespace {

void BuildTopBar(Object& screen, restaurant::CanvasCtrl& hud) {
    // As wide as the window, like the side columns, so that in a wide one the counters stand in its corners.
    Object& top = AddGroup(screen, "UITop", Window());
    const Counter cash = AddCounter(top, "Cash", TopRight(-445, -88, 290, 72), icons::Cash());
    const Counter gems = AddCounter(top, "Gems", TopRight(-138, -88, 220, 72), icons::Gem());
    const Counter tickets = AddCounter(top, "Tickets", TopLeft(170, -88, 200, 72), icons::Ticket());
    hud.topBar = top;
    hud.textCash = cash.value;
    hud.textGem = gems.value;
    hud.gachaTicketAmount = tickets.value;
    // Has a screen of its own, so kRewards alone sets where it lies among the others, whatever the
    // top bar's place.
    hud.objCenter = AddGroup(AddScreen("FlyingRewards", screen_order::kRewards), "Center", At(0, 0));
    // Each pair is the icon first, then the whole counter around it.
    hud.cashCounter = {cash.icon.Self(), cash.root};
    hud.gemCounter = {gems.icon.Self(), gems.root};
    hud.ticketCounter = {tickets.icon.Self(), tickets.root};
}

void BuildTutorial(Object& screen, const RestaurantWorld& world) {
    AddGuidanceArrows(world.effects);
    Object& dock = AddGroup(screen, "AdviceDock");
    const hints::Speech speech = hints::AddSpeech(dock, "Advice", hints::AboveFoot(), looks::Bellhop());
    // Up there, it stands between the columns of buttons.
    auto& advice = dock.Add<foundation::guidance::AdviceDock>();
    // Two places for the same speech box: above the foot, where it is built, and near the top.
    advice.AddBox(speech.root.Require<engine::Rect>(), hints::AboveFoot(), Top(0, -305, 730, 300));
    // This callback outlives the function, so it holds a Ref to the screen, and it asks for the
    // covers afresh at each call.
    advice.covers = [shown = engine::Ref<Object>(screen)] { return DisplayCovers(*shown); };
    // Starts hidden; the tutorial gets this same object as `advice` and can show it from there.
    speech.root.SetActive(false);
    auto& tutorial = Object::Create("Tutorial").Add<restaurant::Tutorial>();
    tutorial.deskPlace = world.deskPlace;
    tutorial.objDoneTut = world.objDoneTut;
    tutorial.advice = speech.root;
    tutorial.textAdvice = speech.text;
}

void BuildQuests(Object& panels, Object& column) {
    Button& opener = AddOpener(column, "Quests", icons::Emoji("📋"), "Quests", Tone::Yellow).button;
    // The quest list is shared between scenes; the callback tells it when this one has nothing
    // left to offer for a quest type.
    metascene::BuildDailyQuests(panels, opener, "restaurant").isExhausted = [](meta::DailyQuestType type) {
        if (type != meta::DailyQuestType::OpenEatTable) return false;
        // Searched at each call, so pads paid for since then count. Inactive ones are included, or
        // tables not yet on offer would be missed and the quest would end too early.
        const auto pads = engine::FindAll<restaurant::DeskEatTimeBuyPoint>(engine::Search::IncludeInactive);
        // With two of three pads paid this is false; with no pads at all it is true.
        return std::ranges::all_of(pads, [](const auto& pad) { return pad->IsPaid(); });
    };
}

void BuildWardrobe(Object& panels, Object& column, const PlayerRig& player) {
    metascene::DressAvatar(player);
    Button& skins = AddOpener(column, "Skins", icons::Emoji("👕"), "Skins", Tone::Blue).button;
    const metascene::SkinPanels wardrobe = metascene::BuildSkinPanels(panels, skins);
    Button& gacha = AddOpener(column, "Gacha", icons::Emoji("🎰"), "Gacha", Tone::Blue).button;
    // Both openers get the component here, while Skins was already handed to BuildSkinPanels and
    // Gacha was not.
    for (Button* opener : {&skins, &gacha}) opener->Self().Add<foundation::ButtonOpenUI>();
    Opens(skins, wardrobe.skins);
    Opens(gacha, wardrobe.gacha);
}

}  // namespace

void BuildDisplay(const RestaurantWorld& world) {
    Object& screen = AddScreen("Display", screen_order::kDisplay);
    auto& hud = screen.Add<restaurant::CanvasCtrl>();
    BuildTopBar(screen, hud);
    BuildTutorial(screen, world);

    Object& left = AddSideColumn(screen, Side::Left);
    Object& right = AddSideColumn(screen, Side::Right);
    hud.sideButtons = {left, right};

    // From the bottom up. What opens by itself lies over what the player has opened.
    Object& panels = AddGroup(AddScreen("Popups", screen_order::kPopups), "Panels");
    // Added before the first panel, so the registry is present while they are being built.
    panels.Add<foundation::PanelRegistry>();
    BuildSettingsPanel(panels, AddOpener(right, "Settings", icons::Gear(), "", Tone::Blue).button);
    BuildMapPanel(panels, AddOpener(right, "Map", icons::Emoji("🗺️"), "Map", Tone::Blue).button);
    BuildQuests(panels, left);
    BuildWardrobe(panels, right, world.player);
    // The result is dereferenced unchecked, so a MenuCtrl must exist under the world's root. Its
    // food list must be filled by now too, as the cards are made from it here.
    BuildMenuPanel(panels, *foundation::FindPart<restaurant::MenuCtrl>(world.root));
    // This panel and the two after it take no opener button. The loading panel comes last and so
    // covers all the others.
    BuildNotEnoughPanel(panels);
    BuildRewardPanel(panels);
    BuildLoadingPanel(panels);
}

}  // namespace content::restaurantscene
