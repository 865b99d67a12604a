/*
 * Builds the popups that give cash, gems or coins: free rewards, packages, the bag of cash, the
 * shortage offers and the daily offer. The panels read their figures from OfferTables or leave a
 * blank label for the panel to fill, and they look up names, pictures and tones in kCurrencies.
 * AddOffer makes the shared layout of the gem, coin and daily offers. The builders then connect
 * the buttons and enter the panel among the display's popups or tie it to an opener.
 */
#include "content/art/hotel/Pickups.h"
#include "content/scenes/meta/Hoards.h"
#include "content/scenes/meta/gifts/Gifts.h"
#include "content/scenes/shared/PanelFrame.h"
#include "foundation/services/RewardedAd.h"
#include "foundation/ui/PopupManager.h"
#include "meta/offers/AdOffers.h"
#include "meta/offers/OfferPopups.h"
#include "meta/offers/OfferTables.h"

namespace content::metascene {
namespace {

using foundation::PopupManager;
using meta::OfferTables;

// `picture` is a function and not a finished sprite, so one entry can supply hoards of different
// sizes: 2 on the prize cards, 4 in the package rows.
struct Currency {
    const char* name;
    Sprite (*picture)(int size);
    Tone tone;
};

/// By PackageOfferType.
constexpr std::array<Currency, 3> kCurrencies{{
    {"Cash", hoards::Cash, Tone::Green},
    {"Gems", hoards::Gems, Tone::Blue},
    {"Coins", hoards::Coins, Tone::Yellow},
}};

// Lays out one offer and sets the panel's contents and take button, so callers may use both as
// soon as this returns. `Offer` has to derive from OfferPopup, whose Take the button calls.
template <class Offer>
Framed<Offer> AddOffer(const Display& display, const std::string& name, std::string_view title, Tone tone,
                       const meta::OfferData& data) {
    const auto framed = AddFramed<Offer>(display.panels, name, title, {900, 1040}, tone);
    const meta::Reward contents = data.Contents();
    framed.panel.contents = contents;

    Object& stage = AddCard(framed.body, "Stage", Top(0, -235, 820, 460), tone, true);
    Object& prizes = AddRow(stage, At(0, 44), 130);
    const std::array amounts{contents.cash, contents.gems, contents.coins};
    // The numbers index both `amounts` and kCurrencies, so the two must keep the order cash, gems,
    // coins. Prizes appear as gems, coins, cash, and a zero amount gets no picture: 500 cash, 0
    // gems and 3 coins show coins and then cash.
    for (const size_t kind : {1, 2, 0}) {
        if (amounts[kind] == 0) continue;
        Object& prize =
            *AddPrize(prizes, Sized(230, 230), kCurrencies[kind].picture(2), Color::White()).Self().Parent();
        AddLabel(prize, Bottom(0, -64, 260, 100), fmt::format("+{}", amounts[kind]), 84);
    }
    AddTag(stage, TopLeft(110, -6, 190, 62), "FREE");
    AddNote(framed.body, Top(0, -570, 780, 130), data.Description(), 44).Named("Includes");
    Button& take = AddButton(framed.body, "Take", Bottom(0, 85, 580, 148), "🎁 Take it");
    framed.panel.takeButton = take;
    // The template argument is spelled out because Take belongs to the base class while the panel
    // has the derived type.
    Pulse(Calls<meta::OfferPopup>(take, framed.panel, &meta::OfferPopup::Take).Self(), 1.04f);
    return framed;
}

}  // namespace

void BuildAdRewards(const Display& display) {
    using meta::UIRewardByAds;
    const auto framed = AddFramed<UIRewardByAds>(display.panels, "AdRewards", "Free rewards", {960, 840}, Tone::Blue);
    UIRewardByAds& panel = framed.panel;
    Opens(display.openers.freeOffer, panel);
    AddNote(framed.body, Top(0, -50, 820, 70), "Watch a video and take your pick!", 44);

    Object& choices = AddRow(framed.body, Bottom(0, 275), 20);
    // The return type is written out because a lambda would otherwise deduce a plain Text and
    // return a copy, not the label in the scene.
    const auto add = [&](const Currency& currency, void (UIRewardByAds::*click)()) -> Text& {
        Object& card = AddCard(choices, currency.name, Sized(280, 530), currency.tone);
        AddPrize(card, Top(0, -190, 190, 190), currency.picture(2), Color::White());
        AddNote(card, Top(0, -50, 240, 60), currency.name, 44);
        Calls(AddButton(card, "Ads", Bottom(0, 92, 236, 116), "<ad>Free", Tone::Blue), panel, click);
        return AddLabel(card, Top(0, -325, 240, 80), "", 66).Named("Amount");
    };
    panel.textCash = add(kCurrencies[0], &UIRewardByAds::ClickedCash);
    panel.textGem = add(kCurrencies[1], &UIRewardByAds::ClickedGems);
    // What the panel calls carrot is the currency shown to the player as coins.
    panel.textCarrot = add(kCurrencies[2], &UIRewardByAds::ClickedCarrot);
}

void BuildPackageOffer(const Display& display, Button& opener) {
    const auto& packages = OfferTables::Load().packageOfferData;
    // A row takes 240, its height of 220 plus the gap of 20, and 280 is left for the rest of the
    // panel. Three packages give a height of 1000.
    const Vec2 size(920, 280 + 240 * packages.size());
    const auto framed =
        AddFramed<meta::UIPackageOfferManager>(display.panels, "Packages", "Packages", size, Tone::Orange);
    auto& panel = framed.panel;
    display.popups.uiPackageOfferManager = panel;
    Opens(opener, panel);
    AddNote(framed.body, Top(0, -44, 800, 70), "Running low? One video each.", 44);

    Object& rows = AddColumn(framed.body, At(0, -50), 20);
    for (const meta::PackageOfferData& package : packages) {
        // The enum value is the index into kCurrencies, and `at` throws for a type that has no
        // entry there.
        const Currency& currency = kCurrencies.at(static_cast<size_t>(package.packageOfferType));
        Object& row = AddCard(rows, currency.name, Sized(840, 220), currency.tone);
        Bob(AddIcon(row, Left(130, 4, 200, 200), currency.picture(4)).Self(), {0, 8}, 1.8f);
        AddLabel(row, Left(385, 34, 250, 84), std::to_string(package.amount), 72).Aligned(Align::Left).Named("Amount");
        AddNote(row, Left(385, -38, 250, 56), currency.name, 42).Aligned(Align::Left);
        // The handler keeps a reference to the table's own element, not a copy, so the loaded
        // tables have to stay in place as long as the button can be clicked.
        AddButton(row, "Ads", Right(-170, 6, 280, 128), "<ad>Free", Tone::Blue)
            .clicked.Connect(panel, [&panel, &package] { panel.Claim(package); });
    }
}

void BuildBagOffer(const Display& display) {
    using meta::UIBonusCashManager;
    const auto [panel, body, popup] =
        AddFramed<UIBonusCashManager>(display.panels, "BagOffer", "Lucky find!", {900, 1020}, Tone::Green);
    display.popups.uiBonusCashManager = panel;
    // Closing the popup counts as an answer: it runs the panel's NoThanks.
    Calls(popup.close, panel, &UIBonusCashManager::NoThanks);
    AddPrize(body, Top(0, -210, 340, 340), Sprite::Thumbnail(pickups::MoneyBag()));
    panel.amountText = AddCounter(body, "Amount", Top(20, -470, 340, 104), icons::Cash()).value;
    AddNote(body, Top(0, -595, 760, 70), "A bag full of cash. Open it?", 44);

    Object& offers = AddRow(body, Bottom(0, 85));
    Calls(AddButton(offers, "Ads", {}, "<ad>Free", Tone::Blue), panel, &UIBonusCashManager::ClaimByAds)
        .Self()
        .Add<foundation::HideWithoutAds>();
    // Unlike the ad button, this one carries no HideWithoutAds, so paying with gems does not
    // depend on ads.
    Calls(AddButton(offers, "Gems", {}, fmt::format("<gem>{}", UIBonusCashManager::kGemPrice), Tone::Purple), panel,
          &UIBonusCashManager::ClaimByGems);
}

void BuildShortageOffers(const Display& display) {
    const OfferTables& tables = OfferTables::Load();
    const auto gems =
        AddOffer<meta::UIGemOfferManager>(display, "GemOffer", "Need gems?", Tone::Purple, tables.gemOffer);
    display.popups.uiGemOfferManager = gems.panel;
    // Closing the gem offer leads on to the gem exchange, which BuildExchange enters as
    // uiShopManager. The member is named here and looked up on the click, so the exchange may be
    // built later.
    gems.popup.close.clicked.Connect(gems.panel, [] { PopupManager::Show(&PopupManager::uiShopManager); });
    display.popups.uiCoinOfferManager =
        AddOffer<meta::UICoinOfferManager>(display, "CoinOffer", "Need coins?", Tone::Orange, tables.coinOffer).panel;
}

void BuildDailyOffer(const Display& display, Button& opener) {
    const meta::OfferData& data = OfferTables::Load().dailyOffer;
    auto& offer = AddOffer<meta::UIDailyOfferManager>(display, "DailyOffer", "Daily offer", Tone::Pink, data).panel;
    Opens(opener, offer);
    offer.badge = BadgeOf(opener);
    // Relies on AddOffer having set takeButton.
    offer.takeButton->Caption().Named("Time");
}

}  // namespace content::metascene
