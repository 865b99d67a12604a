/*
 * Builds the message for a locked zone: a card with the zone's picture and number, and two
 * conditions for opening it. The texts and the picture start empty and are filled through the
 * UIMessager on the root.
 */
#include "content/art/widgets/Widgets.h"
#include "content/scenes/hotel/display/Parts.h"
#include "hotel/display/UIMessager.h"

namespace content::hotelscene {
namespace {

using namespace widgets;

// The tick and the lock lie on the same spot and both start switched on, so whoever fills the row
// has to show one and hide the other.
hotel::UIMessager::Condition AddCondition(Object& sheet, std::string name, float y) {
    Object& row = AddCard(sheet, std::move(name), Right(-320, y, 540, 104));
    const Place mark = Right(-62, 4, 66, 66);
    return {AddNote(row, Stretch(34, 8, 110, 16), "", 44).Aligned(Align::Left),
            AddImage(row, "Met", mark, icons::Tick()).Self(), AddImage(row, "Unmet", mark, icons::Lock()).Self()};
}

}  // namespace

void BuildZoneMessage(const Display& display) {
    Object& root = AddGroup(display.screen, "UIMessager");
    Object& sheet = PopIn(AddImage(root, "LockedZone", Bottom(0, 370, 920, 420), PanelFace()).Self());
    AddRibbon(sheet, Top(0, -4, 520, 116), "<lock>Locked", Tone::Purple);
    Object& card = AddCard(sheet, "Zone", Left(180, -24, 250, 250), Tone::Purple);

    auto& message = root.Add<hotel::UIMessager>();
    message.background = sheet;
    message.iconImg = AddIcon(card, At(0, 34, 140, 140), {});
    // The word and the number meet at a fixed gap, so that a number of two digits grows away from the word.
    AddLabel(card, Bottom(-34, 58, 130, 58), "Zone", 46).Aligned(Align::Right).Named("Word");
    // The word's box ends at -34 + 65 = 31 and this one starts at 85 - 38 = 47, which makes the
    // gap 16.
    message.nameTxt =
        AddLabel(card, Bottom(85, 58, 76, 58), "", 50).Aligned(Align::Left).Colored(kHighlight).Named("Name");
    message.previousZone = AddCondition(sheet, "PreviousZone", 40);
    message.level = AddCondition(sheet, "Level", -88);
}

}  // namespace content::hotelscene
