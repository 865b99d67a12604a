/*
 * Dresses the player's avatar, gives it a follower, and builds the panels for skins, outfits, pets
 * and abilities. Skins and abilities use openers the display already has, while the rest get new
 * ones in a "Style" drawer placed right after the skins opener. The drawer must exist before the
 * openers that go into it.
 */
#include "content/scenes/hotel/HotelWorld.h"
#include "content/scenes/hotel/display/Parts.h"
#include "content/scenes/meta/PanelFrame.h"
#include "content/scenes/meta/wardrobe/Wardrobe.h"
#include "content/scenes/shared/SideColumn.h"
#include "hotel/display/Buttons.h"
#include "hotel/display/UIManager.h"
#include "hotel/state/GameManager.h"
#include "meta/LevelGate.h"

namespace content::hotelscene {

using namespace metascene;

void BuildWardrobePanels(const Display& display, const HotelWorld& world) {
    DressAvatar(world.player);
    AddPetFollower(world.player);

    Object& style = AddDrawer(display.right, "Style", Emoji("✨"), "Style", Tone::Blue);
    style.Parent()->SetSiblingIndex(display.openers.skins.Self().SiblingIndex() + 1);
    // One name serves as both the object's name and its caption. The staff level gates every
    // opener made here, while the drawer itself has no gate.
    const auto addOpener = [&](const char* name, Sprite icon) -> Button& {
        Button& opener = AddOpener(style, name, std::move(icon), name, Tone::Blue).button;
        display.screen.Add<meta::LevelGate>(opener.Self(), hotel::GameManager::kStaffLevel);
        return opener;
    };

    const SkinPanels panels = BuildSkinPanels(display.panels, display.openers.skins);
    display.registry.uiSkin = panels.skins;
    display.registry.uiGachaSkin = panels.gacha;
    addOpener("Gacha", icons::Ticket()).Self().Add<hotel::ButtonShowPanel>(&hotel::UIManager::OpenUIGacha);
    BuildCharacterPopups(display.panels, addOpener("Outfit", Emoji("🎩")));
    BuildPetPopup(display.panels, addOpener("Pets", Emoji("🐶")));
    BuildAbilityPopup(display.panels, display.openers.abilities);
}

}  // namespace content::hotelscene
