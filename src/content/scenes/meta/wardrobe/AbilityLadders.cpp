/*
 * Builds the two ladders of abilities, lists of steps that are bought from the one button beneath
 * them. AddLadder makes an empty list with its LadderView, price and button, and AddStep then
 * appends a cell to the list and an entry to the view. BuildAbilityPage and BuildAbilityPopup each
 * fill a ladder from AbilitySO and connect its button to their own component. The order of the
 * calls to AddStep is the order of the entries, so the data must come in climbing order.
 */
#include <fmt/format.h>

#include "content/scenes/meta/wardrobe/Pages.h"
#include "content/scenes/meta/wardrobe/Showcase.h"
#include "content/scenes/meta/wardrobe/Wardrobe.h"
#include "meta/abilities/AbilityPage.h"
#include "meta/abilities/AbilitySO.h"
#include "meta/abilities/LadderView.h"
#include "meta/abilities/UIAbilitiesManager.h"

namespace content::metascene {
namespace {

using meta::AbilityType;
using meta::LadderView;

// The height and the gap also set the length of the rail, so cells and list have to use the same
// two values.
constexpr float kCellHeight = 150;
constexpr float kCellGap = 16;
constexpr float kRailWidth = 130;

// There is no default case, so that compilers can warn when a new ability lacks an icon. None, and
// a value outside the enum, get the star.
Sprite IconOf(AbilityType type) {
    switch (type) {
        case AbilityType::Hotel_income: return icons::Cash();
        case AbilityType::Increases_the_number_of_transferred_products: return Emoji("🧻");
        case AbilityType::Movement_speed: return Emoji("👟");
        case AbilityType::Increases_the_cash_collection_radius: return Emoji("🧲");
        case AbilityType::Increases_the_tip_income: return Emoji("💰");
        case AbilityType::Increase_the_cleaning_speed: return Emoji("🧽");
        case AbilityType::Increase_the_cleaning_radius: return Emoji("🧹");
        case AbilityType::None: break;
    }
    return icons::Star();
}

/// What is written on a step's cell.
struct Step {
    // Chooses the icon only.
    AbilityType type;
    // Gives the step a wider knob and a yellow card.
    bool isSpecial;
    std::string badge;
    std::string name;
    std::string level;
    std::string amount;
};

void AddStep(LadderView& ladder, const Step& step) {
    // Taken from the list's area once, so the list must have its size before steps are added.
    const float width = ladder.scrollRect->Area().Size().x - 40;
    // The count is read before the push at the end, so the first step is Step0.
    Object& row = AddGroup(ladder.scrollRect->content->Self(), fmt::format("Step{}", ladder.abilityItems.size()),
                           Sized(width, kCellHeight));

    // Each rail is 150 + 16 + 1 = 167 long, while cells follow each other every 166. Neighbouring
    // pieces overlap by 1 and read as one unbroken line.
    const Place rail = Left(kRailWidth / 2 - 8, 0, 26, kCellHeight + kCellGap + 1);
    AddImage(row, "Rail", rail, Sprite::Box(0, kSoftInk));
    // Lies exactly over the rail and fills downward, so that progress runs on from cell to cell.
    Image& fill = AddFill(row, rail, Sprite::Box(0, ShadesOf(Tone::Green).main), engine::Fill::Downward);
    const Shades shades = ShadesOf(step.isSpecial ? Tone::Orange : Tone::Blue);
    const Place knob = Left(kRailWidth / 2 - 8, 0, step.isSpecial ? 116 : 88, 88);
    Object& badge =
        AddImage(row, "Number", knob, Sprite::Round().Gradient(shades.light, shades.main).Bordered(5, kInk)).Self();
    AddLabel(badge, Stretch(10), step.badge, 42);

    Object& card =
        AddCard(row, "Card", Stretch(kRailWidth, 0, 0, 0), step.isSpecial ? Tone::Yellow : Tone::White, step.isSpecial);
    Object& done = FadeIn(AddCard(card, "Done", Stretch(), Tone::Green));
    // Places go by their centre, so adding half of `room` fixes the texts' left edge at 150. With
    // a width of 800, `room` is 300 and the texts run from 150 to 450. The card is then 670 wide
    // and the amount starts at 453, so the two never meet, whatever the width.
    const float room = width - kRailWidth - 370;
    AddIcon(card, Left(80, 5, 104, 104), IconOf(step.type));
    AddNote(card, Left(150 + room / 2, 28, room, 58), step.name, 44).Aligned(Align::Left);
    AddNote(card, Left(150 + room / 2, -24, room, 44), step.level, 32)
        .Aligned(Align::Left)
        .Colored(kProse.WithAlpha(0.65f));
    AddLabel(card, Right(-122, 5, 190, 70), step.amount, 50).Aligned(Align::Right).Colored(kGain);
    PopIn(AddImage(done, "Tick", TopLeft(18, -18, 62, 62), icons::Tick()).Self());
    done.SetActive(false);

    // The finished look and the highlight are both hidden at this point, and the view holds what
    // it needs to show them.
    ladder.abilityItems.push_back({.root = row, .objDone = done, .objNext = AddHighlight(card), .fillImage = fill});
}

// Handed back as a pair because each caller connects the button to a component of its own.
struct Ladder {
    LadderView& view;
    Button& upgrade;
};

/// A list without steps that fills `parent` from `top` down, with the price and the button beneath it.
Ladder AddLadder(Object& parent, float top) {
    // The 170 left free at the bottom holds the purchase group, which reaches up to 146, and the
    // closing tag, which reaches up to 130. These two share the same space, so they are not meant
    // to show together.
    const ScrollList list = AddScrollList(parent, "Ladder", Stretch(0, top, 0, 170), 1, kCellGap);
    auto& view = list.view.Self().Add<LadderView>();
    view.scrollRect = list.view;

    Object& purchase = AddGroup(parent, "Purchase", Bottom(0, 76, 800, 140));
    view.resourcesAndButtonUpgrade = purchase;
    view.coinText = AddCounter(purchase, "Cost", At(-220, 4, 290, 88), icons::Coin()).value;
    Button& upgrade = AddButton(purchase, "Climb", At(180, 0, 420, 140), "⚡ Upgrade");
    // This sets the whole list, so callers must append their own dots afterwards.
    view.dots = {AddBadge(upgrade.Self())};
    // The call returns the text, whose parent is the whole tag with its background.
    view.objMax = AddTag(parent, Bottom(0, 80, 640, 100), "<star> All yours!", Tone::Yellow).Self().Parent();
    return {view, upgrade};
}

}  // namespace

// The component goes on `panel`, while the widgets go into `page`. The caller's dots join the one
// on the button.
void BuildAbilityPage(Object& panel, Object& page, std::vector<engine::Ref<Object>> dots) {
    auto& abilities = panel.Add<meta::AbilityPage>();
    AddSkinPreview(page, Top(-280, -175, 380, 380));
    // The figure's own level tag, on its pedestal.
    abilities.textLevel3d = AddTag(page, Top(-280, -338, 250, 64), "", Tone::Orange).Named("FigureLevel");
    abilities.textLevel = AddLabel(page, Top(170, -140, 560, 110), "", 92).Colored(kHighlight).Named("AbilityLevel");
    AddLabel(page, Top(170, -240, 560, 60), "Every step is yours for good", 36);

    // The figure's level tag ends 370 below the top, which is where the list begins.
    const Ladder ladder = AddLadder(page, 370);
    abilities.ladder = ladder.view;
    ladder.view.dots.insert(ladder.view.dots.end(), dots.begin(), dots.end());
    Calls(ladder.upgrade, abilities, &meta::AbilityPage::UpgradeAbility);
    for (const meta::AbilityProfile& profile : meta::AbilitySO::Load().abilityProfiles) {
        // A special step at level 10 gets the badge "lvl10", a plain one "10". An amount of 5
        // reads "+5%", or "+5" when isNothavePercent is set.
        AddStep(ladder.view,
                {.type = profile.type,
                 .isSpecial = profile.isSpecial,
                 .badge = fmt::format("{}{}", profile.isSpecial ? "lvl" : "", profile.numericalLevel),
                 .name = profile.detailText,
                 .level = fmt::format("lvl {}", profile.level),
                 .amount = fmt::format("+{}{}", profile.amountPercent, profile.isNothavePercent ? "" : "%")});
    }
}

void BuildAbilityPopup(Object& panels, Button& opener) {
    const auto [boosts, body, popup] =
        AddFramed<meta::UIAbilitiesManager>(panels, "Boosts", "Boosts", {960, 1400}, Tone::Orange);
    Opens(opener, boosts);

    const Ladder ladder = AddLadder(body, 0);
    boosts.ladder = ladder.view;
    // The opener's badge joins the button's, so one list of dots covers both places.
    ladder.view.dots.emplace_back(BadgeOf(opener));
    Calls(ladder.upgrade, boosts, &meta::UIAbilitiesManager::UpgradeAbility);
    for (const meta::popup::Ability& ability : meta::AbilitySO::Load().abilities) {
        // The player starts at level 1, so the first step leads to level 2.
        const int level = ability.abilityID + 2;
        AddStep(ladder.view, {.type = ability.Bonus().type,
                              .isSpecial = ability.isSpecial,
                              .badge = std::to_string(level),
                              .name = ability.abilityName,
                              .level = fmt::format("Lv{}", level),
                              .amount = fmt::format("+{}%", ability.Bonus().amount)});
    }
}

}  // namespace content::metascene
