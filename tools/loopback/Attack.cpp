#include "loopback/Attack.h"

#include <fmt/core.h>

#include <string_view>
#include <system_error>

namespace loopback {
namespace {

using Clock = std::chrono::steady_clock;

/// What a slow connection sends, a byte at a time; never a whole head.
constexpr std::string_view kTrickle = "POST /v1/board/get HTTP/1.1\r\nContent-Length: 2\r\n";

}  // namespace

Attack::Attack(int port, Size size) : port(port), size(size), sockets(size.idle + size.slow), sent(sockets.size()) {
    for (std::size_t slot = 0; slot < sockets.size(); ++slot) {
        // The idle ones from 127.0.0.2 on, the slow ones from the addresses after them.
        const std::size_t address = 2 + slot / size.perAddress;
        addresses.push_back(fmt::format("127.{}.{}.{}", address / 65536, address / 256 % 256, address % 256));
        Reconnect(slot);
    }
    thread = std::thread([this] { Run(); });
}

void Attack::Stop() {
    isEnding = true;
    if (thread.joinable()) thread.join();
}

void Attack::Reconnect(std::size_t slot) {
    try {
        sockets[slot].reset();
        sockets[slot].emplace(RawSocket::ConnectTo(port, addresses[slot]));
        sent[slot] = 0;
    } catch (const std::system_error&) {
        sockets[slot].reset();
    }
}

void Attack::Run() {
    for (auto tick = Clock::now(); !isEnding; tick += size.tick) {
        int held = 0;
        for (std::size_t slot = 0; slot < sockets.size(); ++slot) {
            std::optional<RawSocket>& socket = sockets[slot];
            const bool isSlow = static_cast<int>(slot) >= size.idle;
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
        while (!isEnding && Clock::now() < tick + size.tick) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace loopback
