#pragma once

#include <chrono>

namespace online {

/// How much of a server one caller may hold. A caller is an address, behind which may be a household or a café, so
/// the bounds leave room for a few players at once.
struct ServerLimits {
    /// Connections open at once. One more is closed as soon as it comes.
    int connectionsPerAddress = 32;
    /// Requests a second on average, and in one burst. Beyond them the answer is 429.
    double requestsPerSecond = 30;
    int requestBurst = 60;
    /// Reads waiting for the store, and as many writes, from all callers together. Beyond them the answer is 503,
    /// though never to a caller who has none waiting.
    int queuedCalls = 256;
    /// From the connection to the end of the head, a secure handshake included; then again for the body.
    std::chrono::milliseconds headTime{5000};
    std::chrono::milliseconds bodyTime{5000};
};

}  // namespace online
