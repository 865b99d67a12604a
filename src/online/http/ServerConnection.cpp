#include "online/http/ServerConnection.h"

#include <array>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <ctime>

#include "engine/Log.h"
#include "online/http/Admission.h"
#include "online/http/HeadScreen.h"
#include "online/http/Reserve.h"
#include "online/http/ServerLimits.h"
#include "online/http/WorkQueue.h"
#include "online/store/Calls.h"

namespace online {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using beast::error_code;

using Plain = beast::tcp_stream;
using Secure = beast::ssl_stream<beast::tcp_stream>;

/// After the answer, how long the peer has to hang up: closing a socket with unread bytes resets it, and the peer
/// might lose the answer.
constexpr std::chrono::milliseconds kLinger{200};
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
/// What a busy server asks a refused caller to wait, in seconds.
constexpr int kBusyWait = 1;

/// What the store is asked, gathered on the server's thread so that its own thread touches no connection.
struct Job {
    std::string call;
    std::string body;
    std::string device;

    protocol::Answer Run(Store& store) const {
        try {
            return Serve(store, {call, body}, {device, std::time(nullptr)});
        } catch (const std::exception& error) {
            engine::log::Error("The store failed at {}: {}", call, error.what());
            return Refusal(500, "the store failed");
        }
    }
};

template <class Stream>
class Connection : public std::enable_shared_from_this<Connection<Stream>> {
public:
    Connection(Stream stream, std::string address, ServerShare& share)
        : stream(std::move(stream)), address(std::move(address)), share(share) {}
    ~Connection() {
        share.reserve.Leave(ticket);
        share.admission.Leave(address);
    }

    void Start() {
        // The reserve forgets the ticket before it is called, and while it holds the ticket the connection lives.
        ticket = share.reserve.Enter([this] {
            ticket.reset();
            Lowest().close();
        });
        Lowest().expires_after(share.limits.headTime);
        if constexpr (std::is_same_v<Stream, Secure>) {
            stream.async_handshake(asio::ssl::stream_base::server, Then(&Connection::ReadHead));
        } else {
            ReadHead({});
        }
    }

private:
    beast::tcp_stream& Lowest() { return beast::get_lowest_layer(stream); }

    template <class Step>
    auto Then(Step step) {
        return beast::bind_front_handler(step, this->shared_from_this());
    }

    void ReadHead(error_code error) {
        if (error) return;
        parser.header_limit(head::kMaxBytes);
        parser.body_limit(protocol::kMaxRequestBytes);
        http::async_read_header(stream, buffer, parser, Then(&Connection::OnHead));
    }

    void OnHead(error_code error, std::size_t) {
        if (error) {
            const auto& unparsed = buffer.cdata();
            const auto answer =
                head::ExplainFailure(error, {static_cast<const char*>(unparsed.data()), unparsed.size()});
            if (answer) Reply(*answer);
            return;
        }
        // Counted before it is judged, so that refusals cost a caller as much as calls.
        if (const auto now = Admission::Clock::now(); !share.admission.Request(address, now)) {
            return Reply(Refusal(429, "this address has made too many requests; wait a second"),
                         share.admission.SecondsUntilRequest(address, now));
        }
        const head::Head& request = parser.get();
        if (const auto refusal = head::Screen(request)) return Reply(*refusal);
        Lowest().expires_after(share.limits.bodyTime);
        if (parser.is_done()) return OnBody({}, 0);
        if (!head::AwaitsContinue(request)) return ReadBody({}, 0);
        asio::async_write(stream, asio::buffer(kContinue), Then(&Connection::ReadBody));
    }

    void ReadBody(error_code error, std::size_t) {
        if (error) return;
        http::async_read(stream, buffer, parser, Then(&Connection::OnBody));
    }

    void OnBody(error_code error, std::size_t) {
        if (error == beast::error::timeout || error == asio::error::operation_aborted) return;
        share.reserve.Sent(ticket);
        if (error) return Reply(Refusal(400, "the body is shorter than its length"));
        const http::request<http::string_body>& request = parser.get();
        Job job{head::CallOf(request), request.body(), head::DeviceOf(request)};
        auto reply = [executor = stream.get_executor(),
                      self = this->shared_from_this()](protocol::Answer answer) mutable {
            // Back on the server's thread, which is the only one to touch the connection.
            asio::post(executor, [self = std::move(self), answer = std::move(answer)] { self->Reply(answer); });
        };
        // Called on this thread, when a caller who holds less takes the call's place.
        auto refuse = [self = this->shared_from_this()] { self->RefuseAsBusy(); };
        Store& store = share.store;
        WorkQueue& queue = IsRead(job.call) ? share.reads : share.writes;
        const bool isQueued = queue.TryAdd(
            address, [job = std::move(job), reply = std::move(reply), &store]() mutable { reply(job.Run(store)); },
            std::move(refuse));
        if (!isQueued) RefuseAsBusy();
    }

    void RefuseAsBusy() { Reply(Refusal(503, "the server is busy; try again in a moment"), kBusyWait); }

    /// With `retryAfter`, the seconds that the caller is asked to wait before it calls again.
    void Reply(const protocol::Answer& answer, int retryAfter = 0) {
        share.reserve.Sent(ticket);
        response.result(answer.status);
        if (retryAfter > 0) response.set(http::field::retry_after, std::to_string(retryAfter));
        response.set(http::field::content_type, "application/json");
        response.keep_alive(false);
        response.body() = answer.body;
        response.prepare_payload();
        Lowest().expires_after(share.limits.bodyTime);
        http::async_write(stream, response, Then(&Connection::Linger));
    }

    void Linger(error_code error, std::size_t) {
        if (error) return;
        Lowest().expires_after(kLinger);
        if constexpr (std::is_same_v<Stream, Secure>) {
            stream.async_shutdown([self = this->shared_from_this()](error_code) {});
        } else {
            error_code ignored;
            stream.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
            Drain({}, 0);
        }
    }

    void Drain(error_code error, std::size_t) {
        if (!error) stream.async_read_some(asio::buffer(scratch), Then(&Connection::Drain));
    }

    Stream stream;
    std::string address;
    ServerShare& share;
    /// While the request is coming.
    Reserve::Ticket ticket;
    /// The parser bounds what it takes from here, and each read adds a block at most.
    beast::flat_buffer buffer;
    http::request_parser<http::string_body> parser;
    http::response<http::string_body> response{http::status::ok, 11};
    std::array<char, 4096> scratch;
};

}  // namespace

void ServeConnection(asio::ip::tcp::socket socket, std::string address, ServerShare& share) {
    if (share.tls) {
        std::make_shared<Connection<Secure>>(Secure(std::move(socket), *share.tls), std::move(address), share)->Start();
    } else {
        std::make_shared<Connection<Plain>>(Plain(std::move(socket)), std::move(address), share)->Start();
    }
}

}  // namespace online
