/*
 * Builds the level-up panel: a crest with the new level, a row of novelties, the rewards and two
 * ways to claim them. The pieces that change from level to level are created blank and handed to
 * the UILevelUp component, which sits on the root while the container below it starts switched
 * off. The lobby swatches are rendered once, during the build, from the looks of the HotelDecor.
 */
#include "content/art/Modelling.h"
#include "content/art/widgets/Widgets.h"
#include "content/scenes/hotel/display/Parts.h"
#include "hotel/display/UILevelUp.h"
#include "hotel/state/HotelDecor.h"

namespace content::hotelscene {
namespace {

using namespace widgets;

/// A corner of the lobby in that look.
Sprite Swatch(const hotel::HotelDecor::Look& look) {
    // The gold strip is wider than the carpet, 1.4 against 1.15, so an edge of 0.125 shows on
    // either side. The carpet reaches up to 0.07 and the gold to 0.04, so their faces never share
    // a plane and flicker.
    ModelBuilder corner;
    corner.Box({0, -0.1f, 0}, {3, 0.2f, 3}, look.floor);
    corner.Box({0, 0.02f, 0.1f}, {1.4f, 0.04f, 2.8f}, palette::kGold);
    corner.Box({0, 0.04f, 0.1f}, {1.15f, 0.06f, 2.82f}, look.carpet);
    corner.Box({0, 0.7f, -1.4f}, {3, 1.4f, 0.2f}, look.wall);
    corner.Box({0, 1.44f, -1.4f}, {3.06f, 0.12f, 0.28f}, palette::kWhite);
    return Sprite::Thumbnail(corner.Build(), 20, 32);
}

Image& AddNovelty(Object& row, const char* name, std::string_view heading) {
    Object& card = AddCard(row, name, Sized(270, 270), Tone::Purple, true);
    Image& picture = AddIcon(card, Stretch(36, 44, 36, 36), {});
    AddTag(card, Top(0, 0, 230, 58), heading);
    return picture;
}

Text& AddReward(Object& row, const char* name, Sprite icon, Tone tone) {
    // The name serves twice, as the object's name and as the caption on the tile, so renaming one
    // renames the other.
    const Tile tile = AddTile(row, name, Sized(230, 260), name, std::move(icon), "", tone);
    return tile.amount;
}

}  // namespace

void BuildLevelUpPanel(const Display& display) {
    Object& root = AddGroup(display.panels, "UILevelUp");
    Object& container = AddGroup(root, "LevelUp");
    container.SetActive(false);
    FadeIn(AddDimmer(container, 0.82f).Self());
    Object& column = PopIn(AddColumn(container, At(0, 0), 44));

    auto& panel = root.Add<hotel::UILevelUp>();
    panel.backGround = container;
    Object& crest = AddGroup(column, "Crest", Sized(800, 520));
    Image& star = AddPrize(crest, Top(0, -200, 400, 400), icons::Star());
    panel.textStart = AddLabel(star.Self(), At(0, -14, 190, 190), "", 150).Named("Level");
    AddRibbon(crest, Bottom(0, 66), "Level up!", Tone::Red);

    Object& novelties = AddRow(column, {}, 30);
    panel.imageCarpet = AddNovelty(novelties, "Decor", "NEW LOOK");
    panel.imageItem = AddNovelty(novelties, "Item", "UNLOCKED");
    // The sprites keep the order of the looks, so an index into one list fits the other. Without a
    // HotelDecor at this moment the list stays empty, so the decor has to exist before the panel
    // is built.
    if (const auto decor = hotel::HotelDecor::Instance()) {
        for (const auto& look : decor->looks) panel.carpetSprites.push_back(Swatch(look));
    }

    Object& sheet = AddImage(column, "Rewards", Sized(840, 360), PanelFace()).Self();
    Object& rewards = AddRow(sheet, At(0, 8), 22);
    panel.textCash = AddReward(rewards, "Cash", icons::Cash(), Tone::Green);
    panel.textGem = AddReward(rewards, "Gems", icons::Gem(), Tone::Blue);
    panel.textCarrot = AddReward(rewards, "Coins", icons::Coin(), Tone::Yellow);

    Object& choices = AddRow(column, {}, 30);
    AddButton(choices, "Claim", Sized(400, 150), "🎁 Claim").Self().Add<hotel::ButtonNoThankLevelUp>();
    panel.buttonGet = AddButton(choices, "Double", Sized(400, 150), "<ad>Claim x2", Tone::Blue);
    Pulse(panel.buttonGet->Self(), 1.04f);
}

}  // namespace content::hotelscene
