/*
 * Builds the loading screen: a backdrop, some bobbing icons, the title and a bar that fills by a
 * timed component.
 */
#include "content/art/widgets/Widgets.h"
#include "content/scenes/pool/display/Parts.h"
#include "foundation/ui/TimedFill.h"
#include "foundation/ui/UIBase.h"

namespace content::poolscene {

using namespace widgets;

void BuildLoadingPanel(Object& panels) {
    Object& screen = AddGroup(panels, "Loading");
    screen.Add<foundation::UILoadingPool>();
    // Comes first because later children are drawn over earlier ones.
    AddBackdrop(screen, Color::Hex(0x7fe3f0), Color::Hex(0x1f86d8));
    AddPrize(screen, At(0, 180, 440, 440), icons::Emoji("🏖️"));
    Bob(AddIcon(screen, At(-340, 420, 170, 170), icons::Emoji("🍹")).Self());
    Bob(AddIcon(screen, At(340, -10, 170, 170), icons::Emoji("🐠")).Self(), {0, 22}, 1.1f);
    AddLabel(screen, At(0, 660, 900, 150), "Pool & Spa", 124).Colored(kHighlight);
    AddLabel(screen, At(0, -230, 900, 100), "Warming the water...", 64);
    // The time is set on the component that Add returns, which sits on the bar's fill, not on the
    // bar.
    AddBar(screen, "Bar", At(0, -350, 720, 68), Tone::Yellow).fill.Self().Add<foundation::ImageLoading>().timeFill =
        1.5f;
}

}  // namespace content::poolscene
