/*
 * Builds the popup that offers to pay off the small rest of a price, either by watching an ad or
 * with gems. The controller sits on the root, outside the popup's container, and receives the
 * container, the buttons and the label for the amount left.
 */
#include "content/art/widgets/Widgets.h"
#include "content/scenes/hotel/display/Parts.h"
#include "hotel/display/ButtonSpendGemNotEnough.h"
#include "hotel/display/Offers.h"

namespace content::hotelscene {

using namespace widgets;

void BuildFinishPanel(const Display& display) {
    Object& root = AddGroup(display.panels, "UIRewardDoneSpendPoint");
    const Popup popup = AddPopup(root, "Finish", "Almost there!", {900, 980}, Tone::Orange);
    AddPrize(popup.body, Top(0, -190, 250, 250), icons::Emoji("🛠️"));
    const Counter left = AddCounter(popup.body, "PriceLeft", Top(10, -410, 280, 88), icons::Cash());
    AddNote(popup.body, Top(0, -540, 740, 130), "That's all there is left to pay.\nFinish it right now?", 44);

    Object& offers = AddRow(popup.body, Bottom(0, 90));
    auto& panel = root.Add<hotel::UIRewardDoneSpendPoint>();
    panel.backGround = popup.container;
    panel.buttonClose = popup.close;
    panel.textPriceLeft = left.value;
    panel.buttonAds = AddButton(offers, "Ads", {}, "<ad>Free", Tone::Blue);
    Button& gems = AddButton(offers, "Gems", {}, "", Tone::Purple);
    panel.buttonGem = gems.Self().Add<hotel::ButtonSpendGemNotEnough>();
    // The caption takes its number from the component, so the component has to be added first. The
    // text is set once and does not follow a later change of gemAmount.
    gems.Caption().Set("<gem>" + std::to_string(panel.buttonGem->gemAmount));
}

}  // namespace content::hotelscene
