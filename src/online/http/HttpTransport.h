#pragma once

#include <string>
#include <utility>

#include "online/client/Transport.h"
#include "online/http/HttpClient.h"

namespace online {

/// The way to a `bellhop-server`.
class HttpTransport : public Transport {
public:
    /// The device's token is kept at `tokenPath`. With none, calls are anonymous.
    explicit HttpTransport(Destination server, std::string tokenPath = {})
        : client(std::move(server)), tokenPath(std::move(tokenPath)) {}

    protocol::Answer Send(const protocol::Request& request) override;
    void Cancel() override { client.Cancel(); }

private:
    HttpClient client;
    std::string tokenPath;
    std::string token;
};

/// Good only for pings, which it answers as a store would for as long as some web page can be had.
class PageTransport : public Transport {
public:
    explicit PageTransport(Destination page) : client(std::move(page)) {}

    protocol::Answer Send(const protocol::Request& request) override;
    void Cancel() override { client.Cancel(); }

private:
    HttpClient client;
};

}  // namespace online
