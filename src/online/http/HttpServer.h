#pragma once

#include <memory>
#include <string>
#include <thread>

#include "online/http/ServerLimits.h"
#include "online/http/WebAddress.h"

namespace online {

class Store;

/// Serves a store over HTTP, for as long as it lives. One thread waits for every connection's next event, one calls
/// the store for the calls that only read it, and one for those that write.
class HttpServer {
public:
    struct Options {
        std::string host = "127.0.0.1";
        /// 0: any free one.
        int port = 0;
        /// PEM files. With them only TLS is spoken.
        std::string certificate = {};
        std::string privateKey = {};
        ServerLimits limits = {};
    };

    /// Throws when it can't listen, or can't use the certificate. Nobody else may use the store meanwhile.
    HttpServer(Store& store, const Options& options);
    /// Finishes the calls that have reached the store.
    ~HttpServer();

    const WebAddress& Address() const { return address; }

private:
    class Listener;

    std::unique_ptr<Listener> listener;
    WebAddress address;
    std::thread thread;
};

}  // namespace online
