/*
 * Builds two shops: the pack shop, whose cards hand a pack to UiShop, and the exchange, which
 * trades gems for cash under a showcase of outfits. Both make a card per entry of a list in
 * OfferTables, so the tables decide what is on sale. The pack shop also owns a link to the popup
 * that reports added cash. The exchange is a plain BasePopup, because its buttons carry the trade
 * themselves.
 */
#include "content/art/wardrobe/Outfits.h"
#include "content/scenes/meta/Hoards.h"
#include "content/scenes/meta/gifts/Gifts.h"
#include "content/scenes/meta/wardrobe/Portraits.h"
#include "content/scenes/shared/PanelFrame.h"
#include "foundation/ui/PopupManager.h"
#include "hotel/display/Buttons.h"
#include "hotel/display/UIManager.h"
#include "meta/offers/Shop.h"

namespace content::metascene {
namespace {

using meta::OfferTables;
using meta::Outfit;

void AddShowcase(Object& body) {
    constexpr int kStands = Outfit::kCharacters;
    Object& stage = AddCard(body, "Showcase", Top(0, -215, 860, 420), Tone::Purple, true);
    auto& showcase = stage.Add<meta::SkinChangeByTime>();
    for (int item = 0; item < Outfit::kItemsPerKind; ++item) {
        auto& set = showcase.imageForChanges.emplace_back();
        for (int character = 0; character < kStands; ++character) {
            // Indexed by item first and character second. The one item number is used for the four
            // parts of the outfit, so a set shows the characters in matching clothes.
            set.push_back(Portrait(wardrobe::OutfitLook({character, {item, item, item, item}})));
        }
    }
    for (int i = 0; i < kStands; ++i) {
        // Gives -265, 0 and 265 for the first three stands. The row is centred for three
        // characters; another count needs a new offset.
        const float x = 265 * static_cast<float>(i - 1);
        AddImage(stage, "Glow", At(x, 20, 170, 230), Sprite::Round(Color::White().WithAlpha(0.4f)).Soft(46));
        Object& stand = AddImage(stage, "Stand", Bottom(x, 62, 200, 56), ButtonFace(Tone::Yellow, 26)).Self();
        AddLabel(stand, Stretch(10, 4, 10, 10), wardrobe::CharacterName(i), 34).Named("Name");
        // Shows the first set to begin with, so the portraits must be made before the stands. The
        // images follow the same character order as the sets.
        showcase.skinImages.emplace_back(
            AddIcon(stage, Bottom(x, 56, 330, 330).Pivot(0.5f, 0), showcase.imageForChanges[0][i]));
    }
}

/// Over the shop, for the cash that a pack has added.
meta::UIRewardPopup& BuildRewardPopup(const Display& display) {
    const auto [reward, body, popup] =
        AddFramed<meta::UIRewardPopup>(display.panels, "CashReward", "Cash added!", {800, 860}, Tone::Yellow);
    AddPrize(body, Top(0, -190, 340, 340), hoards::Cash(6));
    reward.textAddCashAmount = AddLabel(body, Top(0, -430, 700, 130), "", 110).Colored(kGain).Named("Amount");
    AddButton(body, "Great", Bottom(0, 85, 440, 144), "🎉 Great").clicked.Connect(reward, [&reward] { reward.Close(); });
    return reward;
}

}  // namespace

void BuildPackShop(const Display& display, Button& opener) {
    struct Look {
        const char* emoji;
        Tone tone;
    };
    constexpr std::array<Look, 4> kLooks{
        {{"🍯", Tone::Green}, {"👛", Tone::Pink}, {"💼", Tone::Blue}, {"🏦", Tone::Yellow}}};

    const auto& packs = OfferTables::Load().listAmountRW;
    // Two packs share a shelf, and an odd one gets a shelf of its own. A shelf takes 530, the
    // card's 506 plus the gap of 24: four packs give a height of 1230, five give 1700.
    const Vec2 size(940, 170 + 530 * ((packs.size() + 1) / 2));
    const auto framed = AddFramed<meta::UiShop>(display.panels, "PackShop", "Shop", size, Tone::Green);
    meta::UiShop& shop = framed.panel;
    display.registry.uiShop = shop;
    opener.Self().Add<hotel::ButtonShowPanel>(&hotel::UIManager::OpenUIShop);

    Object& shelves = AddGrid(framed.body, At(0, 0), 2, 24);
    for (size_t i = 0; i < packs.size(); ++i) {
        const meta::IAPAmountRW& pack = packs[i];
        // Looks repeat after four, so a fifth pack has the honey pot again.
        const Look& look = kLooks[i % kLooks.size()];
        Object& card = AddCard(shelves, fmt::format("Pack{}", i + 1), Sized(416, 506), look.tone);
        AddPrize(card, Top(0, -185, 170, 170), Emoji(look.emoji), Color::White());
        AddNote(card, Top(0, -52, 370, 64), pack.nameRW, 46);
        AddLabel(card, Top(0, -316, 380, 70), fmt::format("<cash>{}  <gem>{}", pack.CashText(), pack.GemText()), 54)
            .Named("Amounts");
        // Holds a reference to the pack in the table, not to the loop's variable, so it stays good
        // after the loop while the table lives.
        AddButton(card, "Take", Bottom(0, 88, 320, 112), "🎁 Take").clicked.Connect(shop, [&shop, &pack] {
            shop.GiveRW(pack);
        });
    }
    shop.uiRewardPopup = BuildRewardPopup(display);
}

void BuildExchange(const Display& display, Button& opener) {
    const auto& exchanges = OfferTables::Load().exchanges;
    const auto [shop, body, popup] =
        AddFramed<foundation::BasePopup>(display.panels, "Exchange", "Exchange", {940, 1180}, Tone::Purple);
    // This is the popup that the gem offer opens when it is closed.
    display.popups.uiShopManager = shop;
    Opens(opener, shop);
    AddShowcase(body);
    AddNote(body, Top(0, -485, 800, 64), "Trade your gems for cash", 44);

    Object& row = AddRow(body, Bottom(0, 232), 20);
    for (size_t i = 0; i < exchanges.size(); ++i) {
        const meta::Exchange& rate = exchanges[i];
        // Three cards of 274 with gaps of 20 take 862 of the panel's 940; a fourth would not fit
        // at this width.
        Object& card = AddCard(row, fmt::format("Rate{}", i + 1), Sized(274, 450), Tone::Green);
        // The heap grows with the position and stops at 6: sizes 2, 4, 6, then 6 again.
        AddIcon(card, Top(0, -120, 210, 210), hoards::Cash(std::min(2 * static_cast<int>(i) + 2, 6)));
        AddLabel(card, Top(0, -255, 240, 76), std::to_string(rate.cashAmount), 62).Named("Amount");
        AddButton(card, "Buy", Bottom(0, 90, 230, 116), fmt::format("<gem>{}", rate.gemAmount), Tone::Purple)
            .Self()
            .Add<meta::ButtonChangeGemToCash>(rate);
    }
}

}  // namespace content::metascene
