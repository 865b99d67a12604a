#include "engine/storage/Files.h"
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
    for (int id = 0; id < 9; ++id) {
        hotel.AddZones({id, kPrice, kPrice, {{0, kPrice}, {1, kPrice}, {2, kPrice}, {3, kPrice}}, {{id, kPrice}}});
        hotel.lobbyJson.storageJson.AddLoader({id, kPrice});
        hotel.lobbyJson.deskJson.AddReceptionist({id, kPrice});
        user.AddToutorial(id, "GoToBuyPointRoom3Part2");
    }
    hotel.lobbyJson.parkingJson.AddParkingMan({0, kPrice});
    user.AddSkinToJson(30);
    return user;
}

/// Times the write that a pad makes at every tick, on the file system of the data folder.
std::string MeasureSave(Bot& bot, int) {
    constexpr int kWrites = 2000;
    constexpr const char* kFileName = "Benchmark.json";
    bot.Launch();
    foundation::UserJson user = FullUser();
    foundation::RecordFile file(kFileName);
    file.Create(user);

    Timings writes;
    for (int i = 0; i < kWrites; ++i) {
        user.hotelList[0].cashAmount = i;
        writes.Measure([&] { bot.Expect(file.Save(user), "the record is written"); });
    }
    const std::string path = bot.DataDir() + '/' + kFileName;
    const std::size_t bytes = engine::files::Read(path).size();
    std::remove(path.c_str());
    return fmt::format(R"({{"benchmark": "save", "write_ms_median": {:.3f}, "write_ms_p99": {:.3f}, "bytes": {}}})",
                       writes.Median(), writes.Percentile(99), bytes);
}

const Register<Benchmark> kSave("save", {MeasureSave});

}  // namespace
}  // namespace playtest
