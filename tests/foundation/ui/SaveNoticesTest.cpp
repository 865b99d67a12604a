#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/storage/SaveFiles.h"
#include "foundation/ModeTest.h"
#include "foundation/save/RecordFile.h"
#include "foundation/save/UserJson.h"
#include "foundation/ui/BasePopup.h"
#include "foundation/ui/SaveNotices.h"

namespace foundation {
namespace {

using testing::HasSubstr;

class SaveNoticesTest : public ModeTest {
protected:
    static SaveNotices& Notices() { return *SaveNotices::Instance(); }
    static bool IsPopupShown() { return Notices().lostPopup->IsShown(); }
    std::string PathOf(std::string_view name) const { return dataDir.Path() + "/" + std::string(name); }
};

TEST_F(SaveNoticesTest, AFileLostForGoodIsToldOnceWithWhereItWasKept) {
    engine::files::Replace(PathOf(UserJson::kFileName), "{\"UserData\": [");
    UserJson user;
    EXPECT_FALSE(RecordFile(UserJson::kFileName).Load(user));
    TakeErrors();
    Step();
    ASSERT_TRUE(IsPopupShown());
    EXPECT_THAT(Notices().lostText->Value(), HasSubstr(PathOf("User.json.unreadable-1")));
    EXPECT_TRUE(avatar->IsStopped() && IsPanelFlagged());

    Notices().lostPopup->Hide();
    RecordFile(UserJson::kFileName).Create(user);
    EXPECT_TRUE(RecordFile(UserJson::kFileName).Load(user));
    Run(1);
    EXPECT_FALSE(IsPopupShown() || avatar->IsStopped());
}

TEST_F(SaveNoticesTest, TheNoticeShowsWhileAWriteWaitsAndItIsTriedEveryFewSeconds) {
    RecordFile file(UserJson::kFileName);
    UserJson user;
    file.Create(user);
    int tries = 0;
    engine::SaveFiles::Get().writeProbe = [&](engine::files::WriteStep step, const std::string&) {
        if (step != engine::files::WriteStep::Create) return;
        ++tries;
        throw std::system_error(ENOSPC, std::generic_category());
    };
    user.coinUpgradeAbility = 7;
    EXPECT_TRUE(file.Save(user));
    Step();
    TakeErrors();
    Step();
    EXPECT_TRUE(Notices().unsavedNotice->ActiveSelf());
    Run(SaveNotices::kSecondsBetweenTries * 3 + 0.5f);
    EXPECT_EQ(tries, 4);

    engine::SaveFiles::Get().writeProbe = {};
    Run(SaveNotices::kSecondsBetweenTries);
    EXPECT_FALSE(Notices().unsavedNotice->ActiveSelf());
    UserJson saved;
    ASSERT_TRUE(RecordFile(UserJson::kFileName).Load(saved));
    EXPECT_EQ(saved.coinUpgradeAbility, 7);
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(SaveNoticesTest, ADataFolderDeletedWhilePlayingIsMadeAgainWithEveryFile) {
    UserJson user;
    user.coinUpgradeAbility = 3;
    RecordFile("Other.json").Create(user);
    Launch();  // A run that only reads it.
    ASSERT_TRUE(RecordFile("Other.json").Load(user));
    RecordFile userFile(UserJson::kFileName);
    userFile.Create(user);
    std::filesystem::remove_all(dataDir.Path());

    user.coinUpgradeAbility = 7;
    EXPECT_TRUE(userFile.Save(user));
    // The commit at the end of the step finds the folder gone and makes it again before it writes.
    Step();
    EXPECT_FALSE(Notices().unsavedNotice->ActiveSelf());
    EXPECT_THAT(warnings, testing::Contains(HasSubstr("was deleted")));

    Restart();
    for (const auto& [name, amount] : {std::pair{UserJson::kFileName, 7}, {"Other.json", 3}}) {
        UserJson saved;
        ASSERT_TRUE(RecordFile(name).Load(saved)) << name;
        EXPECT_EQ(saved.coinUpgradeAbility, amount) << name;
    }
}

}  // namespace
}  // namespace foundation
