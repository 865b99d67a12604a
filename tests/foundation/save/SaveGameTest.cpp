/*
 * Checks that game progress survives in the data folder: first creation, encryption, older plain
 * files, damaged files and each save operation. Entering the game restarts the engine over the
 * same folder and loads with a new writer, so a value seen after a second entry has come from
 * disk. The record of a new user comes from a callback, and passing none leaves a missing user
 * record missing.
 */
#include "foundation/save/SaveGame.h"

#include <filesystem>

#include "engine/storage/Json.h"
#include "engine/storage/SaveFiles.h"
#include "engine/timing/Clock.h"
#include "foundation/core/GameSettings.h"
#include "foundation/core/Keys.h"
#include "support/EngineTest.h"

namespace {

using namespace foundation;
namespace files = engine::files;
using testing::ElementsAre;
using testing::StartsWith;

// The record a new user starts with, and also the baseline the save operations are compared
// against.
UserJson FirstUser() {
    UserJson user;
    user.AddToutorial(0, "Welcome");
    user.AddSkinToJson(3);
    HotelJson& hotel = user.hotelList.emplace_back();
    hotel.isOpened = 1;
    hotel.AddZones({.id = 0, .toiletPrice = 40, .rooms = {{0, 10}, {1, 20}}});
    // Room 7 sits at index 1 and cleaner 4 at index 0, so a save that took an id for a position
    // would miss them.
    hotel.AddZones({.id = 1, .moneyToExpand = 500, .rooms = {{0, 30}, {7, 35}}, .cleaner = {{4, 60}}});
    hotel.lobbyJson.storageJson.AddLoader({5, 70});
    hotel.lobbyJson.deskJson.AddReceptionist({6, 80});
    hotel.lobbyJson.parkingJson.AddParkingMan({8, 90});
    return user;
}

class SaveGameTest : public EngineTest {
protected:
    // The restart ends the engine that owned the previous writer, so references from an earlier
    // Enter must not be used after the next one. The log is cleared to hold what this load
    // reports.
    SaveGame& Enter(const std::function<UserJson()>& firstUser = FirstUser) {
        Restart();
        logged.clear();
        SaveGame& writer = Make<SaveGame>();
        writer.LoadJson(firstUser);
        return writer;
    }

    std::string PathOf(std::string_view name) const { return fmt::format("{}/{}", dataDir.Path(), name); }

    std::vector<std::string> Folder() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dataDir.Path()))
            names.push_back(entry.path().filename());
        // A directory iterator promises no order.
        std::ranges::sort(names);
        return names;
    }
};

TEST_F(SaveGameTest, AnEmptyFolderGetsThreeEncryptedFiles) {
    Enter();
    Step();
    ASSERT_THAT(Folder(), ElementsAre("DateTime.json", "Gacha.json", "User.json"));
    for (const std::string& name : Folder()) {
        const std::string bytes = files::Read(PathOf(name));
        // The raw bytes must look sealed while Describe still gives readable text, so encryption
        // and decryption are both covered.
        EXPECT_TRUE(engine::Cipher::LooksSealed(bytes));
        EXPECT_THAT(engine::SaveFiles::Get().Describe(bytes), StartsWith("{\n  \"UserData\": {"));
    }

    // Without a first user to fall back on, the hotels checked below can only come from the file.
    const SaveGame& writer = Enter(nullptr);
    // The full text pins the key names with their spelling, since a renamed key would no longer
    // match files already stored. The login date is the midnight after the test clock's time of
    // 2026/03/07 09:05.
    EXPECT_EQ(engine::json::Write(writer.dailyQuestManagerJson),
              R"({"dateTimeLogin":{"dateTimeLogin":{"year":2026,"month":3,"day":8,"hour":0,"minute":0,"second":0}},)"
              R"("spaceDailyQuestJsons":[]})");
    const std::vector<ZoneJson>& zones = writer.userJson.hotelList.at(0).zones;
    // FirstUser opens nothing but the hotel, yet the first zone and its first room start open. The
    // second zone stays closed, its room 0 included.
    EXPECT_EQ(std::tuple(zones[0].isOpened, zones[0].rooms[0].isOpened, zones[0].rooms[1].isOpened),
              std::tuple(1, 1, 0));
    EXPECT_TRUE(zones[0].cleaners.empty());
    EXPECT_EQ(engine::json::Write(zones[1]),
              R"({"id":1,"purchareAmount":500,"isOpened":0,"toiletJson":{"id":0,"isUnlocked":0,"purchareAmount":0},)"
              R"("rooms":[{"id":0,"level":1,"idInterior":0,"purchareAmount":30,"isOpened":0,"isUpgraded":0},)"
              R"({"id":7,"level":1,"idInterior":0,"purchareAmount":35,"isOpened":0,"isUpgraded":0}],)"
              R"("cleaners":[{"id":4,"level":0,"isUnlocked":0,"purchareAmount":60,"manyLevelIsUpgradeCleaner":0}]})");
}

TEST_F(SaveGameTest, APlainFileIsReadAndSavedAgainEncrypted) {
    files::Replace(PathOf("User.json"), R"({"UserData": {"hotelList": [{"cashAmount": 250}]}})");
    EXPECT_EQ(Enter().userJson.hotelList.at(0).cashAmount, 250);
    // Just these three entries: decrypting fails, the text turns out to be plain JSON, and it is
    // saved encrypted. The two files that don't exist add none.
    EXPECT_THAT(logged, ElementsAre(StartsWith("Không thể giải mã dữ liệu: "), "Đã có JSON và chưa được mã hóa.",
                                    "Dữ liệu đã được mã hóa và lưu lại."));
    // No step lies between the load and this check, so loading itself has to write the encrypted
    // file.
    EXPECT_TRUE(engine::Cipher::LooksSealed(files::Read(PathOf("User.json"))));
    EXPECT_EQ(Enter().userJson.hotelList.at(0).cashAmount, 250);
    EXPECT_THAT(logged, testing::Each("Đã có JSON và đã được mã hóa."));
}

TEST_F(SaveGameTest, UnreadableFilesGiveTheLastGoodCopyOrElseAFreshRecord) {
    const auto damageAll = [&] {
        // A lone brace is neither encrypted nor complete JSON, so both ways of reading fail.
        for (const char* name : {"User.json", "DateTime.json", "Gacha.json"}) files::Replace(PathOf(name), "{");
    };
    const auto threeErrors = testing::AllOf(testing::SizeIs(3), testing::Each(StartsWith("Không thể đọc dữ liệu: ")));
    damageAll();
    SaveGame& fresh = Enter();
    EXPECT_THAT(TakeErrors(), threeErrors);
    // The damaged content is kept under another name and not lost when a fresh record takes its
    // place.
    EXPECT_EQ(files::Read(PathOf("User.json.unreadable-1")), "{");
    // Cash belongs to the user record and the coin count to the gacha record, so two different
    // files have to be recovered below.
    fresh.SaveCash(0, 900);
    fresh.SaveGachaAmount(4);
    // The values must be on disk before the files are damaged again; a write after that would
    // cover the damage.
    Game().Quit();

    damageAll();
    const SaveGame& restored = Enter();
    EXPECT_THAT(TakeErrors(), threeErrors);
    // 900 was saved after the first damage, so this is the last good copy and not another fresh
    // record.
    EXPECT_EQ(restored.userJson.hotelList.at(0).cashAmount, 900);
    EXPECT_EQ(restored.gachaJson.amountGachaCoin, 4);
}

TEST_F(SaveGameTest, ARecordThatWasNotReadIsNeverWritten) {
    // No file and no first user means there is no record to save to. Writing one anyway would
    // leave an empty user, which later loads would take for real progress.
    SaveGame& elsewhere = Enter(nullptr);
    elsewhere.SaveCoinUpgradeAbility(5);
    elsewhere.SaveGemAmount(5);
    EXPECT_FALSE(files::Exists(PathOf("User.json")));

    SaveGame& hotel = Enter();
    hotel.dailyQuestManagerJson.spaceDailyQuestJsons.push_back({.nameSpace = "Restaurant"});
    hotel.SaveDateTime();
    Restart();
    // This writer never loads. Had it answered the message by saving, its empty quest list would
    // have replaced the "Restaurant" entry.
    Make<SaveGame>();
    bus::Send(keys::SaveDateTimeLogin, engine::Clock::Now());
    EXPECT_NE(Enter().dailyQuestManagerJson.GetSpace("Restaurant"), nullptr);
}

TEST_F(SaveGameTest, EachOperationWritesItsOwnFieldAndNoOther) {
    SaveGame& save = Enter();
    // A second copy that follows the writer's own record by hand. The references below point into
    // its vectors, so nothing may be added to those while the cases run.
    UserJson expected = FirstUser();
    HotelJson& hotel = expected.hotelList[0];
    ZoneJson& zone = hotel.zones[1];
    RoomJson& room = zone.rooms[1];
    CleanerJson& cleaner = zone.cleaners[0];
    // The loader operations receive this expected record, not the writer's. They have to find
    // their own entry through it; changing the argument alone would leave the file as it was.
    LoaderJson& loader = hotel.lobbyJson.storageJson.loaders[0];
    ReceptionistJson& receptionist = hotel.lobbyJson.deskJson.receptionist[0];
    ParkingJson& parking = hotel.lobbyJson.parkingJson;

    struct Case {
        std::function<void()> operation;
        int& field;
        int value;
    };
    // The changes pile up in order, so a case rests on those before it. SaveExp also sets the
    // user's total experience, which the call updates within its argument. SaveUnlockSkin appears
    // twice because the first call may change just isUnlock, while the second, on a skin already
    // unlocked, has to end with amountSkin at 1.
    const Case cases[] = {
        {[&] { save.SaveCash(0, 2); }, hotel.cashAmount, 2},
        {[&] { save.SaveTotalCash(0, 3); }, hotel.totalCashAmount, 3},
        {[&] { save.SaveGem(0, 4); }, hotel.gemAmount, 4},
        {[&] { save.SaveGemAmount(5); }, hotel.gemAmount, 5},
        {[&] { save.SaveExp(0, expected.experience = 420); }, hotel.expAmount, 420},
        {[&] { save.SaveLevelHotel(0, 6); }, hotel.level, 6},
        {[&] { save.SaveIsSetValueHotel(0); }, hotel.isSetValue, 1},
        {[&] { save.SaveToutorial(0, 1); }, expected.toutorials[0].isDone, 1},
        {[&] { save.SavePurchaseAmountZone(0, 1, 7); }, zone.purchareAmount, 7},
        {[&] { save.SaveUnlockZone(0, 1); }, zone.isOpened, 1},
        {[&] { save.SavePurchaseAmountToilet(0, 1, 8); }, zone.toiletJson.purchareAmount, 8},
        {[&] { save.SaveUnlockToilet(0, 1); }, zone.toiletJson.isUnlocked, 1},
        {[&] { save.SavePurchaseAmountRoom(0, 1, 7, 9); }, room.purchareAmount, 9},
        {[&] { save.SaveRoomIsOpened(0, 1, 7); }, room.isOpened, 1},
        {[&] { save.SaveLevelRoom(0, 1, 7, 3); }, room.level, 3},
        {[&] { save.SaveIdRoom(0, 1, 7, 2); }, room.idInterior, 2},
        {[&] { save.SaveRoomIsUpgrade(0, 1, 7, 1); }, room.isUpgraded, 1},
        {[&] { save.SavePurchaseAmountUpgradeCleaner(0, 1, 4, 9); }, cleaner.purchareAmount, 9},
        {[&] { save.SaveCleanerUnlock(0, 1, 4); }, cleaner.isUnlocked, 1},
        {[&] { save.SaveLevelCleaner(0, 1, 4, 2); }, cleaner.level, 2},
        {[&] { save.SaveManyLevelIsUpgradeCleaner(0, 1, 4, 3); }, cleaner.manyLevelIsUpgradeCleaner, 3},
        {[&] { save.SavePurchaseAmountUpgradeLoader(0, loader, 9); }, loader.purchareAmount, 9},
        {[&] { save.SaveUnlockLoader(0, loader); }, loader.isUnlock, 1},
        {[&] { save.SaveLevelLoader(0, loader, 2); }, loader.level, 2},
        {[&] { save.SaveManyLevelIsUpgradeLoader(0, loader, 3); }, loader.manyLevelIsUpgradeLoader, 3},
        {[&] { save.SavePurchaseAmountReceptionist(0, receptionist, 9); }, receptionist.purchareAmount, 9},
        {[&] { save.SaveReceptionistUnlock(0, receptionist); }, receptionist.isUnlocked, 1},
        {[&] { save.SavePurchaseAmountParking(0, 9); }, parking.purchareAmount, 9},
        {[&] { save.SaveParkingIsOpened(0); }, parking.isOpened, 1},
        {[&] { save.SaveLevelParking(0, 2); }, parking.level, 2},
        {[&] { save.SaveManyLevelIsUpgradeParking(0, 3); }, parking.manyLevelUp, 3},
        {[&] { save.SavePurchaseAmountParkingMan(0, 8, 9); }, parking.parkingManJsons[0].purchaseAmount, 9},
        {[&] { save.SaveUnlockParkingMan(0, 8); }, parking.parkingManJsons[0].isUnlock, 1},
        {[&] { save.SaveSkin(2); }, expected.idSkin, 2},
        {[&] { save.SaveUnlockSkin(2); }, expected.listSkins[2].isUnlock, 1},
        {[&] { save.SaveUnlockSkin(2); }, expected.listSkins[2].amountSkin, 1},
        {[&] { save.SaveAmountSkin(2, 9); }, expected.listSkins[2].amountSkin, 9},
        {[&] { save.SaveLevelSkin(2, 3); }, expected.listSkins[2].level, 3},
        {[&] { save.SaveAmountDoneSkin(2, 4); }, expected.listSkins[2].amountDone, 4},
        {[&] { save.SaveCoinUpgradeAbility(11); }, expected.coinUpgradeAbility, 11},
        {[&] { bus::Send(keys::SaveLevelAbility, 12); }, expected.levelAbility, 12},
    };
    for (const Case& change : cases) {
        change.operation();
        // Gives the writer its step to bring the change to disk, since the comparison reads the
        // file and not memory.
        Step();
        change.field = change.value;
        UserJson stored;
        engine::json::Read(engine::SaveFiles::Get().Describe(files::Read(PathOf("User.json"))), stored,
                           engine::json::Strictness::Strict, "UserData");
        // Whole records are compared, so a stray change to another field fails as well. It is an
        // ASSERT because one mismatch would carry over into the cases that follow.
        ASSERT_EQ(engine::json::Write(stored), engine::json::Write(expected)) << "case " << &change - cases;
    }
    // The hotel has zones 0 and 1; an id without a record throws and adds nothing.
    EXPECT_THROW(save.SaveUnlockZone(0, 2), std::out_of_range);
}

TEST_F(SaveGameTest, ALockedCleanerGainsNoRecordAndOldDuplicatesStayEqual) {
    SaveGame& save = Enter();
    ZoneJson& zone = save.userJson.hotelList[0].zones[1];
    // The zone has a cleaner with id 4 already, so the call must leave the list alone.
    zone.AddCleanerIfNone({4, 60});
    ASSERT_EQ(zone.cleaners.size(), 1u);

    // Imitates a stored list that holds the same id twice. Unlocking has to reach both entries,
    // not stop at the first match.
    zone.cleaners.push_back(zone.cleaners[0]);
    save.SaveCleanerUnlock(0, 1, 4);
    EXPECT_THAT(zone.cleaners, testing::Each(testing::Field(&CleanerJson::isUnlocked, 1)));
}

TEST_F(SaveGameTest, PanelsSaveThroughAnyModesWriter) {
    // A writer of another type over the same base: code that asks SharedSave for the current one
    // must work without knowing SaveGame.
    struct OtherWriter : MoskSingleton<OtherWriter, SharedSave> {};
    Enter();
    Restart();
    // Between modes there may be no writer at all, so Current can come back empty.
    EXPECT_FALSE(SharedSave::Current());
    Make<OtherWriter>().LoadJson();

    SharedSave::Current()->SetTime();
    // Set in memory without a save call; it reaches the file with the gacha saves that the
    // messages trigger.
    SharedSave::Current()->gachaJson.listGachaProfileJsons = {{1, 5}, {2, 5}};
    bus::Send(keys::SaveGachaInsurance, 2);
    // No profile has id 9, so this must change nothing. Profile 2 goes from 5 to 6 and profile 1
    // is reset to 0.
    bus::Send(keys::SaveGachaInsurance, 9);
    bus::Send(keys::SaveResetGachaInsurance, 1);
    bus::Send(keys::SaveDateTimeLogin, {2027, 1, 2});

    // Another kind of writer loads the same files, which shows that the modes share one set of
    // records.
    const SaveGame& hotel = Enter();
    EXPECT_EQ(hotel.userJson.daySpinWheel.ToString(), "2026/03/07 09:05:00");
    EXPECT_EQ(engine::json::Write(hotel.gachaJson.listGachaProfileJsons),
              R"([{"id":1,"amountInsurance":0},{"id":2,"amountInsurance":6}])");
    EXPECT_EQ(hotel.dailyQuestManagerJson.dateTimeLogin.dateTimeLogin.year, 2027);
}

TEST_F(SaveGameTest, AnnouncesAbilitiesThenTicketsThenSkins) {
    SaveGame& save = Enter();
    save.SaveCoinUpgradeAbility(20);
    save.SaveGachaAmount(3);
    save.SaveSkin(2);
    std::vector<int> heard;
    // Records each value of a message separately, which is how five keys lead to six entries.
    const auto hear = [&](auto... values) { (heard.push_back(values), ...); };
    // The skin listener is registered first but its 2 is expected last, so the order comes from
    // Announce and not from the subscriptions.
    bus::ListenWhileEnabled(keys::SetSkinWhenOpenGame, &save, hear);
    bus::ListenWhileEnabled(keys::SetManyGachaCoin, &save, hear);
    bus::ListenWhileEnabled(keys::SetCoinAmount, &save, hear);
    bus::ListenWhileEnabled(keys::SetValueAbility, &save, hear);
    // Compares addresses: listeners must be given the writer's own gacha record, not a copy of it.
    bus::ListenWhileEnabled(keys::SetGachaJson, &save, [&](GachaJson& gacha) { hear(&gacha == &save.gachaJson); });
    save.Announce();
    EXPECT_THAT(heard, ElementsAre(1, 20, 20, 3, true, 2));
}

TEST_F(SaveGameTest, TheShippedSettingsAreComplete) {
    EXPECT_FALSE(settings::AdUnits().reward.empty());
    EXPECT_THAT(settings::Links().discord, StartsWith("https://"));
}

TEST(UserJson, ExperienceStopsAtTheFirstClosedHotel) {
    UserJson user;
    // The closed hotel with 70 ends the sum, so the result is 50: not 80, which skipping it would
    // give, nor 150 for all three.
    user.hotelList = {{.isOpened = 1, .expAmount = 50}, {.expAmount = 70}, {.isOpened = 1, .expAmount = 30}};
    user.CheckUser();
    EXPECT_EQ(user.experience, 50);
}

}  // namespace
