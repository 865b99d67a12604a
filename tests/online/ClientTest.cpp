#include <future>
#include <stdexcept>

#include "engine/storage/Files.h"
#include "engine/timing/Clock.h"
#include "loopback/RawSocket.h"
#include "online/Services.h"
#include "online/client/Channel.h"
#include "online/client/StoreClients.h"
#include "online/http/HttpServer.h"
#include "online/http/HttpTransport.h"
#include "online/store/Store.h"
#include "support/EngineTest.h"

namespace online {
namespace {

using namespace std::chrono_literals;
using loopback::RawServer;
using loopback::RawSocket;
using testing::ElementsAre;
using testing::HasSubstr;

class ClientTest : public EngineTest {
protected:
    /// Steps the game until the reply that `ask` hands to a service has come.
    template <class Value, class Ask>
    Value Await(const Ask& ask) {
        std::optional<Value> heard;
        ask(Reply<Value>(&Services::Get(), [&](const Value& value) { heard = value; }));
        for (int wait = 0; Step(), !heard && wait < 20'000; ++wait) std::this_thread::sleep_for(1ms);
        if (!heard) throw std::runtime_error("No reply came within 20 seconds");
        return *heard;
    }

    bool Upload(const std::string& name, int score) {
        return Await<Outcome>([&](auto reply) { Services::Get().leaderboard->Upload(name, score, reply); }).ok;
    }
    bool Probe() {
        return Await<Outcome>([](auto reply) { Services::Get().probe->Check(reply); }).ok;
    }
    Leaderboard::Entries Fetch() {
        return Await<Leaderboard::Entries>([](auto reply) { Services::Get().leaderboard->Fetch(10, reply); });
    }

    static std::shared_ptr<Channel> ChannelTo(const RawServer& server, std::chrono::milliseconds timeout) {
        const Destination destination{server.Endpoint(), {}, timeout};
        return std::make_shared<Channel>(std::make_unique<HttpTransport>(destination), Channel::Mode::OnWorker);
    }
};

TEST_F(ClientTest, TheEmbeddedBoardHoldsOnlyThePlayerLastsAndIsBegunAnewWhenDamaged) {
    EXPECT_TRUE(Fetch().empty());
    EXPECT_TRUE(Upload(std::string(40, 'x') + '\n', 12345));
    const engine::DateTime uploaded = engine::Clock::Now();
    Restart();
    const Leaderboard::Entries entries = Fetch();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_THAT(entries[0], testing::FieldsAre(std::string(32, 'x'), 12345, testing::_, 1, true));
    EXPECT_EQ(engine::Clock::FromUnix(entries[0].time), uploaded);

    Restart();
    engine::files::Replace(dataDir.Path() + "/Online.db", std::string(5000, '?'));
    EXPECT_TRUE(Upload("Ann", 1));
    EXPECT_TRUE(engine::files::Exists(dataDir.Path() + "/Online.db.unreadable-1"));
}

TEST_F(ClientTest, TheLobbyListsAfterEachJoinAndEachChangeButNeverTooSoon) {
    Lobby& lobby = *Services::Get().lobby;
    std::vector<std::string> lists;
    double lastList = -10;
    lobby.connected.Connect(&lobby, &Lobby::JoinLobby);
    lobby.roomListUpdated.Connect(lobby, [&](const Lobby::Rooms& rooms) {
        EXPECT_GT(engine::Time::Now() - std::exchange(lastList, engine::Time::Now()), 1.5);
        std::string& names = lists.emplace_back();
        for (const RoomInfo& room : rooms) names += room.name;
    });
    lobby.Connect();
    Run(0.1f);
    lobby.CreateRoom("A");
    lobby.JoinLobby();
    Run(2);
    EXPECT_THAT(lists, ElementsAre("", "A"));
    Run(20);
    lobby.CreateRoom("B");
    Run(20);
    lobby.JoinLobby();
    Run(0.1f);
    EXPECT_THAT(lists, ElementsAre("", "A", "AB", "AB"));
}

TEST_F(ClientTest, TheSettingsChooseTheServerAndWhatIsProbed) {
    Store store(dataDir.Path() + "/server.db", Store::Durability::Process);
    const HttpServer server(store, {});
    const auto start = [&](const std::string& address, const std::string& page) {
        engine::files::Replace(dataDir.Path() + "/settings.json",
                               fmt::format(R"({{"server": "{}", "probeAddress": "{}"}})", address, page));
        Restart();
    };
    std::atomic<int> visits = 0;
    const RawServer page([&](const RawSocket& client) {
        ++visits;
        EXPECT_THAT(client.ReceiveRequest(), Not(HasSubstr("Authorization")));
        client.Send("HTTP/1.1 200 OK\r\n\r\n" + std::string(1'000'000, 'x'));
    });

    start("", page.Address());
    EXPECT_TRUE(Probe() && Upload("Offline", 1));
    start(server.Address().Text() + '/', "");
    EXPECT_TRUE(Fetch().empty() && Probe());
    EXPECT_EQ(visits, 0);
    start(server.Address().Text(), page.Address());
    EXPECT_TRUE(Probe());
    EXPECT_EQ(visits, 1);

    for (const char* faulty : {"127.0.0.1:80", "ftp://host", "http://", "http://host:70000", "http://user@host"}) {
        EXPECT_THROW(Services::Get().UseServer(faulty), std::runtime_error) << faulty;
    }
}

TEST_F(ClientTest, AServerThatIsDownHangsOrTalksNonsenseOnlyFailsTheCall) {
    const auto repeating = [](std::string start, std::string more, std::chrono::milliseconds pause) {
        return [=](const RawSocket& client) {
            client.Send(start);
            int sent = 0;
            for (; sent < 2000 && client.Send(more); ++sent) std::this_thread::sleep_for(pause);
            EXPECT_LT(sent, 2000) << "the client never hung up";
        };
    };
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    const RawServer::Behaviour faults[] = {
        [](const RawSocket&) {},
        [](const RawSocket& client) { client.ReceiveAll(); },
        repeating(ok, "X", 10ms),
        repeating(ok + "Endless: ", std::string(50'000, 'x'), 0ms),
        repeating(ok + "\r\n", std::string(50'000, ' '), 0ms),
        RawServer::Sending("\x16\x03\xff garbage"),
        RawServer::Sending("HTTP/1.1 200 " + std::string(200'000, 'x') + "\r\n\r\n"),
        RawServer::Sending(ok + "Content-Length: 99999999999999999999\r\n\r\n{\"ok\":true}"),
        RawServer::Sending("HTTP/1.1 500 Oops\r\n\r\n{\"ok\":true}"),
        RawServer::Answering("<html>Please log in</html>"),
        RawServer::Answering("{}"),
        RawServer::Answering(R"({"ok":false,"service":"other"})"),
        RawServer::Answering(std::string(100'000, '[')),
    };
    std::shared_ptr<Channel> channel;
    const auto write = [&] {
        return Await<Outcome>([&](auto reply) { StoreDocuments(channel).Set("c", "d", "{}", reply); }).ok;
    };
    for (const RawServer::Behaviour& fault : faults) {
        const RawServer server(fault);
        channel = ChannelTo(server, 200ms);
        EXPECT_FALSE(write()) << &fault - faults;
        EXPECT_FALSE(Await<Outcome>([&](auto reply) { PingProbe(channel).Check(reply); }).ok) << &fault - faults;
    }
    EXPECT_FALSE(write());
}

TEST_F(ClientTest, ABoardWithAnUnsoundEntryIsNotDelivered) {
    const Json sound{{"name", "Ann"}, {"score", 5}, {"time", 9}, {"rank", 1}, {"mine", false}};
    const auto isDelivered = [&](const Json& change, std::size_t copies = 1) {
        Json entry = sound;
        entry.update(change);
        const RawServer server(RawServer::Answering(Json{{"entries", std::vector(copies, entry)}}.dump()));
        const auto channel = ChannelTo(server, 20s);
        bool delivered = false;
        StoreLeaderboard(channel).Fetch(2, {&Services::Get(), [&](const auto&) { delivered = true; }});
        // Calls are answered in order.
        Await<Outcome>([&](auto reply) { channel->Ping(reply); });
        return delivered;
    };
    EXPECT_TRUE(isDelivered(sound, 3));
    EXPECT_FALSE(isDelivered(sound, 4));
    for (const Json& change : {Json{{"name", std::string(500, 'x')}}, Json{{"score", -1}}, Json{{"rank", 0}},
                               Json{{"time", ~0ull}}, Json{{"mine", "yes"}}}) {
        EXPECT_FALSE(isDelivered(change)) << change;
    }
}

TEST_F(ClientTest, WhileTheServerIsSlowFramesGoOnAndOnlyTheNewestWaitingWriteIsSent) {
    std::promise<void> arrived;
    std::promise<void> release;
    std::vector<std::string> bodies;
    std::vector<int> completed;
    {
        const RawServer server([&](const RawSocket& client) {
            const std::string request = client.ReceiveRequest();
            bodies.push_back(request.substr(request.find('{')));
            if (bodies.size() == 1) {
                arrived.set_value();
                release.get_future().wait();
            }
            client.Send("HTTP/1.1 200 OK\r\n\r\n{\"ok\":true}");
        });
        StoreDocuments documents(ChannelTo(server, 20s));
        for (int cash = 0; cash < 200; ++cash) {
            const auto note = [&, cash](const Outcome& outcome) { completed.push_back(outcome.ok ? cash : -1); };
            documents.Set("c", "d", fmt::format(R"({{"cash":{}}})", cash), {&Services::Get(), note});
            if (cash == 0) arrived.get_future().wait();
            Step();
        }
        EXPECT_TRUE(completed.empty());
        release.set_value();
        EXPECT_TRUE(Await<Outcome>([&](auto reply) { documents.Set("c", "other", "{}", reply); }).ok);
    }
    EXPECT_THAT(completed, ElementsAre(0, 199));
    EXPECT_THAT(bodies, ElementsAre(HasSubstr(R"("cash":0)"), HasSubstr(R"("cash":199)"), HasSubstr("other")));
}

TEST_F(ClientTest, QuittingDoesNotWaitOutAServerThatHangs) {
    std::promise<void> arrived;
    std::promise<void> quit;
    const RawServer server([&](const RawSocket&) {
        arrived.set_value();
        EXPECT_EQ(quit.get_future().wait_for(20s), std::future_status::ready);
    });
    auto channel = ChannelTo(server, 1h);
    for (int i = 0; i < 3; ++i) channel->Ping([](const Outcome&) {});
    arrived.get_future().wait();
    channel.reset();
    quit.set_value();
}

}  // namespace
}  // namespace online
