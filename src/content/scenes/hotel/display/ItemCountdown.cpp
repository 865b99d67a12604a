#include "content/art/widgets/Widgets.h"
#include "content/scenes/hotel/display/Parts.h"
#include "hotel/display/UIMessager.h"

namespace content::hotelscene {

using namespace widgets;

void BuildItemCountdown(const Display& display) {
    // Under the level bar, which holds to the window's corner. It has a group of its own because the top bar hides.
    Object& corner = AddGroup(display.screen, "ItemTimerCorner", Window());
    Object& root = AddGroup(corner, "ItemTimer", TopLeft(335, -196, 230, 64));
    Object& pill = PopIn(AddImage(root, "Countdown", Stretch(), PillFace()).Self());
    pill.SetActive(false);

    auto& timer = root.Add<hotel::ItemTimerUIController>();
    timer.background = pill;
    timer.timerText = AddLabel(pill, Stretch(72, 0, 18, 0), "", 44);
    timer.clock = AddDial(pill, "Clock", Left(14, 0, 100, 100), icons::Emoji("⚡"), Tone::Orange).fill;
}

}  // namespace content::hotelscene
