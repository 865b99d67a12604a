/*
 * Sends blocking requests through the HTTP library, one at a time, while another thread may break
 * one off. Post and Visit both go through Run, which refuses once cancelled and otherwise lets the
 * library connect. The library hands each new socket to Watch, which keeps a duplicate that Cancel
 * can shut down. The mutex guards the duplicate and the flag but isn't held during the request, so
 * Cancel needn't wait for it to end.
 */
#include "online/http/HttpClient.h"

#include <fcntl.h>
#include <fmt/core.h>

#include "online/http/BoundedStream.h"

namespace online {
namespace {

/// The library's plain or secure client, speaking through a BoundedStream.
template <class Base>
class BoundedClient : public Base {
public:
    explicit BoundedClient(const Destination& to) : Base(to.address.host, to.address.port), timeout(to.timeout) {}

private:
    // The deadline starts here, once connected: at 3000 ms, a connection that took two seconds
    // still leaves three for the exchange.
    bool process_socket(const typename Base::Socket& socket, std::function<bool(httplib::Stream&)> exchange) override {
        BoundedStream stream(socket.sock, socket.ssl, std::chrono::steady_clock::now() + timeout,
                             protocol::kMaxAnswerBytes);
        return exchange(stream);
    }

    std::chrono::milliseconds timeout;
};

std::runtime_error NoAnswer(httplib::Error error) {
    return std::runtime_error(fmt::format("no answer ({})", httplib::to_string(error)));
}

}  // namespace

HttpClient::HttpClient(Destination given) : destination(std::move(given)) {
    if (destination.address.isSecure) {
        client = std::make_unique<BoundedClient<httplib::SSLClient>>(destination);
        client->enable_server_certificate_verification(true);
        client->set_ca_cert_path(destination.trustedCertificates);
    } else {
        client = std::make_unique<BoundedClient<httplib::ClientImpl>>(destination);
    }
    client->set_connection_timeout(destination.timeout);
    client->set_tcp_nodelay(true);
    // A small compressed answer could stand for a huge one.
    client->set_decompress(false);
    client->set_socket_options([this](int socket) { Watch(socket); });
}

HttpClient::~HttpClient() { Watch(-1); }

template <class Request>
auto HttpClient::Run(const Request& request) {
    if (const std::scoped_lock lock(mutex); isCancelled) throw NoAnswer(httplib::Error::Canceled);
    auto result = request();
    // The kernel keeps the connection open until its last descriptor is closed, so the duplicate
    // must go as well.
    Watch(-1);
    return result;
}

protocol::Answer HttpClient::Post(const std::string& path, const std::string& token, const std::string& json) {
    std::string_view base = destination.address.path;
    // A base of "/a/" with a path of "/b" gives "/a/b", not "/a//b".
    if (base.ends_with('/')) base.remove_suffix(1);
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);

    httplib::Result result =
        Run([&] { return client->Post(std::string(base) + path, headers, json, "application/json"); });
    if (!result) throw NoAnswer(result.error());
    return {result->status, std::move(result->body)};
}

int HttpClient::Visit() {
    const std::string& path = destination.address.path;
    int status = 0;
    const auto noteAndHangUp = [&](const httplib::Response& response) {
        status = response.status;
        return false;
    };
    const auto ignore = [](const char*, std::size_t) { return false; };
    const httplib::Result result = Run([&] { return client->Get(path.empty() ? "/" : path, noteAndHangUp, ignore); });
    // An answer without a body doesn't pass through the handler.
    if (result) return result->status;
    // Hanging up in the handler also makes the result a failure, so only a status still at 0 means
    // that no answer came.
    if (status == 0) throw NoAnswer(result.error());
    return status;
}

void HttpClient::Watch(int socket) {
    const std::scoped_lock lock(mutex);
    if (watched >= 0) close(watched);
    // A failed duplication gives -1 as well, which counts as no socket. Close-on-exec keeps a
    // child program from holding the connection open.
    watched = socket < 0 ? -1 : fcntl(socket, F_DUPFD_CLOEXEC, 0);
}

void HttpClient::Cancel() {
    const std::scoped_lock lock(mutex);
    isCancelled = true;
    // This ends the connection itself, waking the library's reads and writes on its own
    // descriptor; closing would drop only the duplicate.
    if (watched >= 0) shutdown(watched, SHUT_RDWR);
}

}  // namespace online
