/*
 * Draws skins from the gacha machine, first from a bare table with given rolls and then through
 * the panels with tickets and gems. The machine counts draws toward a special skin: 80 minus the
 * stored amountInsurance are left, and a special starts the count again. The panel tests also
 * check that a draw is written at once and what too few gems lead to.
 */
#include "../WardrobeTest.h"
#include "meta/gacha/GachaProfileInUI.h"
#include "meta/gacha/GachaSO.h"
#include "meta/gacha/UIGachaSkin.h"

namespace meta {
namespace {

using GachaTest = WardrobeTest;

TEST(GachaSO, DrawsByWeightUntilThePityLimit) {
    GachaSO machine;
    machine.listSkinToGacha = {{1, 1, false}, {2, 1, false}, {3, 2, false}};
    // The weights 1, 1 and 2 split the roll at 0.25 and 0.5, and a bound belongs to the skin below
    // it. The first argument is the number of draws left; with no special in the list, 1 changes
    // nothing.
    for (const auto& [roll, idSkin] : {std::pair{0.0f, 1}, {0.25f, 1}, {0.26f, 2}, {0.5f, 2}, {1.0f, 3}}) {
        EXPECT_EQ(machine.GetSkin(1, roll).idSkin, idSkin) << roll;
    }
    machine.listSkinToGacha[1].isSpecial = machine.listSkinToGacha[2].isSpecial = true;
    EXPECT_EQ(machine.GetSkin(2, 0).idSkin, 1);
    // With one draw left only specials take part, so roll 0 gives skin 2 instead of skin 1.
    EXPECT_EQ(machine.GetSkin(1, 0).idSkin, 2);
}

TEST_F(GachaTest, EveryDrawCountsTowardTheSpecialWhichStartsTheCountAgain) {
    auto& panel = The<UIGachaSkin>();
    auto& machine = The<GachaProfileInUI>();
    mode->tickets = 400;
    panel.Open();
    int forced = 0;
    while (mode->tickets > 0) {
        const int left = machine.AmountToGetSpecialSkin();
        machine.OpenGachaByTicket();
        const bool wasSpecial = panel.markSpecial->ActiveSelf();
        ASSERT_EQ(machine.AmountToGetSpecialSkin(), wasSpecial ? 80 : left - 1);
        forced += left == 1 && wasSpecial;
    }
    EXPECT_GT(forced, 0);

    // No ticket is left, so this call must add nothing. The sum below is the skin owned from the
    // start plus one per ticket, as an unlock or as a duplicate.
    machine.OpenGachaByTicket();
    int owned = 0;
    for (const auto& skin : mode->userJson.listSkins) owned += skin.isUnlock + skin.amountSkin;
    EXPECT_EQ(owned, 1 + 400);
}

TEST_F(GachaTest, APaidDrawIsKeptThoughTheGameEndsAtOnce) {
    // 80 - 79 leaves one draw, so the next one must be special.
    mode->gachaJson.listGachaProfileJsons = {{.id = 0, .amountInsurance = 79}};
    mode->gems = The<GachaProfileInUI>().gachaSo.gemTodraw;
    The<UIGachaSkin>().Open();
    The<GachaProfileInUI>().OpenGachaByGem();
    EXPECT_EQ(mode->gems, 0);

    Launch();
    EXPECT_EQ(Skin(9).isUnlock, 1);
    EXPECT_EQ(The<GachaProfileInUI>().AmountToGetSpecialSkin(), 80);
}

TEST_F(GachaTest, AMachineShownBeforeTheRecordIsAnnouncedReadsTheWritersRecord) {
    mode->gachaJson.listGachaProfileJsons = {{.id = 0, .amountInsurance = 30}};
    mode->SaveGachaES();
    // No frame is stepped, so the panel opens before the mode's first frame announces the record.
    Launch(0);
    The<UIGachaSkin>().Open();
    EXPECT_EQ(The<GachaProfileInUI>().AmountToGetSpecialSkin(), 50);
    Step(5);
    EXPECT_EQ(The<GachaProfileInUI>().AmountToGetSpecialSkin(), 50);
}

TEST_F(GachaTest, TooFewGemsLeadToTheOfferOnlyWhereThereIsOne) {
    auto& panel = The<UIGachaSkin>();
    mode->gems = 1;
    panel.Open();
    The<GachaProfileInUI>().OpenGachaByGem();
    EXPECT_TRUE(panel.isOpen);

    foundation::PopupManager::Instance()->uiPackageOfferManager = offer;
    The<GachaProfileInUI>().OpenGachaByGem();
    EXPECT_FALSE(panel.isOpen);
    EXPECT_TRUE(offer->IsShown());
    EXPECT_TRUE(IsAvatarHeld());
    EXPECT_EQ(mode->gems, 1);
}

}  // namespace
}  // namespace meta
