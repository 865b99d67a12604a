/*
 * Builds the wardrobe's widgets and hands them to the components that run them. BuildSkinPanels is
 * the way in: it makes the page and its two tabs, fills the skin tab with the preview, details,
 * actions and tiles, has the ability tab built elsewhere, and adds the fusion sheet and the gacha.
 * The builders put widgets into the fields of UISkin, DetailSkin and UIFusionSkin, and leave texts
 * empty for values known later. DressAvatar stands apart and ties the avatar in the scene to the
 * same looks.
 */
#include <fmt/format.h>

#include "content/art/characters/CharacterRig.h"
#include "content/art/effects/Effects.h"
#include "content/art/wardrobe/GachaProps.h"
#include "content/scenes/meta/wardrobe/Pages.h"
#include "content/scenes/meta/wardrobe/Portraits.h"
#include "content/scenes/meta/wardrobe/Showcase.h"
#include "content/scenes/meta/wardrobe/Wardrobe.h"
#include "content/scenes/shared/PlayerRig.h"
#include "engine/animation/Animator.h"
#include "meta/skins/ButtonLockSkin.h"
#include "meta/skins/DetailSkin.h"
#include "meta/skins/PlayerSkinManager.h"
#include "meta/skins/RawImageModelManager.h"
#include "meta/skins/UIFusionSkin.h"
#include "meta/skins/UISkin.h"

namespace content::metascene {
namespace {

using engine::Ref;
using meta::UISkin;

Sprite BoxPicture() {
    // The box is drawn once, at the first call, and shared by the locked skin's box and the fusion
    // sheet.
    static const Sprite picture = Sprite::Thumbnail(wardrobe::PrizeBoxModel());
    return picture;
}

meta::ButtonSkinCtrl AddSkinTile(Object& grid, int id) {
    Object& card = AddCard(grid, fmt::format("Skin{}", id), Sized(148, 192), RarityTone(id), true);
    // The icon starts without a sprite and gets its portrait when enabled. The id is captured by
    // value, since the function outlives this call.
    KeepPortrait(AddIcon(card, At(0, 5, 166, 166), {}), [id] { return id; });
    // Braced initialisers run in the order written, so the children join the card as portrait,
    // highlight, lock, tick and count. Moving a line changes their order among the siblings.
    return {.button = card.Add<Button>(),
            .imageSelect = AddHighlight(card),
            .lock = AddImage(card, "Lock", BottomRight(-26, 34, 58, 58), icons::Lock()).Self(),
            .tick = PopIn(AddImage(card, "Tick", TopRight(-20, -18, 66, 66), icons::Tick()).Self()),
            .textDuplicates =
                AddLabel(card, BottomRight(-46, 38, 76, 44), "", 36).Aligned(Align::Right).Named("Duplicates")};
}

// Puts the controls for every state of a skin into one row: wear, in use, upgrade, unlock and
// gacha. Nothing is hidden here; DetailSkin gets a handle on each.
void AddActions(meta::DetailSkin& detail, Object& page) {
    Object& row = AddRow(page, Bottom(0, 535), 20);
    detail.btnSelect = AddButton(row, "Select", Sized(380, 132), "👕 Wear");
    detail.isSelect = AddImage(row, "InUse", Sized(380, 112), PillFace()).Self();
    AddLabel(*detail.isSelect, Stretch(20), "<tick> In use", 52).Colored(kGain);
    detail.btnUpgrade = AddButton(row, "Upgrade", Sized(380, 132), "<ad> Upgrade", Tone::Blue);

    // There is a button for each condition that a skin may have, up to kMostConditions. Each
    // carries both faces, because the kind of condition depends on the skin shown and not on the
    // button's place.
    for (int i = 0; i < meta::SkinProfile::kMostConditions; ++i) {
        auto& unlock =
            AddButton(row, fmt::format("Unlock{}", i), Sized(310, 132), "").Self().Add<meta::ButtonLockSkin>();
        unlock.adsFace = ButtonFace(Tone::Blue);
        unlock.gemFace = ButtonFace(Tone::Purple);
        detail.buttonLockSkins.emplace_back(unlock);
    }
    detail.buttonSelectLock = AddButton(row, "WinIt", Sized(320, 132), "<ticket> Gacha", Tone::Pink);
}

/// The figure jumps for joy, in a shower of confetti.
void CelebrateImprovements(UISkin& shop, const SkinPreview& preview) {
    Object& confetti = preview.stage.AddChild("Confetti", {0, 0.2f, 0});
    effects::Confetti(confetti);
    confetti.SetActive(false);
    // The function outlives this call, so it holds the confetti by Ref and takes its own copy of
    // the animator handle, while `preview` itself may go.
    shop.improved.Connect(shop, [&shop, confetti = Ref<Object>(confetti), figure = preview.manager.animator] {
        figure->SetTrigger("cheer");
        // Off and on again restarts the shower; switching on confetti that is already falling
        // would change nothing.
        confetti->SetActive(false);
        confetti->SetActive(true);
        // Or it would fall again whenever the page is opened.
        shop.CancelInvoke("SweepUp");
        // Cancelling the earlier call gives each shower its full time. With improvements at 0 and
        // 2 seconds, the first sweep would come at 3 and cut the second shower short after one
        // second; now the sweep comes at 5.
        shop.Invoke("SweepUp", 3, [confetti] { confetti->SetActive(false); });
    });
}

void BuildSkinPage(UISkin& shop, Object& page) {
    // The figure stays in the middle of whatever room a tall screen adds.
    Object& top = AddGroup(page, "Detail", Stretch(0, 0, 0, 690));
    CelebrateImprovements(shop, AddSkinPreview(top, At(0, 10, 760, 760)));

    auto& detail = top.Add<meta::DetailSkin>();
    shop.detailSkin = detail;
    detail.textName = AddLabel(page, Bottom(0, 665, 900, 90), "", 72).Named("Name");
    detail.imageChoose = AddGroup(top, "Rank", Left(125, 30, 190, 190));
    AddIcon(*detail.imageChoose, Top(0, -60, 130, 130), Emoji("🏅"));
    detail.textLevel = AddLabel(*detail.imageChoose, Bottom(0, 26, 230, 56), "", 44).Named("Level");
    detail.textSpeed = AddCounter(top, "Speed", Left(140, -115, 190, 62), Emoji("👟")).value;
    // This lies on exactly the same spot as Rank, so the two would cover each other if both were
    // showing.
    detail.imageBox = PopIn(AddGroup(top, "Locked", Left(125, 30, 190, 190)));
    Wiggle(AddIcon(*detail.imageBox, Stretch(), BoxPicture()).Self());
    AddIcon(*detail.imageBox, BottomRight(-24, 24, 90, 90), icons::Lock());

    const SideButton fusion =
        AddSideButton(top, "Fuse", Right(-110, 0, 150, 160), Emoji("🧪"), Tone::Green, "Fusion");
    Calls(fusion.button, shop, &UISkin::OpenUIFusionSkin);
    detail.dotFusion = fusion.badge;
    AddActions(detail, page);

    Object& grid = AddGrid(AddWell(page, Bottom(0, 222, 1000, 444)), At(0, -4), 6, 14);
    // Tiles are added in order of id from 0, so a tile's index in the list is its skin's id.
    // Leaving out or sorting skins here would break that match.
    for (int id = 0; id < meta::SkinCatalogue::Count(); ++id) shop.buttonSkinCtrls.push_back(AddSkinTile(grid, id));
}

meta::UIFusionSkin& BuildFusionSheet(Object& page) {
    const Popup sheet = AddDialog(page, "Fusion", "Fusion", {880, 980});
    auto& fusion = sheet.container.Add<meta::UIFusionSkin>();
    AddNote(sheet.body, Top(0, -30, 760, 60), "Two duplicates make a gacha ticket.", 38);

    const Tile used = AddTile(sheet.body, "Used", Top(-220, -260, 290, 350), "", {}, "", Tone::Purple);
    // The id is asked for at each enable, so one icon serves whichever skin is being fused. The
    // function keeps a reference to `fusion`, which sits on the sheet that holds this icon.
    KeepPortrait(used.icon, [&fusion] { return fusion.IdSkin(); });
    fusion.imageSkin = used.icon.Self();
    fusion.box = AddImage(used.root, "Box", Sized(170, 170), BoxPicture()).Self();
    fusion.textQuatily = used.heading;
    fusion.textAmountToFusion = used.amount;
    Bob(AddIcon(sheet.body, Top(-8, -260, 100, 100), icons::Arrow()).Self(), {16, 0}, 0.9f);
    fusion.textAmountFusion =
        AddTile(sheet.body, "Gained", Top(220, -260, 290, 350), "you get", icons::Ticket(), "", Tone::Pink).amount;

    AddNote(sheet.body, Top(-150, -535, 400, 70), "Tickets wanted", 44);
    fusion.input = AddField(sheet.body, "Count", Top(220, -535, 290, 110), "0", 6);
    Calls(AddButton(sheet.body, "Fuse", Bottom(0, 90, 420, 140), "🧪 Fuse"), fusion, &meta::UIFusionSkin::Fusion);
    return fusion;
}

}  // namespace

void DressAvatar(const PlayerRig& player) {
    // The look is worked out anew at each call, so for the player's own clothes it takes the
    // character and outfit of that moment.
    player.object.Add<meta::PlayerSkinManager>().dress = [body = Ref<CharacterRig>(player.body)](int idSkin) {
        body->Dress(SkinLook(idSkin));
    };
}

SkinPanels BuildSkinPanels(Object& panels, Button& skinsOpener) {
    auto& shop = AddGroup(panels, "SkinsPanel").Add<UISkin>();
    const Popup page = AddPanelPage(shop, "SkinShop", "Wardrobe", Tone::Purple);
    const std::vector<Tab> tabs =
        AddTabs(page.body, Bottom(0, 58, 1000, 120), Stretch(0, 70, 0, 140), {"👕 Skins", "⚡ Abilities"});
    shop.bgSkin = tabs[0].page;
    shop.bgAbility = tabs[1].page;
    BuildSkinPage(shop, tabs[0].page);
    // Two badges go along: the one on the button that opens the wardrobe, and a new one on the
    // abilities tab inside it.
    BuildAbilityPage(shop.Self(), tabs[1].page, {BadgeOf(skinsOpener), AddBadge(tabs[1].button.Self())});
    shop.uiFusionSkin = BuildFusionSheet(page.container);
    AddBalances(page);

    // The gacha is a panel of its own beside the shop, while the fusion sheet lives in the shop's
    // page.
    foundation::GachaPanel& gacha = BuildGachaPanel(panels);
    shop.uiGachaSkin = gacha;
    return {shop, gacha};
}

}  // namespace content::metascene
