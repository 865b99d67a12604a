#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include "online/http/WebAddress.h"

/// Peers for tests and playtests. They speak only on the loopback addresses, and every wait is bounded.
namespace loopback {

/// One end of a TCP connection.
class RawSocket {
public:
    /// From 127.0.0.1, or from another loopback address such as "127.0.0.2", to 127.0.0.1.
    static RawSocket ConnectTo(int port, const std::string& from = "127.0.0.1");

    explicit RawSocket(int descriptor);
    RawSocket(RawSocket&& other) noexcept;
    ~RawSocket();

    /// False once the other end has hung up.
    bool Send(std::string_view bytes) const;
    /// Without waiting or reading: false once the other end has hung up.
    bool IsOpen() const;
    /// Tells the other end that no more will come.
    void EndSending() const;
    /// All that comes until the other end has no more.
    std::string ReceiveAll() const;
    /// One HTTP request, with its body.
    std::string ReceiveRequest() const;

    int Descriptor() const { return descriptor; }

private:
    bool ReceiveMore(std::string& into) const;

    int descriptor;
};

/// A server that treats each connection as it is told to, protocol or not.
class RawServer {
public:
    using Behaviour = std::function<void(const RawSocket& client)>;

    /// Port 0: any free one.
    explicit RawServer(Behaviour behaviour, int port = 0);
    ~RawServer();

    /// Reads the request, and sends these bytes.
    static Behaviour Sending(std::string bytes);
    /// Reads the request, and answers 200 with this body.
    static Behaviour Answering(std::string_view body);

    online::WebAddress Endpoint() const { return {.host = "127.0.0.1", .port = port}; }
    std::string Address() const { return Endpoint().Text(); }

private:
    RawSocket listening;
    int port;
    std::atomic<bool> isEnding = false;
    std::thread thread;
};

}  // namespace loopback
