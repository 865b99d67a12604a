/*
 * Builds the piggy bank panel, the upgrade dialog inside it, and the welcome back popup that leads
 * to it. BuildPiggyBank frames the bank first, fills in its widgets, and then adds the other two,
 * storing both in the bank. Amounts start blank, and the buttons call methods of UIPiggyBank or
 * UIWelcomeBack, which hold the behaviour.
 */
#include "content/scenes/meta/Hoards.h"
#include "content/scenes/meta/gifts/Gifts.h"
#include "content/scenes/shared/PanelFrame.h"
#include "foundation/services/RewardedAd.h"
#include "hotel/display/UIManager.h"
#include "meta/piggy/UIPiggyBank.h"

namespace content::metascene {
namespace {

using meta::UIPiggyBank;
using meta::UIWelcomeBack;

// The popup is returned so that the bank can keep it; it is entered neither in the registry nor
// among the popups here.
UIWelcomeBack& BuildWelcomeBack(const Display& display) {
    const auto [welcome, body, popup] =
        AddFramed<UIWelcomeBack>(display.panels, "WelcomeBack", "Welcome back!", {900, 1080}, Tone::Orange);
    AddPrize(body, Top(0, -220, 380, 380), hoards::Piggy());
    AddNote(body, Top(0, -500, 760, 120), "While you were away,\nyour piggy bank saved", 44);
    welcome.amountText = AddCounter(body, "Amount", Top(20, -640, 340, 104), icons::Cash()).value;
    Button& claim = AddButton(body, "Claim", Bottom(0, 85, 520, 148), "🐷 Go and get it");
    Pulse(Calls(claim, welcome, &UIWelcomeBack::GoToPiggyBank).Self(), 1.04f);
    return welcome;
}

void AddUpgradeFrame(UIPiggyBank& bank) {
    // The dialog hangs from the bank's background, so the bank must be framed before this runs.
    const Popup frame = AddDialog(*bank.backGround, "PiggyUpgrade", "A bigger piggy", {820, 880});
    bank.upgradeFrame = frame.container;
    AddPrize(frame.body, Top(0, -170, 280, 280), hoards::Piggy());
    AddNote(frame.body, Top(0, -370, 700, 60), "It will hold more cash", 42);
    bank.textUpgrade = AddLabel(frame.body, Top(0, -465, 700, 100), "", 72).Colored(kGain).Named("Capacity");
    Calls(AddButton(frame.body, "Ads", Bottom(0, 85, 460, 144), "<ad>Upgrade", Tone::Blue), bank,
          &UIPiggyBank::ClickUpgradePiggyBank);
}

}  // namespace

void BuildPiggyBank(const Display& display) {
    const auto [bank, body, popup] =
        AddFramed<UIPiggyBank>(display.panels, "Piggy", "Piggy bank", {920, 1220}, Tone::Pink);
    display.registry.uiPiggyBank = bank;
    bank.badge = BadgeOf(display.openers.piggyBank);

    // The panel gets the group, while the wiggle runs on the picture inside it, so the panel can
    // move or scale the group without disturbing that motion.
    bank.imagePiggy = AddGroup(body, "Picture", Top(0, -280, 420, 420));
    Wiggle(AddPrize(*bank.imagePiggy, Sized(420, 420), hoards::Piggy()).Self());
    const Bar bar = AddBar(body, "Amount", Top(20, -640, 700, 88), Tone::Green);
    AddIcon(bar.root, Left(0, 2, 124, 124), icons::Cash());
    bank.imageFill = bar.fill;
    bank.textAmount = bar.caption;
    AddNote(body, Top(0, -780, 780, 120),
            fmt::format("It saves 1 cash every {} seconds,\neven while you are away.",
                        meta::PiggyBank::kManySecondToEarnPerCash));

    const SideButton upgrade =
        AddSideButton(body, "Upgrade", TopRight(-70, -470), icons::Upgrade(), Tone::Blue, "Bigger");
    bank.upgradeButton = upgrade.button;
    // The upgrade and the doubled claim are both paid for with an ad, so both buttons carry
    // HideWithoutAds. The plain claim does not, which leaves a way to take the cash.
    upgrade.button.Self().Add<foundation::HideWithoutAds>();
    Object& buttons = AddRow(body, Bottom(0, 80), 30);
    Calls(AddButton(buttons, "Claim", Sized(400, 144), "🔨 Claim"), bank, &UIPiggyBank::Claim);
    Calls(AddButton(buttons, "Double", Sized(400, 144), "<ad>Claim x2", Tone::Blue), bank, &UIPiggyBank::ClickedX2)
        .Self()
        .Add<foundation::HideWithoutAds>();

    AddUpgradeFrame(bank);
    bank.uiWelcomeBack = BuildWelcomeBack(display);
}

}  // namespace content::metascene
