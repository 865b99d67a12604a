#include <atomic>
#include <optional>
#include <random>
#include <thread>

#include "loopback/RawSocket.h"
#include "loopback/ServerProcess.h"
#include "online/http/HttpTransport.h"
#include "online/http/OpenFiles.h"
#include "playtest/Registry.h"
#include "playtest/Timings.h"

namespace playtest {
namespace {

using namespace online;
using namespace std::chrono_literals;
using loopback::RawSocket;
using Clock = std::chrono::steady_clock;

constexpr int kIdle = 10'000;
constexpr int kSlow = 1'000;
/// From each attacking address: more than the server lets one address hold, so that it must refuse some.
constexpr int kPerAddress = 40;
constexpr int kHonestClients = 16;
constexpr int kCallsEach = 60;
/// Between the calls of one honest client: all of them together stay within what one address may ask.
constexpr auto kHonestPace = 640ms;
/// What a slow connection sends, a byte at a time; never a whole head.
constexpr std::string_view kTrickle = "POST /v1/board/get HTTP/1.1\r\nContent-Length: 2\r\n";

/// Connections that try to stay open and hold the server's attention, from 127.0.0.2 on. Each second, the slow ones
/// send a byte, and those that the server has closed connect again.
class Attack {
public:
    Attack(int port, int idle, int slow) : port(port), slowFrom(idle), sockets(idle + slow), sent(sockets.size()) {
        for (std::size_t slot = 0; slot < sockets.size(); ++slot) {
            // The idle ones from 127.0.0.2 on, the slow ones from the addresses after them.
            const std::size_t address = 2 + slot / kPerAddress;
            addresses.push_back(fmt::format("127.0.{}.{}", address / 256, address % 256));
            Reconnect(slot);
        }
        thread = std::thread([this] { Run(); });
    }

    ~Attack() { Stop(); }

    void Stop() {
        isEnding = true;
        if (thread.joinable()) thread.join();
    }

    int Addresses() const { return (static_cast<int>(sockets.size()) + kPerAddress - 1) / kPerAddress; }
    /// After `Stop`: the most connections that the server held from one second to the next.
    int Held() const { return mostHeld; }
    /// After `Stop`: the connections that the server refused or closed.
    int CutOff() const { return cutOff; }

private:
    void Reconnect(std::size_t slot) {
        try {
            sockets[slot].reset();
            sockets[slot].emplace(RawSocket::ConnectTo(port, addresses[slot]));
            sent[slot] = 0;
        } catch (const std::system_error&) {
            sockets[slot].reset();
        }
    }

    void Run() {
        for (auto tick = Clock::now(); !isEnding; tick += 1s) {
            int held = 0;
            for (std::size_t slot = 0; slot < sockets.size(); ++slot) {
                std::optional<RawSocket>& socket = sockets[slot];
                const bool isSlow = static_cast<int>(slot) >= slowFrom;
                const bool isOpen = socket && socket->IsOpen() &&
                                    (!isSlow || socket->Send(kTrickle.substr(sent[slot]++ % kTrickle.size(), 1)));
                if (isOpen) {
                    ++held;
                    continue;
                }
                ++cutOff;
                Reconnect(slot);
            }
            mostHeld = std::max(mostHeld, held);
            while (!isEnding && Clock::now() < tick + 1s) std::this_thread::sleep_for(10ms);
        }
    }

    int port;
    int slowFrom;
    std::vector<std::optional<RawSocket>> sockets;
    /// Of each slow connection, the bytes it has sent.
    std::vector<std::size_t> sent;
    std::vector<std::string> addresses;
    int cutOff = 0;
    int mostHeld = 0;
    std::atomic<bool> isEnding = false;
    std::thread thread;
};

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

/// How honest players fare while thousands of connections from other addresses try to wear the server down.
std::string MeasureHostileLoad(Bot& bot, int) {
    const long files = RaiseOpenFileLimit();
    if (files < kIdle + kSlow + 1000) bot.Fail(fmt::format("the open-file limit, {}, leaves too few", files));
    loopback::ServerProcess server;
    server.Start();
    Attack attack(server.Port(), kIdle, kSlow);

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
        R"({{"benchmark": "hostile-load", "idle": {}, "slow": {}, "attacking_addresses": {}, )"
        R"("attack_held_most": {}, "attack_cut_off": {}, "honest_calls": {}, "honest_ms_median": {:.2f}, )"
        R"("honest_ms_p99": {:.2f}, "honest_errors": {}}})",
        kIdle, kSlow, attack.Addresses(), attack.Held(), attack.CutOff(), calls.Count(), calls.Median(),
        calls.Percentile(99), errors);
}

const Register<Benchmark> kHostileLoad("hostile-load", {MeasureHostileLoad});

}  // namespace
}  // namespace playtest
