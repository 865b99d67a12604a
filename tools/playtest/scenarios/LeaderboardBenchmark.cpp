/*
 * Measures how long the real server takes to return the leaderboard to the player in last place.
 * It fills the database directly before the server starts, then enters the player over HTTP with a
 * score below all others. Each of the 500 fetches is timed and its rank checked, and the median
 * and 99th percentile come back as a line of JSON.
 */
#include <random>

#include "loopback/ServerProcess.h"
#include "online/client/Channel.h"
#include "online/http/HttpTransport.h"
#include "online/store/Store.h"
#include "playtest/Registry.h"
#include "playtest/Timings.h"

namespace playtest {
namespace {

using namespace online;

constexpr int kDefaultEntries = 100'000;

void FillBoard(const std::string& path, int rivals) {
    Store store(path, Store::Durability::Process);
    // Without a seed of its own the generator starts the same each time, so runs on one size fill
    // the board with equal scores.
    std::mt19937 random;
    std::uniform_int_distribution score(1, 1'000'000);
    for (int i = 0; i < rivals; ++i)
        store.PutEntry(fmt::format("{:064}", i), fmt::format("Hotel {}", i), score(random), i);
}

/// Times a fetch from the real server for the player in last place, whose rank takes longest to count.
std::string MeasureFetch(Bot& bot, int size) {
    constexpr int kFetches = 500;
    // A size of zero or less means the default. The player is one of the entries: 100,000 of them
    // are 99,999 rivals and the player.
    const int entries = size > 0 ? size : kDefaultEntries;
    loopback::ServerProcess server;
    FillBoard(server.DatabasePath(), entries - 1);
    // The fetches follow one another as fast as they can, far faster than one player's address may ask.
    server.Start({"--requests-per-second", "1000000", "--request-burst", "1000000"});

    const std::optional<WebAddress> address = WebAddress::Parse(server.Address());
    if (!address) bot.Fail("the server's address can be read");
    const Destination destination{*address};
    Channel store(std::make_unique<HttpTransport>(destination, bot.DataDir() + "/Device.token"), Channel::Mode::Inline);
    const auto expectSuccess = [&](const Outcome& outcome) { bot.Expect(outcome.ok, "the server answers"); };
    // The rivals score at least 1, so 0 puts the player last without a tie.
    store.Tell({protocol::kPutEntry, R"({"name": "Last", "score": 0})"}, expectSuccess);

    Timings fetches;
    for (int i = 0; i < kFetches; ++i) {
        // Starts at 0 for each fetch, so an answer that never sets it can't pass with the rank of
        // the fetch before.
        int rank = 0;
        const auto read = [&](const Message& answer) {
            // The player's own row follows the kMaxRows top rows, so its index is kMaxRows. The
            // board has to be longer than that.
            rank = answer.List("entries", protocol::kMaxRows + 1).at(protocol::kMaxRows).Int("rank", 1, entries);
        };
        const std::string rows = fmt::format(R"({{"rows": {}}})", protocol::kMaxRows);
        fetches.Measure([&] { store.Ask({protocol::kGetBoard, rows}, read, expectSuccess); });
        bot.ExpectEqual(rank, entries, "the last player's rank");
    }
    return fmt::format(
        R"({{"benchmark": "leaderboard", "entries": {}, "fetch_ms_median": {:.3f}, "fetch_ms_p99": {:.3f}}})", entries,
        fetches.Median(), fetches.Percentile(99));
}

const Register<Benchmark> kLeaderboard("leaderboard", {MeasureFetch});

}  // namespace
}  // namespace playtest
