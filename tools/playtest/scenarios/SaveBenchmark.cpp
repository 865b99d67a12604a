#include "content/scenes/hotel/FloorPlan.h"
#include "engine/storage/Files.h"
#include "engine/storage/SaveFiles.h"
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

constexpr int kCommits = 2000;

/// A record written at every commit, each time after `change`.
template <class Record>
struct Written {
    const char* fileName;
    Record record;
    void (*change)(Record&, int);
};

/// A file of the benchmark's own, read (so that it may be written) and then committed once.
template <class Record>
foundation::RecordFile Opened(Bot& bot, const Written<Record>& written) {
    foundation::RecordFile file(written.fileName);
    file.Create(written.record);
    engine::SaveFiles::Get().Commit();
    bot.Expect(!engine::SaveFiles::Get().HasUnsaved(), "the record is written");
    return file;
}

/// Times `kCommits` commits of the records together, as the end of a step makes them, on the file system of the data
/// folder. Each replaces its files and first keeps their old bytes as the good copies; several go through the journal.
template <class... Records>
Timings MeasureCommits(Bot& bot, Written<Records>... written) {
    auto files = std::tuple(Opened(bot, written)...);
    Timings commits;
    for (int i = 0; i < kCommits; ++i) {
        commits.Measure([&] {
            std::apply([&](auto&... file) { ((written.change(written.record, i), file.Save(written.record)), ...); },
                       files);
            engine::SaveFiles::Get().Commit();
        });
    }
    bot.Expect(!engine::SaveFiles::Get().HasUnsaved(), "every commit is written");
    return commits;
}

std::size_t SizeOf(Bot& bot, const char* fileName) {
    return engine::files::Read(bot.DataDir() + '/' + fileName).size();
}

Written<foundation::UserJson> UserWrites() {
    return {"Benchmark.json", FullUser(), [](foundation::UserJson& user, int i) { user.hotelList[0].cashAmount = i; }};
}

Written<foundation::DailyQuestManagerJson> QuestWrites() {
    return {"BenchmarkQuests.json", FullQuests(), [](foundation::DailyQuestManagerJson& quests, int i) {
                quests.spaceDailyQuestJsons[0].dailyQuestJsons[0].manyDid = i;
            }};
}

/// The commit that a pad makes at every tick, of the user record alone; and a quest's reward, which changes the user
/// record and the quests together.
std::string MeasureSave(Bot& bot, int) {
    bot.Launch();
    Timings alone = MeasureCommits(bot, UserWrites());
    Timings together = MeasureCommits(bot, UserWrites(), QuestWrites());
    return fmt::format(R"({{"benchmark": "save", "write_ms_median": {:.3f}, "write_ms_p99": {:.3f}, "bytes": {}, )"
                       R"("two_files_ms_median": {:.3f}, "two_files_ms_p99": {:.3f}, "two_files_bytes": {}}})",
                       alone.Median(), alone.Percentile(99), SizeOf(bot, "Benchmark.json"), together.Median(),
                       together.Percentile(99), SizeOf(bot, "Benchmark.json") + SizeOf(bot, "BenchmarkQuests.json"));
}

/// The commit that a quest makes at every step of its progress.
std::string MeasureQuestSave(Bot& bot, int) {
    bot.Launch();
    Timings commits = MeasureCommits(bot, QuestWrites());
    return fmt::format(R"({{"benchmark": "save-quests", "write_ms_median": {:.3f}, "write_ms_p99": {:.3f}, )"
                       R"("bytes": {}}})",
                       commits.Median(), commits.Percentile(99), SizeOf(bot, "BenchmarkQuests.json"));
}

const Register<Benchmark> kSave("save", {MeasureSave});
const Register<Benchmark> kQuestSave("save-quests", {MeasureQuestSave});

}  // namespace
}  // namespace playtest
