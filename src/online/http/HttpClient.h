#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <string>

#include "online/http/WebAddress.h"
#include "online/store/Protocol.h"

namespace httplib {
class ClientImpl;
}

namespace online {

/// Where requests go, and on what terms.
struct Destination {
    WebAddress address;
    /// A PEM file of the certificates to trust. Empty: the system's.
    std::string trustedCertificates = {};
    /// For connecting, and again for the whole exchange.
    std::chrono::milliseconds timeout{3000};
};

/// Makes requests of one host, one at a time and each on a connection of its own. It verifies certificates and follows
/// no redirect. A request that gets no answer throws.
class HttpClient {
public:
    explicit HttpClient(Destination destination);
    ~HttpClient();

    /// `path` goes after the address's own.
    protocol::Answer Post(const std::string& path, const std::string& token, const std::string& json);
    /// Asks for the page at the address and returns its status, without reading it.
    int Visit();

    /// Safe from any thread: breaks off the request that is under way, and refuses all later ones.
    void Cancel();

private:
    template <class Request>
    auto Run(const Request& request);
    void Watch(int socket);

    Destination destination;
    std::unique_ptr<httplib::ClientImpl> client;

    std::mutex mutex;
    /// A duplicate of the socket in use, since the library may close its own at any moment.
    int watched = -1;
    bool isCancelled = false;
};

}  // namespace online
