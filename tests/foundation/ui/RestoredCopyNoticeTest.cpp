/*
 * Damages a saved file on disk and checks that the next load succeeds from a kept copy and that
 * the player is told once.
 */
#include "engine/storage/SaveFiles.h"
#include "foundation/ModeTest.h"
#include "foundation/save/RecordFile.h"
#include "foundation/save/UserJson.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/ui/SaveNotices.h"

namespace foundation {
namespace {

using RestoredCopyNoticeTest = ModeTest;

TEST_F(RestoredCopyNoticeTest, APlayerIsToldWhenAGoodCopyStoodInForADamagedFile) {
    RecordFile file(UserJson::kFileName);
    UserJson user;
    file.Create(user);
    // Writes are committed at the end of a step, so each save gets its own.
    Step();
    user.coinUpgradeAbility = 5;
    file.Save(user);
    Step();
    engine::files::Replace(dataDir.Path() + "/User.json", "damaged");

    EXPECT_TRUE(RecordFile(UserJson::kFileName).Load(user));
    TakeErrors();
    Step();
    const SaveNotices& notices = *SaveNotices::Instance();
    ASSERT_TRUE(notices.lostPopup->IsShown());
    EXPECT_THAT(notices.lostText->Value(), testing::HasSubstr("latest change to User.json may be missing"));
    notices.lostPopup->Hide();
    // A second after closing, the notice must not have returned.
    Run(1);
    EXPECT_FALSE(notices.lostPopup->IsShown()) << "once";
}

}  // namespace
}  // namespace foundation
