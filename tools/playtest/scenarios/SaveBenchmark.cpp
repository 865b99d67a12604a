#include "content/scenes/hotel/FloorPlan.h"
#include "engine/storage/Files.h"
#include "foundation/save/DailyQuestManagerJson.h"
#include "foundation/save/RecordFile.h"
#include "foundation/save/UserJson.h"
#include "playtest/Registry.h"
#include "playtest/Timings.h"

namespace playtest {
namespace {

/// A record with every list at least as long as the game makes it.
foundation::UserJson FullUser() {
    constexpr int kPrice = 123456;
    foundation::UserJson user;
    foundation::HotelJson& hotel = user.hotelList.emplace_back();
    std::vector<foundation::PricedId> rooms(content::plan::kRoomsPerZone);
    for (int id = 0; id < content::plan::kRoomsPerZone; ++id) rooms[std::size_t(id)] = {id, kPrice};
    for (int id = 0; id < content::plan::kZoneCount; ++id) {
        hotel.AddZones({id, kPrice, kPrice, rooms, {{id, kPrice}}});
        hotel.lobbyJson.storageJson.AddLoader({id, kPrice});
        hotel.lobbyJson.deskJson.AddReceptionist({id, kPrice});
        user.AddToutorial(id, "GoToBuyPointRoom3Part2");
    }
    hotel.lobbyJson.parkingJson.AddParkingMan({0, kPrice});
    user.AddSkinToJson(30);
    return user;
}

/// A day's quests in each of the three modes that have them.
foundation::DailyQuestManagerJson FullQuests() {
    foundation::DailyQuestManagerJson quests;
    quests.dateTimeLogin.dateTimeLogin = {2026, 12, 31, 0, 0, 0};
    for (const char* space : {"Hotel", "Restaurant", "Pool"}) {
        auto& day = quests.spaceDailyQuestJsons.emplace_back();
        day.nameSpace = space;
        for (int id = 1; id <= 5; ++id) {
            day.dailyQuestJsons.push_back(
                {.idQuest = id, .nameQuest = "Check in guests", .amountCompleteQuest = 2500, .amountReward = 250});
        }
    }
    return quests;
}

/// Times `kWrites` writes of `record`, each after `change`, on the file system of the data folder.
template <class Record>
std::string MeasureWrites(Bot& bot, std::string_view benchmark, Record record, void (*change)(Record&, int)) {
    constexpr int kWrites = 2000;
    constexpr const char* kFileName = "Benchmark.json";
    bot.Launch();
    foundation::RecordFile file(kFileName);
    file.Create(record);

    Timings writes;
    for (int i = 0; i < kWrites; ++i) {
        change(record, i);
        writes.Measure([&] { bot.Expect(file.Save(record), "the record is written"); });
    }
    const std::string path = bot.DataDir() + '/' + kFileName;
    const std::size_t bytes = engine::files::Read(path).size();
    std::remove(path.c_str());
    return fmt::format(R"({{"benchmark": "{}", "write_ms_median": {:.3f}, "write_ms_p99": {:.3f}, "bytes": {}}})",
                       benchmark, writes.Median(), writes.Percentile(99), bytes);
}

/// The write that a pad makes at every tick.
std::string MeasureSave(Bot& bot, int) {
    return MeasureWrites<foundation::UserJson>(
        bot, "save", FullUser(), [](foundation::UserJson& user, int i) { user.hotelList[0].cashAmount = i; });
}

/// The write that a quest makes at every step of its progress.
std::string MeasureQuestSave(Bot& bot, int) {
    return MeasureWrites<foundation::DailyQuestManagerJson>(
        bot, "save-quests", FullQuests(), [](foundation::DailyQuestManagerJson& quests, int i) {
            quests.spaceDailyQuestJsons[0].dailyQuestJsons[0].manyDid = i;
        });
}

const Register<Benchmark> kSave("save", {MeasureSave});
const Register<Benchmark> kQuestSave("save-quests", {MeasureQuestSave});

}  // namespace
}  // namespace playtest
