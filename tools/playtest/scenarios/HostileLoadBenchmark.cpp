#include <random>
#include <thread>

#include "loopback/Attack.h"
#include "loopback/ServerProcess.h"
#include "online/http/HttpTransport.h"
#include "online/http/OpenFiles.h"
#include "playtest/Registry.h"
#include "playtest/Timings.h"

namespace playtest {
namespace {

using namespace online;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kIdle = 10'000;
constexpr int kSlow = 1'000;
/// From each attacking address: more than the server lets one address hold, so that it must refuse some.
constexpr int kPerAddress = 40;
constexpr int kHonestClients = 16;
constexpr int kCallsEach = 60;
/// Between the calls of one honest client: all of them together stay within what one address may ask.
constexpr auto kHonestPace = 640ms;

/// Players behind 127.0.0.1, each with a device of its own, who post a score and read the board in turn.
struct Honest {
    Timings calls;
    int errors = 0;

    void Play(const Destination& server, const std::string& tokenPath, int seed) {
        HttpTransport transport(server, tokenPath);
        std::mt19937 random(seed);
        // Spread over the pace, so that the clients don't all call at once.
        auto next = Clock::now() + std::uniform_int_distribution<int>(0, kHonestPace / 1ms)(random) * 1ms;
        for (int call = 0; call < kCallsEach; ++call, next += kHonestPace) {
            std::this_thread::sleep_until(next);
            const protocol::Request request =
                call % 2 ? protocol::Request{protocol::kGetBoard, R"({"rows": 10})"}
                         : protocol::Request{protocol::kPutEntry, fmt::format(R"({{"name": "Hotel {}", "score": {}}})",
                                                                              seed, random() % 1000)};
            try {
                calls.Measure([&] { errors += transport.Send(request).status != 200; });
            } catch (const std::runtime_error&) {
                ++errors;
            }
        }
    }
};

/// How honest players fare while thousands of connections from other addresses try to wear the server down. With
/// `serverFiles`, the server may open no more files and sockets than that, far fewer than the attack would hold.
std::string MeasureHostileLoad(Bot& bot, int serverFiles) {
    const long files = RaiseOpenFileLimit();
    if (files < kIdle + kSlow + 1000) bot.Fail(fmt::format("the open-file limit, {}, leaves too few", files));
    loopback::ServerProcess server;
    server.Start({}, serverFiles);
    loopback::Attack attack(server.Port(), {.idle = kIdle, .slow = kSlow, .perAddress = kPerAddress});

    std::vector<Honest> honest(kHonestClients);
    std::vector<std::thread> players;
    for (int i = 0; i < kHonestClients; ++i) {
        const std::string token = fmt::format("{}/Device{}.token", bot.DataDir(), i);
        players.emplace_back([&, i, token] { honest[i].Play({server.Endpoint()}, token, i); });
    }
    Timings calls;
    int errors = 0;
    for (int i = 0; i < kHonestClients; ++i) {
        players[i].join();
        calls += honest[i].calls;
        errors += honest[i].errors;
    }
    attack.Stop();
    bot.ExpectEqual(errors, 0, "the honest calls that failed");
    return fmt::format(
        R"({{"benchmark": "hostile-load", "server_files": {}, "idle": {}, "slow": {}, "attacking_addresses": {}, )"
        R"("attack_held_most": {}, "attack_cut_off": {}, "honest_calls": {}, "honest_ms_median": {:.2f}, )"
        R"("honest_ms_p99": {:.2f}, "honest_errors": {}}})",
        serverFiles > 0 ? std::to_string(serverFiles) : "null", kIdle, kSlow, attack.Addresses(), attack.Held(),
        attack.CutOff(), calls.Count(), calls.Median(), calls.Percentile(99), errors);
}

const Register<Benchmark> kHostileLoad("hostile-load", {MeasureHostileLoad});

}  // namespace
}  // namespace playtest
