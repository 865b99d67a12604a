#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "online/http/WebAddress.h"

namespace online {

class Store;

/// Serves a store over HTTP, on threads of its own, for as long as it lives.
class HttpServer {
public:
    struct Options {
        std::string host = "127.0.0.1";
        /// 0: any free one.
        int port = 0;
        /// PEM files. With them only TLS is spoken.
        std::string certificate = {};
        std::string privateKey = {};
        /// How long a connection may take over its one request.
        std::chrono::milliseconds timeout{5000};
    };

    /// Throws when it can't listen, or can't use the certificate. Nobody else may use the store meanwhile.
    HttpServer(Store& store, const Options& options);
    /// Waits for the requests that are under way.
    ~HttpServer();

    const WebAddress& Address() const { return address; }

private:
    class Listener;

    std::unique_ptr<Listener> listener;
    WebAddress address;
    std::thread thread;
};

}  // namespace online
