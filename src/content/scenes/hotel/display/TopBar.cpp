/*
 * Builds the bar along the top of the hotel's screen, with the level on the left and the four
 * counters on the right, and gives the HUD the texts it has to update. It also sets up where
 * flying rewards start and land, and how an experience star is made.
 */
#include "content/art/widgets/Widgets.h"
#include "content/scenes/hotel/HotelWorld.h"
#include "content/scenes/hotel/display/Parts.h"
#include "content/scenes/shared/ScreenOrder.h"
#include "foundation/effects/FXManager.h"
#include "hotel/display/CanvasUiManager.h"
#include "hotel/display/ExpUI.h"

namespace content::hotelscene {

using namespace widgets;

void BuildTopBar(const Display& display, const HotelWorld& world) {
    // The Display is const, but its hud is a reference, so these writes reach the one shared
    // manager.
    hotel::CanvasUiManager& hud = display.hud;
    // As wide as the window, like the side columns, so that in a wide one the counters stand in its corners.
    Object& top = AddGroup(display.screen, "UITop", Window());
    hud.uiTop = top;

    const LevelBar level = AddLevelBar(top, "Experience", TopLeft(250, -88, 370, 72));
    // A single point must show beside the star.
    level.bar.fill.Area().SetPlace(Stretch(44, 8, 8, 8));
    auto& experience = level.bar.root.Add<hotel::ExpUI>();
    experience.imageExp = level.bar.fill;
    experience.textAmountExp = level.bar.caption;
    experience.textLevel = level.level;

    // Two rows: cash and gems stand at -88, with the smaller tickets and coins 84 below them at
    // -172.
    const Counter cash = AddCounter(top, "Cash", TopRight(-445, -88, 290, 72), icons::Cash());
    const Counter gems = AddCounter(top, "Gems", TopRight(-138, -88, 220, 72), icons::Gem());
    const Counter tickets = AddCounter(top, "Tickets", TopRight(-320, -172, 160, 52), icons::Ticket());
    const Counter coins = AddCounter(top, "Coins", TopRight(-118, -172, 180, 52), icons::Coin());
    hud.collectedMoney = cash.value;
    hud.collectedGem = gems.value;
    hud.gachaTicketAmount = tickets.value;
    hud.amountCarrot = coins.value;

    // Flying rewards get a screen of their own, whose order is set apart from the bar's.
    hud.objCenter = AddGroup(AddScreen("FlyingRewards", screen_order::kRewards), "Center", At(0, 0));
    hud.cashCounter = {cash.icon.Self(), cash.root};
    hud.gemCounter = {gems.icon.Self(), gems.root};
    hud.ticketCounter = {tickets.icon.Self(), tickets.root};
    hud.expCanvasTarget = level.star.Self();
    // Only a name and a recipe are stored, and no star is made yet. The recipe captures nothing,
    // so it can run long after this function has returned.
    world.effects.starExp = {"StarExp", [](Object& star) {
                                 Rect::On(star, Sized(130, 130));
                                 star.Add<Image>().sprite = icons::Star();
                                 star.Add<hotel::StarFx>();
                             }};
}

}  // namespace content::hotelscene
