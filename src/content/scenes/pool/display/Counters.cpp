/*
 * Builds the counters along the top of the screen and the pill with the item clock. The labels and
 * fills it creates are handed to the hud and to small controllers, which change them during play.
 */
#include "content/art/widgets/Widgets.h"
#include "content/scenes/pool/display/Parts.h"
#include "pool/display/CanvasUIManager.h"
#include "pool/display/Stars.h"

namespace content::poolscene {

using namespace widgets;

void BuildTopBar(Object& screen, pool::CanvasUIManager& hud) {
    // As wide as the window, like the side columns, so that in a wide one the counters stand in its corners.
    Object& top = AddGroup(screen, "UITop", Window());
    hud.collectedMoney = AddCounter(top, "Cash", TopRight(-445, -88, 290, 72), icons::Cash()).value;
    hud.collectedGem = AddCounter(top, "Gems", TopRight(-138, -88, 220, 72), icons::Gem()).value;

    const LevelBar level = AddLevelBar(top, "Stars", TopLeft(250, -88, 370, 72));
    // This caption is also the controller's statText below, so the zero is just what it starts
    // with.
    level.bar.caption.Set("0");
    auto& stars = top.Add<pool::UIStar>();
    stars.levelText = level.level;
    stars.starBar = level.bar.fill;
    stars.statText = level.bar.caption;

    auto& effect = AddGroup(screen, "Center", At(0, 0)).Add<pool::CollectStarEffect>();
    effect.target = level.star.Self();
    // A recipe for one flying star, run for each star that the effect makes, so nothing is created
    // here yet.
    effect.star = {"Star", [](Object& star) {
                       Rect::On(star, Sized(130, 130));
                       star.Add<Image>().sprite = icons::Star();
                   }};
}

void BuildItemClock(Object& screen) {
    Object& pill = PopIn(AddImage(screen, "ItemClock", Top(20, -206, 250, 64), PillFace()).Self());
    // Sits on the screen, not on the pill it is given, so that hiding the pill doesn't switch the
    // timer off with it.
    auto& timer = screen.Add<pool::ItemTimerUI>();
    timer.clockUI = pill;
    timer.timerText = AddLabel(pill, Stretch(72, 0, 18, 0), "", 44);
    timer.clock = AddDial(pill, "Clock", Left(14, 0, 100, 100), icons::Emoji("⚡"), Tone::Orange).fill;
}

}  // namespace content::poolscene
