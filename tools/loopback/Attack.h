#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "loopback/RawSocket.h"

namespace loopback {

/// Connections that try to stay open and hold a server's attention, from 127.0.0.2 on, so many from each address.
/// At every tick the slow ones send a byte of a head that never ends, and those that the server has closed connect
/// again.
class Attack {
public:
    struct Size {
        /// Connections that send nothing, and connections that send a byte at each tick.
        int idle = 0;
        int slow = 0;
        int perAddress = 1;
        std::chrono::milliseconds tick{1000};
    };

    Attack(int port, Size size);
    ~Attack() { Stop(); }
    Attack(const Attack&) = delete;
    Attack& operator=(const Attack&) = delete;

    void Stop();

    int Addresses() const { return (static_cast<int>(sockets.size()) + size.perAddress - 1) / size.perAddress; }
    /// After `Stop`: the most connections that the server held from one tick to the next.
    int Held() const { return mostHeld; }
    /// After `Stop`: the connections that the server refused or closed.
    int CutOff() const { return cutOff; }

private:
    void Reconnect(std::size_t slot);
    void Run();

    int port;
    Size size;
    std::vector<std::optional<RawSocket>> sockets;
    /// Of each slow connection, the bytes it has sent.
    std::vector<std::size_t> sent;
    std::vector<std::string> addresses;
    int cutOff = 0;
    int mostHeld = 0;
    std::atomic<bool> isEnding = false;
    std::thread thread;
};

}  // namespace loopback
