/*
 * Runs an HTTP server over a SQLite store from the command line until a stop signal arrives. The
 * options are written straight into one struct, which is then read by the code that opens the
 * store and binds the address. The order matters: signals are blocked first, then the store is
 * opened, then the server is built on it, and the thread that started it all sleeps until a signal
 * comes. Leaving that scope takes the server down before the store it refers to.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/platform/CommandLine.h"
#include "online/http/HttpServer.h"
#include "online/http/OpenFiles.h"
#include "online/store/Protocol.h"
#include "online/store/Store.h"

namespace server {
namespace {

using online::Store;
using online::WebAddress;

// The values here are the defaults. The parser is bound to these fields by reference, so the
// struct has to outlive the parsing.
struct Options {
    std::string listen = "127.0.0.1:8642";
    std::string database = "bellhop-server.db";
    std::string certificate;
    std::string privateKey;
    // Empty when the option was not given, which is different from false: only a given value is
    // written to the store.
    std::optional<bool> useAds;
    online::ServerLimits limits;
};

// Borrows the URL parser by putting a scheme in front. The text must also end in the port that was
// parsed, so "localhost:8642" passes, while "localhost" is refused because it spells out no port,
// and "localhost:8642/x" because it has a path.
std::optional<WebAddress> ParseEndpoint(const std::string& text) {
    const auto address = WebAddress::Parse("http://" + text);
    return address && address->path.empty() && text.ends_with(fmt::format(":{}", address->port)) ? address
                                                                                                 : std::nullopt;
}

// The flag is set inside the same try as the opening, so a database error from either comes out
// with the file's name in front.
std::unique_ptr<Store> OpenStore(const Options& options) {
    try {
        auto store = std::make_unique<Store>(options.database, Store::Durability::Disk);
        // Tests whether a value was given, not the value itself, so an explicit false is stored
        // too.
        if (options.useAds) store->SetFlag(online::protocol::kUseAds, *options.useAds);
        return store;
    } catch (const online::DatabaseError& error) {
        throw std::runtime_error(fmt::format("{}: {}", options.database, error.what()));
    }
}

// Returns after a stop signal and throws if the store can't be opened or the address can't be
// used. The locals are destroyed in reverse order, so the server, which holds a reference to the
// store, must stay declared after it.
void ServeUntilStopped(const Options& options) {
    // Blocked before any thread starts, so that they reach only the wait below.
    sigset_t stops;
    sigemptyset(&stops);
    for (const int stop : engine::kStopSignals) sigaddset(&stops, stop);
    // Threads inherit the mask of the thread that creates them, so one started earlier could still
    // be ended by a stop signal, and the shutdown below would be skipped.
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    // Each connection holds a descriptor, and thousands may wait at once.
    online::RaiseOpenFileLimit();
    const std::unique_ptr<Store> store = OpenStore(options);
    // The check on the option only judges the text and keeps nothing, so it is parsed again here
    // for its host and port.
    const std::optional<WebAddress> endpoint = ParseEndpoint(options.listen);
    if (!endpoint) throw std::invalid_argument("--listen: expected HOST:PORT");
    const online::HttpServer http(
        *store, {endpoint->host, endpoint->port, options.certificate, options.privateKey, options.limits});
    // Prints the server's own address and not the option's text, since with port 0 only the server
    // knows which port it got.
    fmt::print("Listening on {}\n", http.Address().Text());
    // Output to a pipe is buffered in full, so without this a program that waits for the line
    // would not see it while the server runs.
    std::fflush(stdout);

    int received = 0;
    sigwait(&stops, &received);
}

// Binds the options to the fields of the caller's struct, which must still exist when the
// arguments are parsed.
void AddLimits(CLI::App& app, online::ServerLimits& limits) {
    // Makes a callback that stores a number of seconds in the given field as whole milliseconds:
    // 2.5 becomes 2500. It captures the field itself, not a copy.
    const auto seconds = [](std::chrono::milliseconds& time) {
        return [&time](double value) { time = std::chrono::milliseconds(static_cast<long>(value * 1000)); };
    };
    app.add_option("--connections-per-address", limits.connectionsPerAddress,
                   "Connections that one address may hold open at once")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    app.add_option("--requests-per-second", limits.requestsPerSecond,
                   "Requests that one address may make each second, on average")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    app.add_option("--request-burst", limits.requestBurst, "Requests that one address may make at once")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    app.add_option("--queued-calls", limits.queuedCalls,
                   "Reads that may wait for the store, and as many writes, from all addresses")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    // A callback option has no bound variable to show a default from, so the help text spells it
    // out and has to be kept in step with the field's initial value.
    app.add_option_function<double>("--head-seconds", seconds(limits.headTime),
                                    "Time to connect and send a request's head (default 5)")
        ->check(CLI::PositiveNumber);
    app.add_option_function<double>("--body-seconds", seconds(limits.bodyTime),
                                    "Time to send a request's body, and to take the answer (default 5)")
        ->check(CLI::PositiveNumber);
}

int Main(int argc, char** argv) {
    engine::CommandLine command("bellhop-server",
                                "Serves Bellhop's leaderboard, lobby, cloud documents and remote flags.");
    CLI::App& app = command.Options();
    Options options;
    app.add_option("--listen", options.listen, "Where to listen; port 0 takes any free one")
        ->type_name("HOST:PORT")
        ->capture_default_str()
        ->check([](const std::string& value) { return ParseEndpoint(value) ? "" : "expected HOST:PORT"; });
    app.add_option("--db", options.database, "The SQLite file, which is made if it is missing")
        ->type_name("FILE")
        ->capture_default_str()
        // SQLite would take that for a temporary database, and lose it all at the end.
        ->check([](const std::string& value) { return value.empty() ? "the file's name is empty" : ""; });
    app.add_option("--use-ads", options.useAds, "Set the flag \"use_ads\", which is kept in the file; at first true")
        ->type_name("true|false");
    CLI::Option* certificate =
        app.add_option("--cert", options.certificate, "Speak TLS, with this PEM certificate chain")
            ->check(CLI::ExistingFile);
    CLI::Option* key =
        app.add_option("--key", options.privateKey, "The certificate's PEM key")->check(CLI::ExistingFile);
    AddLimits(app, options.limits);
    // Each needs the other, so giving a certificate without its key, or a key without its
    // certificate, is refused while parsing.
    certificate->needs(key);
    key->needs(certificate);
    command.AddVersion("Bellhop server");
    // The callback reads the options by reference when it runs; a copy captured here would still
    // hold the defaults.
    return command.Run(argc, argv, [&] {
        ServeUntilStopped(options);
        return 0;
    });
}

}  // namespace
}  // namespace server

int main(int argc, char** argv) { return server::Main(argc, argv); }
