#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <poll.h>

#include <filesystem>
#include <future>
#include <random>

#include "engine/storage/Files.h"
#include "loopback/Attack.h"
#include "loopback/RawSocket.h"
#include "loopback/ServerProcess.h"
#include "online/http/DeviceToken.h"
#include "online/http/HttpServer.h"
#include "online/http/HttpTransport.h"
#include "online/http/OpenFiles.h"
#include "online/store/Database.h"
#include "online/store/Store.h"
#include "support/EngineTest.h"

namespace online {
namespace {

using namespace protocol;
using namespace std::chrono_literals;
using loopback::RawSocket;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

const std::string kToken(64, 'a');
const std::string kBearer = "Authorization: Bearer " + kToken + "\r\n";
const std::string kEntry = R"({"name":"Ann","score":7})";

std::string Post(std::string_view call, std::string_view body, std::string_view headers = kBearer) {
    return fmt::format("POST /v1/{} HTTP/1.1\r\n{}Content-Length: {}\r\n\r\n{}", call, headers, body.size(), body);
}

std::string Exchange(int port, std::string_view request) {
    const RawSocket socket = RawSocket::ConnectTo(port);
    socket.Send(request);
    socket.EndSending();
    return socket.ReceiveAll();
}

/// Writes a self-signed certificate for an IP address, and its key, into one PEM file.
std::string MakeCertificate(const std::string& path, const std::string& ip) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    X509_set_version(certificate, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + ip).c_str());
    X509_add_ext(certificate, names, -1);
    X509_set_pubkey(certificate, key);
    X509_sign(certificate, key, EVP_sha256());

    BIO* file = BIO_new_file(path.c_str(), "w");
    PEM_write_bio_X509(file, certificate);
    PEM_write_bio_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr);
    BIO_free(file);
    X509_EXTENSION_free(names);
    X509_free(certificate);
    EVP_PKEY_free(key);
    return path;
}

class ServerTest : public EngineTest {
protected:
    std::string PathOf(std::string_view name) const { return fmt::format("{}/{}", dataDir.Path(), name); }

    Store store{PathOf("store.db"), Store::Durability::Process};
};

TEST_F(ServerTest, BadHttpIsRefusedWithAReasonAndChangesNothing) {
    const std::string head = "POST /v1/board/put HTTP/1.1\r\n" + kBearer;
    const std::pair<std::string, int> cases[] = {
        {"hello\r\n\r\n", 400},
        {"GET /v1/ping HTTP/1.1\r\n\r\n", 405},
        {"POST /admin HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}", 404},
        {Post(std::string(7000, 'x'), "{}"), 404},
        {Post(std::string(9000, 'x'), "{}"), 414},
        {Post(kPutEntry, kEntry, ""), 401},
        {Post(kPutEntry, kEntry, "Authorization: Bearer short\r\n"), 401},
        {Post(kPutEntry, "{", kBearer + "Range: bytes=900-,5-2000\r\n"), 400},
        {Post(kPutEntry, "x", kBearer + "Content-Type: multipart/form-data; boundary=x\r\n"), 400},
        {Post(kPutEntry, kEntry, kBearer + "Content-Encoding: gzip\r\n"), 415},
        {Post(kPutEntry, kEntry + std::string(kMaxRequestBytes, ' ')), 413},
        {Post(kPutEntry, kEntry, kBearer + "Padding: " + std::string(100'000, 'x') + "\r\n"), 400},
        {head + "Transfer-Encoding: chunked\r\n\r\n18\r\n" + kEntry + "\r\n0\r\n\r\n", 411},
        {head + "Content-Length: 99999999999999999999\r\n\r\n" + kEntry, 413},
        {head + "Content-Length: -1\r\n\r\n" + kEntry, 400},
        {head + "Content-Length: +24\r\n\r\n" + kEntry, 400},
        {head + "Content-Length: 24\r\nContent-Length: 2\r\n\r\n" + kEntry, 400},
        {head + "Content-Length: 99\r\n\r\n" + kEntry, 400},
    };
    {
        const HttpServer server(store, {});
        for (const auto& [request, status] : cases) {
            EXPECT_THAT(Exchange(server.Address().port, request),
                        AllOf(StartsWith(fmt::format("HTTP/1.1 {}", status)), HasSubstr(R"({"error":")")))
                << request.substr(0, 200);
        }
    }
    EXPECT_TRUE(store.Board("", 1).empty());
}

TEST_F(ServerTest, MangledRequestsNeverFaultTheServerOrReachAnotherDevice) {
    store.PutEntry("other", "Bob", 5, 1);
    store.PutDocument("other", "c", "d", R"({"cash":5})");
    const std::string sound[] = {
        Post(kPutEntry, kEntry),
        Post(kGetBoard, R"({"rows":10})", kBearer + "Range: bytes=0-5\r\nExpect: 100-continue\r\n"),
        Post(kCreateRoom, R"({"name":"Caf\u00e9"})"),
        Post(kPutDocument, R"({"collection":"c","id":"d","document":{"cash":1e3,"hotels":{"a":[null]}}})"),
        Post(kGetDocument, R"({"collection":"c","id":"d"})"),
    };
    {
        const HttpServer server(store, {.limits = {.requestsPerSecond = 1e6, .requestBurst = 10'000}});
        constexpr std::string_view kTelling = "{}[]\":,\\-0189e %/\r\n\xff\xc3";
        // Another seed with --gtest_shuffle --gtest_random_seed=N, for a longer search with --gtest_repeat.
        std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
        for (int i = 0; i < 1500; ++i) {
            std::string request = sound[random() % std::size(sound)];
            for (auto edits = 1 + random() % 3; edits > 0; --edits) {
                const std::size_t at = random() % request.size();
                const char byte = random() % 2 ? kTelling[random() % kTelling.size()] : static_cast<char>(random());
                // Mostly in place, so that the length still holds and the body gets read.
                random() % 4 ? request.replace(at, 1, 1, byte) : request.replace(at, random() % 9, random() % 9, byte);
            }
            ASSERT_THAT(Exchange(server.Address().port, request), Not(HasSubstr("HTTP/1.1 5"))) << request;
        }
        EXPECT_THAT(Exchange(server.Address().port, sound[0]), StartsWith("HTTP/1.1 200"));
    }
    EXPECT_EQ(store.Board("other", 0).at(0).score, 5);
    EXPECT_EQ(store.Document("other", "c", "d"), R"({"cash":5})");
}

TEST_F(ServerTest, AClientThatTricklesItsHeadOrItsBodyIsCutOff) {
    const HttpServer server(store, {.limits = {.headTime = 100ms, .bodyTime = 100ms}});
    for (const std::string& start : {std::string(), Post(kPutEntry, std::string(1000, ' ')).substr(0, 200)}) {
        const RawSocket socket = RawSocket::ConnectTo(server.Address().port);
        int sent = 0;
        for (socket.Send(start); sent < 1000 && socket.Send("P"); ++sent) std::this_thread::sleep_for(10ms);
        EXPECT_LT(sent, 1000) << start;
    }
}

/// Holds connections from `addresses` loopback addresses, 127.0.0.2 and on, `each` from every one.
std::vector<RawSocket> Connect(int port, int addresses, int each) {
    std::vector<RawSocket> sockets;
    for (int address = 0; address < addresses; ++address) {
        for (int i = 0; i < each; ++i)
            sockets.push_back(RawSocket::ConnectTo(port, fmt::format("127.0.0.{}", 2 + address)));
    }
    return sockets;
}

TEST_F(ServerTest, HundredsOfSilentConnectionsLeaveTheServerFreeToAnswer) {
    const HttpServer server(store, {.limits = {.headTime = 60s}});
    const std::vector<RawSocket> silent = Connect(server.Address().port, 30, 10);
    // Far less time than the silent ones are given, so that only a server that waits for them all at once answers.
    HttpTransport transport({server.Address(), {}, 10s}, PathOf("token"));
    EXPECT_THAT(transport.Send({kPing}).body, HasSubstr(kServiceName));
    EXPECT_TRUE(std::ranges::all_of(silent, &RawSocket::IsOpen));
}

TEST_F(ServerTest, AnAddressThatHoldsOrAsksTooMuchIsRefusedAndNoOtherIs) {
    const ServerLimits limits{
        .connectionsPerAddress = 3, .requestsPerSecond = 0.01, .requestBurst = 2, .headTime = 60s};
    const HttpServer server(store, {.limits = limits});
    const int port = server.Address().port;
    const auto ping = [&](const char* from) {
        const RawSocket socket = RawSocket::ConnectTo(port, from);
        socket.Send(Post(kPing, "{}"));
        return socket.ReceiveAll();
    };
    const std::vector<RawSocket> held = Connect(port, 1, 4);
    // Answered after the server has taken the connections before it.
    EXPECT_THAT(ping("127.0.0.3"), StartsWith("HTTP/1.1 200"));
    EXPECT_TRUE(held[0].IsOpen() && held[1].IsOpen() && held[2].IsOpen());
    EXPECT_FALSE(held[3].IsOpen());

    EXPECT_THAT(ping("127.0.0.3"), StartsWith("HTTP/1.1 200"));
    // A request a hundred seconds at this rate.
    EXPECT_THAT(ping("127.0.0.3"),
                AllOf(StartsWith("HTTP/1.1 429"), HasSubstr("Retry-After: 100\r\n"), HasSubstr(R"({"error":")")));
    EXPECT_THAT(ping("127.0.0.4"), StartsWith("HTTP/1.1 200"));
}

/// Waits until one of the sockets has an answer to read.
bool IsAnyAnswered(const std::vector<RawSocket>& sockets) {
    std::vector<pollfd> waits;
    waits.reserve(sockets.size());
    for (const RawSocket& socket : sockets) waits.push_back({socket.Descriptor(), POLLIN, 0});
    return poll(waits.data(), waits.size(), 20'000) > 0;
}

TEST_F(ServerTest, AFloodFromManyAddressesWithinTheirBoundsLeavesRoomForEveryOtherCaller) {
    const HttpServer server(store, {.limits = {.queuedCalls = 8}});
    const int port = server.Address().port;
    std::vector<RawSocket> flood;
    for (int address = 0; address < 20; ++address) {
        for (int call = 0; call < 8; ++call)
            flood.push_back(RawSocket::ConnectTo(port, fmt::format("127.0.0.{}", 2 + address)));
    }
    // Holds the store's writes back, for less than a write waits before it fails, so that the flood's calls wait for
    // it. Each address keeps within its bounds.
    Database writer(PathOf("store.db"));
    writer.Execute("BEGIN IMMEDIATE");
    for (const RawSocket& socket : flood) socket.Send(Post(kPutEntry, kEntry));
    // The first answers are refusals: the queue is full.
    ASSERT_TRUE(IsAnyAnswered(flood));

    HttpTransport honest({server.Address(), {}, 10s}, PathOf("token"));
    auto put = std::async(std::launch::async, [&] { return honest.Send({kPutEntry, kEntry}).status; });
    // A read waits for no write.
    HttpTransport reader({server.Address(), {}, 10s}, PathOf("another token"));
    EXPECT_EQ(reader.Send({kGetBoard, R"({"rows":1})"}).status, 200);
    // Time for the write to reach the full queue; a server that refused it would have answered by now.
    std::this_thread::sleep_for(200ms);
    writer.Execute("ROLLBACK");
    EXPECT_EQ(put.get(), 200);

    int answered = 0;
    int refused = 0;
    for (const RawSocket& socket : flood) {
        const std::string answer = socket.ReceiveAll();
        if (answer.starts_with("HTTP/1.1 200")) {
            ++answered;
        } else {
            ++refused;
            EXPECT_THAT(answer, AllOf(StartsWith("HTTP/1.1 503"), HasSubstr("Retry-After: 1\r\n")));
        }
    }
    // At least one call of every address.
    EXPECT_GE(answered, 20);
    EXPECT_GT(refused, 0);
}

TEST_F(ServerTest, AtItsDescriptorLimitTheServerClosesTheConnectionsSendingLongestToReadNewCalls) {
    // This end of each connection is a descriptor of the test's.
    RaiseOpenFileLimit();
    loopback::ServerProcess server;
    const auto start = std::chrono::steady_clock::now();
    server.Start({"--head-seconds", "60"}, 256);
    loopback::Attack attack(server.Port(), {.idle = 400, .slow = 200, .perAddress = 2, .tick = 100ms});
    HttpTransport honest({server.Endpoint(), {}, 10s}, PathOf("token"));
    for (int ping = 0; ping < 20; ++ping) {
        const auto sent = std::chrono::steady_clock::now();
        EXPECT_EQ(honest.Send({kPing}).status, 200);
        // Not a measure of speed: a server that waited for a silent connection to time out would take a minute.
        EXPECT_LT(std::chrono::steady_clock::now() - sent, 1s) << "ping " << ping;
        std::this_thread::sleep_for(50ms);
    }
    attack.Stop();
    EXPECT_GT(attack.CutOff(), 400);

    const std::string log = server.Log();
    int said = 0;
    for (auto at = log.find("Out of descriptors"); at != log.npos; at = log.find("Out of descriptors", at + 1)) ++said;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start);
    EXPECT_THAT(said, testing::AllOf(testing::Ge(1), testing::Le(seconds.count() + 1))) << log;
}

TEST_F(ServerTest, APortThatIsTakenOrAKeyThatDoesNotFitStopsTheStart) {
    const HttpServer first(store, {});
    EXPECT_THROW(HttpServer(store, {.port = first.Address().port}), std::runtime_error);
    const HttpServer::Options mismatched{.certificate = MakeCertificate(PathOf("a.pem"), "127.0.0.1"),
                                         .privateKey = MakeCertificate(PathOf("b.pem"), "127.0.0.1")};
    EXPECT_THROW(HttpServer(store, mismatched), std::runtime_error);
}

TEST_F(ServerTest, OnlyATrustedCertificateForTheRightHostIsAccepted) {
    const std::string right = MakeCertificate(PathOf("right.pem"), "127.0.0.1");
    const std::string impostor = MakeCertificate(PathOf("impostor.pem"), "127.0.0.1");
    const std::string elsewhere = MakeCertificate(PathOf("elsewhere.pem"), "127.0.0.2");
    const auto upload = [&](const std::string& shown, const std::string& trusted) {
        loopback::ServerProcess server;
        server.Start({"--cert", shown, "--key", shown});
        EXPECT_THAT(Exchange(server.Port(), Post(kPing, "{}")), Not(HasSubstr("HTTP")));
        HttpTransport transport({server.Endpoint(), trusted}, PathOf("token"));
        return transport.Send({kPutEntry, kEntry}).status;
    };
    const auto isRefused = testing::ThrowsMessage<std::runtime_error>(HasSubstr("Verification"));
    EXPECT_EQ(upload(right, right), 200);
    EXPECT_THAT([&] { upload(right, ""); }, isRefused);
    EXPECT_THAT([&] { upload(impostor, right); }, isRefused);
    EXPECT_THAT([&] { upload(elsewhere, elsewhere); }, isRefused);
}

TEST_F(ServerTest, AKilledServerKeepsWhatItAcknowledgedAndNeverHoldsTheToken) {
    loopback::ServerProcess server;
    server.Start({"--use-ads", "false"});
    HttpTransport transport({server.Endpoint(), {}, 20s}, PathOf("token"));
    std::atomic<int> acknowledged = 0;
    for (int round = 0; round < 3; ++round) {
        const int enough = acknowledged + 5;
        std::thread killer([&] {
            for (int wait = 0; acknowledged < enough && wait < 20'000; ++wait) std::this_thread::sleep_for(1ms);
            server.Kill();
        });
        const auto uploadUntilCutOff = [&] {
            const auto next = [&] { return fmt::format(R"({{"name":"Ann","score":{}}})", acknowledged + 1); };
            while (transport.Send({kPutEntry, next()}).status == 200) ++acknowledged;
        };
        EXPECT_THROW(uploadUntilCutOff(), std::runtime_error);
        killer.join();

        server.Start();
        // The write that was under way may have been kept too.
        EXPECT_THAT(transport.Send({kGetBoard, R"({"rows":0})"}).body,
                    AnyOf(HasSubstr(fmt::format(R"("score":{},)", acknowledged.load())),
                          HasSubstr(fmt::format(R"("score":{},)", acknowledged + 1))));
    }
    EXPECT_THAT(transport.Send({kGetFlags}).body, HasSubstr(R"({"name":"use_ads","value":false})"));

    const std::string secret = engine::files::Read(PathOf("token"));
    const std::string stored =
        engine::files::Read(server.DatabasePath()) + engine::files::Read(server.DatabasePath() + "-wal");
    EXPECT_TRUE(stored.find(token::Hash(secret)) != stored.npos && stored.find(secret) == stored.npos);
}

TEST_F(ServerTest, TheTokenLastsAndOnlyItsUserCanReadIt) {
    namespace fs = std::filesystem;
    constexpr fs::perms kPrivate = fs::perms::owner_read | fs::perms::owner_write;
    const std::string path = PathOf("token");
    const std::string first = token::LoadOrCreate(path);
    EXPECT_EQ(fs::status(path).permissions(), kPrivate);

    fs::permissions(path, fs::perms::others_read, fs::perm_options::add);
    EXPECT_EQ(token::LoadOrCreate(path), first);
    EXPECT_EQ(fs::status(path).permissions(), kPrivate);

    engine::files::Replace(path, "a\r\nInjected: header");
    const std::string second = token::LoadOrCreate(path);
    EXPECT_TRUE(token::IsWellFormed(second) && second != first);
}

}  // namespace
}  // namespace online
