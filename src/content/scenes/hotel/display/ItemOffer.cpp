/*
 * Builds the popup that offers a found item for watching an ad. The item's picture, name and
 * benefit start out empty and are handed to the panel component on the root, which stays active
 * while the popup's container is passed to it as its background.
 */
#include "content/art/widgets/Widgets.h"
#include "content/scenes/hotel/display/Parts.h"
#include "hotel/display/Offers.h"

namespace content::hotelscene {

using namespace widgets;

void BuildItemOffer(const Display& display) {
    Object& root = AddGroup(display.panels, "UIRewardPopupItem");
    const Popup popup = AddPopup(root, "ItemOffer", "Lucky find!", {860, 1060}, Tone::Pink);
    // The frame's own close button is hidden, which leaves the ad button and "No, thanks" as the
    // ways out.
    popup.close.Self().SetActive(false);

    auto& panel = root.Add<hotel::UIRewardPopupItem>();
    panel.backGround = popup.container;
    panel.imageItem = AddPrize(popup.body, Top(0, -220, 330, 330), {});
    panel.nameItem = AddLabel(popup.body, Top(0, -470, 700, 100), "", 76).Colored(kHighlight).Named("Name");
    panel.textBenefit = AddNote(popup.body, Top(0, -570, 720, 70), "", 42).Named("Benefit");
    panel.buttonAds = AddButton(popup.body, "Ads", Bottom(0, 185, 460, 144), "<ad>Get it", Tone::Blue);
    AddTextButton(popup.body, "NoThanks", Bottom(0, 45), "No, thanks").Self().Add<hotel::ButtonNoThankAds>();
}

}  // namespace content::hotelscene
