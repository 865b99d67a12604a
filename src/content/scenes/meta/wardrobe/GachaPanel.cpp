/*
 * Builds the gacha's full-screen page and the reveal that covers it after a draw. The page holds
 * one card per GachaSO, each with a turning stage for its machine, its prizes, a pity bar and
 * three ways to pay. The reveal stays hidden at first and holds a box to tap, a prize screen and a
 * flash. UIGachaSkin and UnlockBox share references to these parts and drive them, so each part
 * must be bound before the panel is used.
 */
#include <fmt/format.h>

#include "content/art/effects/Effects.h"
#include "content/art/wardrobe/GachaProps.h"
#include "content/scenes/meta/wardrobe/Pages.h"
#include "content/scenes/meta/wardrobe/Portraits.h"
#include "content/scenes/meta/wardrobe/Showcase.h"
#include "engine/animation/Animator.h"
#include "engine/render/ModelRenderer.h"
#include "meta/gacha/GachaProfileInUI.h"
#include "meta/gacha/GachaSO.h"
#include "meta/gacha/UIGachaSkin.h"
#include "meta/gacha/UnlockBox.h"
#include "meta/skins/RawImageModelManager.h"

namespace content::metascene {
namespace {

using meta::UIGachaSkin;

/// Has the figure jump for joy whenever its object is shown.
class CheerWhenShown : public engine::Component {
public:
    explicit CheerWhenShown(engine::Ref<engine::Animator> figure) : figure(figure) {}

private:
    // A moment later, when the figure's stage is up.
    void OnEnable() override {
        Invoke("Cheer", 0, [this] { figure->SetTrigger("cheer"); });
    }

    engine::Ref<engine::Animator> figure;
};

// The tone of the box follows the rarity of the skin, and only a special prize gets the pulsing
// star.
void AddSkinBox(Object& grid, const meta::ProbabilitySkin& prize) {
    Object& card = AddCard(grid, "SkinBox", Sized(138, 166), RarityTone(prize.idSkin), true);
    AddIcon(card, At(0, 5, 142, 142), SkinPortrait(prize.idSkin));
    if (prize.isSpecial) Pulse(AddIcon(card, TopLeft(16, -14, 58, 58), icons::Star()).Self(), 1.2f);
}

// The name, prizes and prices are written once from `gachaSo`. The pity bar's caption and fill go
// to the card's component, to be set later.
void AddMachine(Object& column, const meta::GachaSO& gachaSo, Tone tone) {
    const Shades shades = ShadesOf(tone);
    Object& card = AddCard(column, fmt::format("Machine{}", gachaSo.id), Sized(1000, 770), tone);
    AddRays(card, TopLeft(190, -250, 440, 440), shades.light);
    Object& stage = AddShowcase(card, "Machine", TopLeft(190, -270, 340, 500), {-0.15f, 2.3f}).stage;
    // The second colour changes with the tone, because gold would hardly stand out on a yellow
    // machine.
    wardrobe::BuildCapsuleMachine(stage.AddChild("Machine", {}, -16), shades.main,
                                  tone == Tone::Yellow ? palette::kPurple : palette::kGold);

    AddLabel(card, TopRight(-325, -70, 590, 80), gachaSo.name, 60);
    // Four boxes of 138 with gaps of 12 take 588, which just fits under the title's 590.
    Object& grid = AddGrid(card, TopRight(-325, -305), 4, 12);
    for (const meta::ProbabilitySkin& prize : gachaSo.listSkinToGacha) AddSkinBox(grid, prize);

    auto& machine = card.Add<meta::GachaProfileInUI>(gachaSo);
    const Bar pity = AddBar(card, "Pity", Bottom(0, 222, 920, 64), Tone::Orange);
    machine.textInsurance = pity.caption;
    machine.fillInsurance = pity.fill;

    Object& row = AddRow(card, Bottom(0, 104), 18);
    // Three buttons of 296 with gaps of 18 take 924 of the card's 1000.
    const Place size = Sized(296, 136);
    machine.buttonGem = AddButton(row, "ByGem", size, fmt::format("<gem>-{}", gachaSo.gemTodraw), Tone::Purple);
    machine.buttonTicket = AddButton(row, "ByTicket", size, fmt::format("<ticket> {}", gachaSo.gachaAmount));
    machine.buttonAds = AddButton(row, "ByAd", size, "<ad> Free", Tone::Blue);
}

meta::UnlockBox& AddUnlockBox(Object& reveal) {
    auto& unlock = AddGroup(reveal, "UnlockBox").Add<meta::UnlockBox>();
    FadeIn(AddRays(unlock.Self(), At(0, -60, 1300, 1300), ShadesOf(Tone::Pink).light.WithAlpha(0.6f)).Self());
    Object& stage = AddShowcase(unlock.Self(), "Box", Sized(1080, 1920), {-1.5f, 3.0f, 16}).stage;
    stage.AddChild("Pedestal").Add<engine::ModelRenderer>(wardrobe::Pedestal(0.92f, palette::kPurple)).Moving();
    unlock.box = wardrobe::BuildPrizeBox(stage.AddChild("Present", {}, 24));

    // The button spans the window, so a tap anywhere opens the box, not just one on the label.
    Object& tap = AddGroup(unlock.Self(), "OpenBox", Window());
    Pulse(AddLabel(tap, At(0, -660, 800, 110), "Tap to open!", 84).Self());
    unlock.idleBox = tap.Add<Button>();
    unlock.idleBox->squashes = false;
    return unlock;
}

Object& AddPrizeScreen(UIGachaSkin& gacha, Object& reveal) {
    Object& screen = AddGroup(reveal, "Prize");
    // Hidden before CheerWhenShown is added, so that the cheer waits until the prize is really
    // shown.
    screen.SetActive(false);
    const SkinPreview preview = AddSkinPreview(screen, Sized(1080, 1920), {-1.55f, 2.75f});
    effects::Confetti(preview.stage.AddChild("Confetti", {0, 0.2f, 0}));
    PopIn(screen.Child("Preview"));
    screen.Add<CheerWhenShown>(preview.manager.animator);

    gacha.textName = AddRibbon(screen, At(0, 760, 660, 150), "", Tone::Orange).Named("Name");
    // The ribbon's object is looked up by name. The "Name" given above belongs to the text inside
    // it.
    PopIn(screen.Child("Ribbon"), 0.3f);
    Object& marks = PopIn(AddRow(screen, At(0, -480)), 0.5f);
    // Each mark is the text's parent, so that hiding it hides the whole tag and not just the
    // words. The gacha holds all three.
    gacha.markSpecial = AddTag(marks, Sized(380, 96), "<star> SPECIAL", Tone::Yellow).Named("Special").Self().Parent();
    gacha.markNew = AddTag(marks, Sized(260, 96), "NEW!", Tone::Red).Named("New").Self().Parent();
    gacha.markDuplicate =
        AddTag(marks, Sized(480, 96), "🧪 Duplicate +1", Tone::Blue).Named("Duplicate").Self().Parent();

    Calls(AddButton(screen, "Share", At(-220, -680, 400, 146), "📸 Share", Tone::Blue), gacha,
          &UIGachaSkin::ShareCommunity);
    Calls(AddButton(screen, "GotIt", At(220, -680, 400, 146), "👍 Great!"), gacha, &UIGachaSkin::DismissReveal);
    gacha.textShared = AddLabel(screen, At(0, -840, 980, 110), "", 32).Wrapped().Plain().Named("Shared");
    return screen;
}

// The order matters: the unlock box comes first, since the prize screen and the flash are bound to
// it.
void AddReveal(UIGachaSkin& gacha, Object& page) {
    Object& reveal = AddGroup(page, "Reveal");
    // Everything below is built under a hidden parent, so nothing in the reveal plays while the
    // panel is put together.
    reveal.SetActive(false);
    FadeIn(AddBackdrop(reveal, Color::Hex(0x5a35b8), Color::Hex(0x1d1440)).Self());
    meta::UnlockBox& unlock = AddUnlockBox(reveal);
    unlock.bgSkinUnBox = AddPrizeScreen(gacha, reveal);
    // Spans the window and is added after the box and the prize. It is hidden before its component
    // goes on.
    unlock.bgFlash = AddImage(reveal, "Flash", Window(), Sprite::Box()).Self();
    unlock.bgFlash->SetActive(false);
    unlock.bgFlash->Add<meta::BGFlash>();

    gacha.bgUnlockBox = reveal;
    gacha.unlockBox = unlock.Self();
    // Both components refer to the same prize screen.
    gacha.bgSkinUnBox = unlock.bgSkinUnBox;
}

}  // namespace

foundation::GachaPanel& BuildGachaPanel(Object& panels) {
    auto& gacha = AddGroup(panels, "GachaPanel").Add<UIGachaSkin>();
    const Popup page = AddPanelPage(gacha, "GachaHall", "Gacha", Tone::Blue);
    Object& column = AddColumn(page.body, At(0, -42), 26);
    for (const meta::GachaSO& gachaSo : meta::GachaSO::Load()) {
        // The count is taken before the card is added, so the first machine is pink, the second
        // yellow, and so on.
        AddMachine(column, gachaSo, column.ChildCount() % 2 == 0 ? Tone::Pink : Tone::Yellow);
    }
    // The running mode's display tells the gacha its tickets.
    gacha.gachaTicketAmountInUiGacha = AddBalances(page, false);
    // Goes into the container and not the body, after all else, so that it covers the title and
    // balances too.
    AddReveal(gacha, page.container);
    return gacha;
}

}  // namespace content::metascene
