#include "online/http/HttpServer.h"

#include <fmt/core.h>
#include <openssl/ssl.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <optional>

#include "online/http/Admission.h"
#include "online/http/OpenFiles.h"
#include "online/http/Reserve.h"
#include "online/http/ServerConnection.h"
#include "online/http/WorkQueue.h"

namespace online {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using boost::system::error_code;

/// How long to wait before taking connections again when the process has no descriptor left for one, and none can
/// be had back at once.
constexpr std::chrono::milliseconds kOutOfDescriptorsPause{100};
/// How often to look whether a connection has gone, while the server holds all that it may and every one is busy.
constexpr std::chrono::milliseconds kFullPause{10};

bool IsOutOfDescriptors(const error_code& error) {
    return error == asio::error::no_descriptors ||
           (error.category() == asio::error::get_system_category() && error.value() == ENFILE);
}

std::optional<asio::ssl::context> LoadCertificate(const HttpServer::Options& options) {
    if (options.certificate.empty()) return std::nullopt;
    std::optional<asio::ssl::context> context(std::in_place, asio::ssl::context::tls_server);
    error_code error;
    SSL_CTX_set_min_proto_version(context->native_handle(), TLS1_2_VERSION);
    context->use_certificate_chain_file(options.certificate, error);
    if (!error) context->use_private_key_file(options.privateKey, asio::ssl::context::pem, error);
    if (error || SSL_CTX_check_private_key(context->native_handle()) != 1) {
        throw std::runtime_error(
            fmt::format("Cannot use the certificate {} with the key {}", options.certificate, options.privateKey));
    }
    return context;
}

}  // namespace

class HttpServer::Listener {
public:
    Listener(Store& store, const Options& options)
        : limits(options.limits),
          admission(limits),
          reserve(Reserve::ConnectionsFor(OpenFileLimit(), OpenFileCount())),
          tls(LoadCertificate(options)),
          acceptor(io),
          pause(io),
          reads(static_cast<std::size_t>(limits.queuedCalls)),
          writes(static_cast<std::size_t>(limits.queuedCalls)),
          share{limits, admission, reserve, reads, writes, store, tls ? &*tls : nullptr} {}

    /// The port, or -1.
    int Bind(const std::string& host, int port) {
        error_code error;
        const auto found = tcp::resolver(io).resolve(host, std::to_string(port), error);
        if (error || found.empty()) return -1;
        const tcp::endpoint endpoint = found.begin()->endpoint();
        acceptor.open(endpoint.protocol(), error);
        // Lets a restarted server listen again while its old connections linger; unlike SO_REUSEPORT it lets no
        // second server take half of the calls.
        if (!error) acceptor.set_option(tcp::acceptor::reuse_address(true), error);
        if (!error) acceptor.bind(endpoint, error);
        if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
        return error ? -1 : acceptor.local_endpoint().port();
    }

    void Run() {
        Accept();
        io.run();
    }

    void Stop() { io.stop(); }

private:
    void Accept() {
        acceptor.async_accept([this](error_code error, tcp::socket socket) {
            if (error == asio::error::operation_aborted) return;
            if (error) {
                // Something else holds more descriptors than was thought.
                if (IsOutOfDescriptors(error) && reserve.CloseOldest(Reserve::Clock::now())) return Accept();
                return After(kOutOfDescriptorsPause, [this] { Accept(); });
            }
            // The new one may be an honest call, while the oldest that is still sending has had its chance.
            const bool hasRoom = !reserve.IsFull() || reserve.CloseOldest(Reserve::Clock::now());
            Admit(std::move(socket));
            hasRoom ? Accept() : AcceptOnceThereIsRoom();
        });
    }

    /// Every connection is busy with a call, and each will be done soon.
    void AcceptOnceThereIsRoom() {
        After(kFullPause, [this] { reserve.IsFull() ? AcceptOnceThereIsRoom() : Accept(); });
    }

    template <class Then>
    void After(std::chrono::milliseconds wait, Then then) {
        pause.expires_after(wait);
        pause.async_wait([then = std::move(then)](error_code error) {
            if (error != asio::error::operation_aborted) then();
        });
    }

    void Admit(tcp::socket socket) {
        error_code error;
        const tcp::endpoint peer = socket.remote_endpoint(error);
        if (error) return;
        std::string address = peer.address().to_string();
        // Refused by closing, which costs the least.
        if (!admission.Enter(address, Admission::Clock::now())) return;
        socket.set_option(tcp::no_delay(true), error);
        ServeConnection(std::move(socket), std::move(address), share);
    }

    ServerLimits limits;
    Admission admission;
    /// Counted before the listener and the queues open theirs.
    Reserve reserve;
    std::optional<asio::ssl::context> tls;
    /// After the above, which its connections use until they go with it.
    asio::io_context io{1};
    tcp::acceptor acceptor;
    asio::steady_timer pause;
    /// Before the connections go: their work hands them their answers.
    WorkQueue reads;
    WorkQueue writes;
    ServerShare share;
};

HttpServer::HttpServer(Store& store, const Options& options)
    : listener(std::make_unique<Listener>(store, options)),
      address{!options.certificate.empty(), options.host, listener->Bind(options.host, options.port), {}} {
    if (address.port < 0) throw std::runtime_error(fmt::format("Cannot listen on {}:{}", options.host, options.port));
    thread = std::thread([this] { listener->Run(); });
}

HttpServer::~HttpServer() {
    listener->Stop();
    thread.join();
}

}  // namespace online
