/*
 * Buys, upgrades, fuses and wears skins, and dresses characters in outfits, through the panels'
 * own methods and buttons. Skins are kept in the mode's record by id, outfits in the preferences
 * under the character's number, and PlayerSkinManager holds what is worn at the moment. A Launch
 * tells what was saved from what was only shown.
 */
#include "../WardrobeTest.h"
#include "engine/storage/Prefs.h"
#include "meta/outfits/UIChooseCharacter.h"
#include "meta/outfits/UICosplayCharacter.h"
#include "meta/skins/ButtonLockSkin.h"
#include "meta/skins/DetailSkin.h"
#include "meta/skins/PlayerSkinManager.h"
#include "meta/skins/SkinRecords.h"
#include "meta/skins/UIFusionSkin.h"
#include "meta/skins/UISkin.h"

namespace meta {
namespace {

using SkinShopTest = WardrobeTest;

// An id in the catalogue, not a price; the skin with this id must cost 50 gems for the first test
// to hold.
constexpr int kFiftyGemSkin = 5;

TEST_F(SkinShopTest, TheExactPriceUnlocksASkinWithoutPuttingItOn) {
    auto& shop = The<UISkin>();
    shop.Open();
    shop.ChangeSkin(kFiftyGemSkin);
    mode->gems = 50;
    shop.detailSkin->buttonLockSkins[0]->button->clicked.Emit();

    EXPECT_EQ(mode->gems, 0);
    EXPECT_TRUE(shop.detailSkin->btnSelect->Self().ActiveSelf());
    Launch();
    EXPECT_EQ(Skin(kFiftyGemSkin).isUnlock, 1);
    EXPECT_EQ(The<PlayerSkinManager>().idSkin, 0);
}

TEST_F(SkinShopTest, OnlyAnUnlockedSkinIsUpgradedAndOnlyToItsTopLevel) {
    auto& shop = The<UISkin>();
    shop.Open();
    shop.ChangeSkin(1);
    // Skin 1 is still locked, so both this and the selection must be ignored.
    shop.UpgradeSkin();
    shop.SaveSelectSkin();
    EXPECT_EQ(Skin(1).level, 0);
    EXPECT_EQ(The<PlayerSkinManager>().idSkin, 0);

    Skin(1).isUnlock = 1;
    for (int i = 0; i < 20; ++i) shop.UpgradeSkin();
    const SkinProfile& profile = SkinCatalogue::Load()[1];
    EXPECT_EQ(Skin(1).level, profile.TopLevel());
    EXPECT_FALSE(shop.detailSkin->btnUpgrade->Self().ActiveSelf());
    EXPECT_EQ(foundation::Avatar::Current()->speedFactor, profile.levelSpeed.back());
    // The avatar has the speed of skin 1 while the saved skin is still 0, so upgrading does not
    // save a choice.
    EXPECT_EQ(mode->userJson.idSkin, 0);
}

TEST_F(SkinShopTest, FusionTakesOnlyWhatFiveDuplicatesCanPay) {
    // A ticket costs two duplicates, and there are five: "1" leaves 5 - 2 = 3, "3" would need 6
    // and takes nothing, and an ignored text falls back to two tickets and leaves 1.
    struct Case {
        const char* typed;
        int left;
        int tickets;
    };
    // What is ignored leaves the two tickets that the sheet opens on.
    for (const Case each : {Case{"1", 3, 1}, Case{"3", 5, 0}, Case{"0", 5, 0}, Case{"-4", 1, 2}, Case{"1x", 1, 2},
                            Case{"", 1, 2}, Case{"2147483647", 1, 2}, Case{"99999999999", 1, 2}}) {
        SCOPED_TRACE(each.typed);
        auto& shop = The<UISkin>();
        Skin(0).amountSkin = 5;
        mode->tickets = 0;
        // The case before may have left the gacha open, which the checks below would take for this
        // one's result.
        shop.uiGachaSkin->Close();
        shop.Open();
        shop.OpenUIFusionSkin();
        shop.uiFusionSkin->OnInputValueChanged(each.typed);
        shop.uiFusionSkin->Fusion();

        EXPECT_EQ(Skin(0).amountSkin, each.left);
        EXPECT_EQ(mode->tickets, each.tickets);
        // A fusion that yields no ticket leads to the gacha panel; otherwise the shop stays.
        // Exactly one of the two is open.
        EXPECT_EQ(shop.uiGachaSkin->isOpen, each.tickets == 0);
        EXPECT_NE(shop.isOpen, shop.uiGachaSkin->isOpen);
        EXPECT_TRUE(IsAvatarHeld());
    }
}

TEST_F(SkinShopTest, EachCharacterKeepsItsOwnOutfitAndItsPagesStartOnHair) {
    auto& outfits = The<UICosplayCharacter>();
    const PanelType& shirts = outfits.panelTypes[1];
    SkinCosplayManager::ChangeSkinWithID(1);
    outfits.Show();
    // Leaves a page other than hair open, so that the next Show has something to reset.
    shirts.page->SetActive(true);
    shirts.buttonChange[2].button->clicked.Emit();
    outfits.Hide();
    EXPECT_EQ(engine::Prefs::GetInt("1_CurrentShirt"), 2);

    SkinCosplayManager::ChangeSkinWithID(0);
    outfits.Show();
    EXPECT_FALSE(shirts.page->ActiveSelf());
    EXPECT_TRUE(shirts.buttonChange[0].chooseImage->ActiveSelf());
    EXPECT_EQ(SkinCosplayManager::OutfitOf(1)[CosplayType::Shirt], 2);
}

TEST_F(SkinShopTest, ACharacterOrAnOutfitIsShownWithoutTakingOffTheSavedSkin) {
    mode->SaveUnlockSkin(kFiftyGemSkin);
    WearSkin(kFiftyGemSkin);
    The<UIChooseCharacter>().ChooseCharacter(2);
    // Only what is worn now changes; the saved id comes back with the Launch below.
    EXPECT_EQ(The<PlayerSkinManager>().idSkin, SkinProfile::kOwnClothes);
    SkinCosplayManager::SetItem(CosplayType::Hair, 3);
    EXPECT_EQ(The<PlayerSkinManager>().idSkin, SkinProfile::kOwnClothes);

    Launch();
    EXPECT_EQ(mode->userJson.idSkin, kFiftyGemSkin);
    EXPECT_EQ(Skin(kFiftyGemSkin).isUnlock, 1);
    EXPECT_EQ(The<PlayerSkinManager>().idSkin, kFiftyGemSkin);
    EXPECT_EQ(SkinCosplayManager::Current().character, 2);
    EXPECT_EQ(SkinCosplayManager::Current()[CosplayType::Hair], 3);
}

TEST_F(SkinShopTest, StoredIdsThatNameNothingCountAsTheFirst) {
    engine::Prefs::SaveInt("CurrentCharacterChoosing", 7);
    // Character 7 counts as 0, so it is character 0's hair that is read, and -1 counts as the
    // first one.
    engine::Prefs::SaveInt("0_CurrentHair", -1);
    mode->SaveSkin(99);
    Launch();
    The<UISkin>().Open();
    EXPECT_EQ(The<UISkin>().IdSkin(), 0);
    EXPECT_EQ(SkinCosplayManager::Current(), Outfit());
}

}  // namespace
}  // namespace meta
