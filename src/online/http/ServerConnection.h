#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <string>

namespace online {

class Admission;
class Store;
class WorkQueue;
struct ServerLimits;

/// What the connections of one server share. The queue alone is for any thread; the rest is for the server's own.
struct ServerShare {
    const ServerLimits& limits;
    Admission& admission;
    WorkQueue& work;
    Store& store;
    /// Null when the server speaks plain HTTP.
    boost::asio::ssl::context* tls;
};

/// Serves one request on a connection from `address`, which `admission` has let in, and lets it go at the end. Every
/// wait is for an event, so a peer that sends nothing holds no thread.
void ServeConnection(boost::asio::ip::tcp::socket socket, std::string address, ServerShare& share);

}  // namespace online
