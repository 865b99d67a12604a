#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <string>

namespace online {

class Admission;
class Reserve;
class Store;
class WorkQueue;
struct ServerLimits;

/// What the connections of one server share. The queues alone are for any thread; the rest is for the server's own.
struct ServerShare {
    const ServerLimits& limits;
    Admission& admission;
    Reserve& reserve;
    /// For the calls that only read the store, and for the others, which need not wait for each other.
    WorkQueue& reads;
    WorkQueue& writes;
    Store& store;
    /// Null when the server speaks plain HTTP.
    boost::asio::ssl::context* tls;
};

/// Serves one request on a connection from `address`, which `admission` has let in, and lets it go at the end. Every
/// wait is for an event, so a peer that sends nothing holds no thread.
void ServeConnection(boost::asio::ip::tcp::socket socket, std::string address, ServerShare& share);

}  // namespace online
