/*
 * Builds the popup for choosing a character and the one for dressing it. Each has a live figure on
 * top and cards below, and registers its cards in a list where the position is the id. The
 * pictures aren't made here: the icons start empty, and each component gets a function that makes
 * a picture on request. The characters' component also holds the outfit popup.
 */
#include <fmt/format.h>

#include "content/art/wardrobe/Outfits.h"
#include "content/scenes/meta/wardrobe/Pages.h"
#include "content/scenes/meta/wardrobe/Portraits.h"
#include "content/scenes/meta/wardrobe/Showcase.h"
#include "content/scenes/meta/wardrobe/Wardrobe.h"
#include "meta/outfits/UIChooseCharacter.h"
#include "meta/outfits/UICosplayCharacter.h"

namespace content::metascene {
namespace {

using meta::CosplayType;
using meta::Outfit;

/// The live figure at the top of a popup.
void AddMirror(Object& body, Tone tone) {
    Object& glass = AddCard(body, "Mirror", Top(0, -350, 860, 700), tone, true);
    AddSkinPreview(glass, At(0, 8, 620, 660), {-0.34f, 1.9f});
}

meta::UICosplayCharacter& BuildOutfitPopup(Object& panels) {
    const auto [outfits, body, popup] =
        AddFramed<meta::UICosplayCharacter>(panels, "Outfits", "Outfits", {940, 1310}, Tone::Pink);
    AddMirror(body, Tone::Pink);
    // Takes the character as well, since the same kind and id can look different on each.
    outfits.picture = [](int character, CosplayType kind, int id) {
        return Sprite::Thumbnail(wardrobe::ItemModel(character, kind, id), 20, kind == CosplayType::Shoes ? 25 : 8);
    };

    // The labels must follow the order of kCosplayTypes, as the loop below pairs kinds and tabs by
    // position.
    const std::vector<Tab> tabs =
        AddTabs(body, Bottom(0, 356, 860, 104), Bottom(0, 140, 860, 280), {"Hair", "Shirt", "Pants", "Shoes"});
    for (const CosplayType kind : meta::kCosplayTypes) {
        // The panel is pushed only at the end of the loop, so the size is still this kind's index:
        // 0 for the first, then 1.
        meta::PanelType panel{.cosplayType = kind, .page = tabs[outfits.panelTypes.size()].page, .buttonChange = {}};
        Object& row = AddRow(AddWell(*panel.page, Stretch()), At(0, -4), 16);
        for (int id = 0; id < Outfit::kItemsPerKind; ++id) {
            Object& card = AddCard(row, fmt::format("Item{}", id), Sized(192, 224));
            // Pushed in order of id, so an item's place in the list is its id.
            panel.buttonChange.push_back(
                {card.Add<Button>(), AddIcon(card, At(0, 6, 156, 156), {}), AddChosenMark(card)});
        }
        outfits.panelTypes.push_back(std::move(panel));
    }
    return outfits;
}

}  // namespace

void BuildCharacterPopups(Object& panels, Button& opener) {
    const auto [characters, body, popup] =
        AddFramed<meta::UIChooseCharacter>(panels, "Characters", "Characters", {940, 1400}, Tone::Blue);
    Opens(opener, characters);
    characters.portrait = [](const Outfit& outfit) { return Portrait(wardrobe::OutfitLook(outfit)); };
    characters.uiCosplayCharacter = BuildOutfitPopup(panels);
    AddMirror(body, Tone::Blue);

    for (int id = 0; id < Outfit::kCharacters; ++id) {
        // Centres three tiles: ids 0, 1 and 2 land at -294, 0 and 294. Each is 268 wide, which
        // leaves gaps of 26. Another number of characters needs another formula.
        const float x = 294 * static_cast<float>(id - 1);
        const Tile tile = AddTile(body, fmt::format("Character{}", id), Bottom(x, 315, 268, 360), "", {},
                                  wardrobe::CharacterName(id));
        tile.icon.Area().SetPlace(Stretch(10, 22, 10, 84));
        // A child of the body and not of the tile, so that choosing and dressing stay separate
        // buttons. It ends at 116, below the tile, which starts at 135.
        Button& dress = AddButton(body, "Dress", Bottom(x, 58, 268, 116), "👗 Dress", Tone::Pink);
        PopIn(dress.Self());
        characters.characterItems.push_back({tile.root.Add<Button>(), tile.icon, AddChosenMark(tile.root), dress});
    }
}

}  // namespace content::metascene
