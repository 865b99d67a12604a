/*
 * Builds the sheet on which the player picks a room's design, with three cards side by side that
 * differ in how they are obtained: free, for gems or by watching an ad. AddDesignCard makes the
 * parts they share, and BuildDesignPicker then adds the fitting button to each and stores it in
 * that card's controller. The pictures, star counts, money and gem price are left blank here and
 * handed over as references.
 */
#include "content/art/widgets/Widgets.h"
#include "content/scenes/hotel/display/Parts.h"
#include "hotel/display/ButtonSpendGemNotEnough.h"
#include "hotel/display/UIUpgradeRoom.h"

namespace content::hotelscene {
namespace {

using namespace widgets;

// The cards share this place, so their buttons line up whatever kind they are.
const Place kChooseButton = Bottom(0, 88, 276, 116);

hotel::UIRoomUpgradeCtrl& AddDesignCard(Object& row, const char* name, Tone tone) {
    Object& card = AddCard(row, name, Sized(316, 590), tone);
    auto& design = card.Add<hotel::UIRoomUpgradeCtrl>();
    AddLabel(card, Top(0, -44, 280, 56), name, 42);
    const Shades shades = ShadesOf(tone);
    AddImage(card, "Mount", Top(0, -216, 288, 270), Sprite::Box(26).Gradient(shades.light, shades.main));
    design.imageRoom = AddImage(card, "RoomImage", Top(0, -216, 276, 276), {});
    // The button sits on the picture itself, so a tap on the image tries the design, while the
    // button below chooses it.
    design.buttonTry = design.imageRoom->Self().Add<Button>();
    design.textStart = AddCounter(card, "Star", Top(-68, -392, 122, 52), icons::Star()).value;
    design.textMoney = AddCounter(card, "Money", Top(82, -392, 122, 52), icons::Cash()).value;
    return design;
}

}  // namespace

void BuildDesignPicker(const Display& display) {
    Object& root = AddGroup(display.panels, "UIUpgradeRoom");
    // The room stays in clear view above the sheet.
    Object& container = AddGroup(root, "DesignPicker");
    // The sheet starts hidden. The panel's component goes on `root` instead, which stays active
    // and can bring the sheet back.
    container.SetActive(false);
    AddDimmer(container, 0);
    Object& sheet = PopIn(AddImage(container, "Sheet", Bottom(0, 400, 1050, 770), PanelFace()).Self());
    AddRibbon(sheet, Top(0, 0, 620, 112), "Pick a design", Tone::Orange);
    AddNote(sheet, Bottom(0, 62, 900, 50), "Tap a picture to try it in the room", 34);
    Object& row = AddRow(sheet, At(0, 12), 14);

    hotel::UIRoomUpgradeCtrl& classic = AddDesignCard(row, "Classic", Tone::Green);
    classic.buttonGet = AddButton(classic.Self(), "Get", kChooseButton, "🎁 Free");

    hotel::UIRoomUpgradeCtrl& deluxe = AddDesignCard(row, "Deluxe", Tone::Purple);
    Button& gems = AddButton(deluxe.Self(), "Gems", kChooseButton, "", Tone::Purple);
    // The wide left margin keeps the price clear of the gem icon added next.
    gems.Caption().Area().SetPlace(Stretch(110, 12, 40, 12 + kLip));
    AddIcon(gems.Self(), Left(80, 7, 66, 66), icons::Gem());
    deluxe.buttonGem = gems.Self().Add<hotel::ButtonUpgradeRoomByGem>();
    deluxe.textGem = gems.Caption();

    hotel::UIRoomUpgradeCtrl& special = AddDesignCard(row, "Special", Tone::Blue);
    special.buttonAds = AddButton(special.Self(), "Ads", kChooseButton, "<ad>Watch", Tone::Blue);

    root.Add<hotel::UIUpgradeRoom>().backGround = container;
}

}  // namespace content::hotelscene
