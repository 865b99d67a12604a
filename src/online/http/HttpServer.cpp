#include "online/http/HttpServer.h"

#include <ctime>
#include <mutex>

#include "engine/Log.h"
#include "online/http/BoundedStream.h"
#include "online/http/DeviceToken.h"
#include "online/store/Calls.h"

namespace online {
namespace {

using httplib::Request;
using httplib::Response;
using Handling = httplib::Server::HandlerResponse;
using TlsContext = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

/// Each serves one connection at a time, and mostly waits for it.
constexpr std::size_t kThreads = 32;

TlsContext LoadCertificate(const HttpServer::Options& options) {
    if (options.certificate.empty()) return {nullptr, SSL_CTX_free};
    TlsContext context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    if (!context || SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION) != 1 ||
        SSL_CTX_use_certificate_chain_file(context.get(), options.certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context.get(), options.privateKey.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(context.get()) != 1) {
        throw std::runtime_error(
            fmt::format("Cannot use the certificate {} with the key {}", options.certificate, options.privateKey));
    }
    return context;
}

void Write(Response& response, const protocol::Answer& answer) {
    response.status = answer.status;
    response.set_content(answer.body, "application/json");
}

/// Digits only: the library would read "+2" as 2 and "abc" as 0, while a proxy in front might read them otherwise.
bool IsPlainLength(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

/// Refuses, before any of its body is read, a request whose size isn't both plain to see and within bounds.
Handling Screen(const Request& request, Response& response) {
    if (request.method != "POST") {
        Write(response, Refusal(405, "every call is a POST"));
    } else if (!request.has_header("Content-Length") || request.has_header("Transfer-Encoding")) {
        Write(response, Refusal(411, "the body's length must be given"));
    } else if (request.get_header_value_count("Content-Length") != 1 ||
               !IsPlainLength(request.get_header_value("Content-Length"))) {
        Write(response, Refusal(400, "the body's length must be given once, in digits"));
    } else if (request.has_header("Content-Encoding")) {
        Write(response, Refusal(415, "the body must not be compressed"));
    } else if (request.get_header_value<std::uint64_t>("Content-Length") > protocol::kMaxRequestBytes) {
        Write(response, Refusal(413, "the body is too large"));
    } else {
        return Handling::Unhandled;
    }
    return Handling::Handled;
}

/// The library would otherwise act on these, cutting up the answer or parsing the body as a form.
void IgnoreExtras(Request& request) {
    request.ranges.clear();
    for (const char* header : {"Accept-Encoding", "Content-Type"}) request.headers.erase(header);
}

/// Gives a reason to the refusals that the library makes by itself.
void Explain(const Request&, Response& response) {
    if (!response.body.empty()) return;
    Write(response, Refusal(response.status, response.status == 404 ? "there is no such call" : "not a sound request"));
}

/// Empty for a request without a well-formed token.
std::string DeviceOf(const Request& request) {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string header = request.get_header_value("Authorization");
    if (!header.starts_with(kScheme)) return {};
    const std::string_view shown = std::string_view(header).substr(kScheme.size());
    return token::IsWellFormed(shown) ? token::Hash(shown) : std::string();
}

}  // namespace

class HttpServer::Listener : public httplib::Server {
public:
    Listener(Store& store, const HttpServer::Options& options)
        : store(store), tls(LoadCertificate(options)), timeout(options.timeout) {
        new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
        set_tcp_nodelay(true);
        // The default would also let a second server share the port, and take half of the calls.
        set_socket_options([](int socket) {
            const int on = 1;
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        set_pre_routing_handler(Screen);
        set_error_handler(Handler(Explain));
        Post(fmt::format("{}(.*)", protocol::kPathPrefix),
             [this](const Request& request, Response& response) { Write(response, Answer(request)); });
    }

    /// The port, or -1.
    int Bind(const std::string& host, int port) {
        const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
        // The library lets only five connections wait.
        if (bound > 0) ::listen(svr_sock_, SOMAXCONN);
        return bound;
    }

private:
    protocol::Answer Answer(const Request& request) {
        const std::string call = request.matches[1];
        const std::string device = DeviceOf(request);
        try {
            const std::scoped_lock lock(storeMutex);
            return Serve(store, {call, request.body}, {device, std::time(nullptr)});
        } catch (const std::exception& error) {
            engine::log::Error("The store failed at {}: {}", call, error.what());
            return Refusal(500, "the store failed");
        }
    }

    bool process_and_close_socket(socket_t socket) override {
        const std::unique_ptr<SSL, decltype(&SSL_free)> session(tls ? SSL_new(tls.get()) : nullptr, SSL_free);
        BoundedStream stream(socket, session.get(), std::chrono::steady_clock::now() + timeout,
                             protocol::kMaxRequestBytes);
        const bool isServed = (!tls || (session && stream.AcceptTls())) && ServeOneRequest(stream);
        if (isServed) stream.Finish();
        close(socket);
        return isServed;
    }

    bool ServeOneRequest(BoundedStream& stream) {
        try {
            bool isClosed = false;
            if (process_request(stream, true, isClosed, IgnoreExtras)) return true;
            // The library answers a head that is too long, but hangs up without a word on a request line that is.
            return stream.IsHeadSpent() && !stream.HasWritten() &&
                   Tell(stream, Refusal(414, "the request line is too long"));
        } catch (const std::exception& error) {
            // Nothing above this would catch it, and one request would end the server.
            engine::log::Warning("A request was dropped: {}", error.what());
            return false;
        }
    }

    /// For when the library has given up on the request.
    static bool Tell(BoundedStream& stream, const protocol::Answer& answer) {
        constexpr std::string_view kForm =
            "HTTP/1.1 {} Refused\r\n"
            "Connection: close\r\n"
            "Content-Type: application/json\r\n"
            "Content-Length: {}\r\n\r\n{}";
        const std::string text = fmt::format(kForm, answer.status, answer.body.size(), answer.body);
        return stream.write(text.data(), text.size()) == std::ssize(text);
    }

    Store& store;
    std::mutex storeMutex;
    TlsContext tls;
    std::chrono::milliseconds timeout;
};

HttpServer::HttpServer(Store& store, const Options& options)
    : listener(std::make_unique<Listener>(store, options)),
      address{!options.certificate.empty(), options.host, listener->Bind(options.host, options.port), {}} {
    if (address.port < 0) throw std::runtime_error(fmt::format("Cannot listen on {}:{}", options.host, options.port));
    thread = std::thread([this] { listener->listen_after_bind(); });
    // Until then the library would ignore being stopped.
    while (!listener->is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
    listener->stop();
    thread.join();
}

}  // namespace online
