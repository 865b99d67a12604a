/*
 * Builds the two panels in which the player picks one of three designs, for a sunbed or for a
 * room. AddPicker makes the sheet they share and returns its parts, and each builder then wires
 * those parts to its own controller.
 */
#include <fmt/format.h>

#include "content/scenes/pool/display/Parts.h"
#include "content/scenes/shared/PanelFrame.h"
#include "pool/display/ButtonUpgrade.h"
#include "pool/display/CanvasUIManager.h"
#include "pool/display/Panels.h"
#include "pool/display/UIRoomUpgrade.h"

namespace content::poolscene {
namespace {

using namespace widgets;

// Plain references to parts that belong to the scene, so a Picker owns nothing. It is meant for
// wiring up a controller right after AddPicker returns.
struct Picker {
    /// Hidden at first.
    Object& container;
    pool::ButtonUpgrade& buttonUpgrade;
    Button& done;
};

// The picture has no sprite yet, as the designs are known only when the panel opens. The result's
// order of button, picture and mark must match the fields of ComponentUI.
pool::ButtonUpgrade::ComponentUI AddChoice(Object& row, int index) {
    Object& card = AddCard(row, fmt::format("Card{}", index), Sized(300, 310), Tone::Blue);
    Image& picture = AddIcon(card, Stretch(16, 16, 16, 26), {});
    // A clear box with a border, so the card shows through. It reaches 8 past each edge: 316 by
    // 326 around a card of 300 by 310. The tick is its child and therefore shows and hides with
    // it.
    Object& mark = AddImage(card, "Chosen", Stretch(-8), Sprite::Box(44, Color::Clear()).Bordered(12, kGain)).Self();
    PopIn(AddIcon(mark, TopRight(-24, -24, 92, 92), icons::Tick()).Self());
    return {card.Add<Button>(), picture, mark};
}

/// Three cards on a low sheet, above which the thing itself stays in clear view.
Picker AddPicker(Object& parent, std::string name, std::string_view title, std::string_view confirm) {
    Object& container = AddGroup(parent, std::move(name));
    container.SetActive(false);
    AddDimmer(container, 0);
    Object& sheet = PopIn(AddImage(container, "Sheet", Bottom(0, 350, 1040, 660), PanelFace()).Self());
    AddRibbon(sheet, Top(0, 0, 620, 112), title, Tone::Orange);

    Object& row = AddRow(sheet, At(0, 66), 26);
    auto& buttonUpgrade = row.Add<pool::ButtonUpgrade>();
    // A card's place in this list is its index, so the cards have to be added in order.
    for (int index = 0; index < 3; ++index) buttonUpgrade.componentUIs.push_back(AddChoice(row, index));
    Button& done = AddButton(sheet, "Get", Bottom(0, 124, 440, 136), confirm);
    AddClickSounds(container);
    return {container, buttonUpgrade, done};
}

}  // namespace

void BuildSunbedPicker(Object& panels, pool::CanvasUIManager& hud) {
    const Picker picker = AddPicker(panels, "SunbedPicker", "Pick a sunbed", "👍 This one");
    // Sits on the container, which starts hidden, so it is the hud's reference that lets others
    // reach it.
    auto& panel = picker.container.Add<pool::UIUpgradeController>();
    panel.buttonUpgrade = picker.buttonUpgrade;
    panel.closeButton = picker.done;
    hud.uiUpgrade = panel;
}

// Here the controller sits on a root that stays active, because it handles two parts that both
// start hidden: the banner with the room's level and the picker itself.
void BuildRoomPicker(Object& panels) {
    Object& root = AddGroup(panels, "UIRoomUpgrade");
    const Picker picker = AddPicker(root, "RoomPicker", "Pick a design", "👍 This one");
    Object& banner = PopIn(AddGroup(root, "RoomLevel", Bottom(0, 840, 620, 132)));
    banner.SetActive(false);

    auto& panel = root.Add<pool::UIRoomUpgrade>();
    panel.notify = banner;
    panel.levelText = AddRibbon(banner, At(0, 0, 460, 132), "", Tone::Red);
    panel.pickRoom = picker.container;
    panel.buttonUpgrade = picker.buttonUpgrade;
    panel.getButton = picker.done;
}

}  // namespace content::poolscene
