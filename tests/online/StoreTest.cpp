/*
 * Exercises the store directly and through Serve, on a database in a temporary folder that each
 * test gets afresh. Direct calls cover ranking, rooms, documents and file permissions; Serve
 * covers what a device may send and which status it gets back. Times are counters passed in by the
 * tests, which so control the order of writes. Some tests open a second Store on the same file, to
 * check that one connection notices what another has written.
 */
#include "online/store/Store.h"

#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/storage/Files.h"
#include "online/store/Calls.h"
#include "online/store/Message.h"
#include "support/EngineTest.h"

namespace online {
namespace {

using namespace protocol;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class StoreTest : public testing::Test {
protected:
    Answer Call(std::string_view device, std::string_view call, std::string body) {
        return Serve(store, {call, std::move(body)}, {device, ++now});
    }

    /// "rank name score" for each entry, with a star on the device's own.
    std::vector<std::string> Board(std::string_view device, int rows) {
        std::vector<std::string> lines;
        for (const LeaderboardEntry& entry : store.Board(device, rows)) {
            lines.push_back(
                fmt::format("{} {} {}{}", entry.rank, entry.userName, entry.score, entry.isMine ? "*" : ""));
        }
        return lines;
    }

    /// All that the device can see.
    std::string Everything(std::string_view device) {
        return Call(device, kGetBoard, R"({"rows":100})").body + Call(device, kListRooms, "{}").body +
               Call(device, kGetDocument, R"({"collection":"c","id":"d"})").body + Call(device, kGetFlags, "{}").body;
    }

    // Declared before the store, so that the folder outlives the open database when members are
    // destroyed in reverse order.
    engine::TempDir folder;
    Store store{folder.Path() + "/store.db", Store::Durability::Process};
    std::int64_t now = 0;
};

TEST_F(StoreTest, TheBoardRanksOneEntryForEachDeviceAndAddsTheOwnFromFurtherDown) {
    EXPECT_THAT(Board("a", 10), ElementsAre());
    store.PutEntry("a", "Ann", 10, 1);
    store.PutEntry("b", "Bob", 50, 2);
    store.PutEntry("c", "Ann", 50, 3);
    // Three entries tie on 50 and rank by the time of their put: b at 2, c at 3, d at 4. So d,
    // asking for one row, gets rank 1 and then its own entry with rank 3.
    store.PutEntry("d", "", 50, 4);
    EXPECT_THAT(Board("c", 2), ElementsAre("1 Bob 50", "2 Ann 50*"));
    EXPECT_THAT(Board("d", 1), ElementsAre("1 Bob 50", "3  50*"));
    EXPECT_THAT(Board("a", 1), ElementsAre("1 Bob 50", "4 Ann 10*"));
    EXPECT_THAT(Board("stranger", 1), ElementsAre("1 Bob 50"));

    // A second put by the same device replaces its entry, so the board still has four rows, and
    // the quotes in the name are kept as plain text.
    store.PutEntry("a", "'); DROP TABLE entries; --", 99, 5);
    EXPECT_THAT(Board("c", 9), ElementsAre("1 '); DROP TABLE entries; -- 99", "2 Bob 50", "3 Ann 50*", "4  50"));
}

TEST_F(StoreTest, AnOwnRankFromFarDownCountsEveryEntryBeforeItHoweverTheBoardChanged) {
    // Enough entries, and enough changes, that the ranking splits and merges its blocks many times over.
    constexpr int kDevices = 6000;
    std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
    std::vector<int> scores(kDevices, -1);
    std::vector<std::int64_t> firstPut(kDevices);
    Store other(folder.Path() + "/store.db", Store::Durability::Process);
    for (int put = 0; put < 4 * kDevices; ++put) {
        const int device = static_cast<int>(random() % kDevices);
        // Few scores, for many ties; later all higher, which drains the lower part of the board. Once a write by
        // another connection to the same file.
        const int score = static_cast<int>(random() % 300) + (put < 2 * kDevices ? 0 : 300);
        // Must come before the score is stored, since -1 marks a device without an entry. Only the
        // first put counts for ties; a later change of score does not renew it.
        if (scores[device] < 0) firstPut[device] = put;
        scores[device] = score;
        (put == kDevices ? other : store).PutEntry(std::to_string(device), "", score, put);
        // Checks every 97th write, as each check walks all 6000 devices, and also the write by the
        // other connection, which 97 would miss.
        if (put % 97 != 0 && put != kDevices) continue;

        const int asking = static_cast<int>(random() % kDevices);
        if (scores[asking] < 0) continue;
        int before = 0;
        for (int i = 0; i < kDevices; ++i) {
            // The comparison with <= counts the asking device itself, so the sum is its rank
            // starting from 1. Devices still at -1 never count, as the asking score is at least 0.
            before += scores[i] > scores[asking] || (scores[i] == scores[asking] && firstPut[i] <= firstPut[asking]);
        }
        ASSERT_EQ(store.Board(std::to_string(asking), 0).at(0).rank, before) << "after " << put << " writes";
    }
}

TEST_F(StoreTest, ReadsOnAThreadOfTheirOwnSeeTheBoardGrowWhoeverWritesIt) {
    constexpr int kEntries = 3000;
    // Scores 1 to 3000 all land above this 0, so its rank can only grow, from 1 to 3001.
    store.PutEntry("last", "", 0, 0);
    Store other(folder.Path() + "/store.db", Store::Durability::Process);
    std::atomic<bool> isWriting = true;
    std::thread writes([&] {
        // Now and then by another connection, which the reads must notice as well.
        for (int i = 1; i <= kEntries; ++i) (i % 500 ? store : other).PutEntry(std::to_string(i), "", i, i);
        isWriting = false;
    });
    int rank = 1;
    int reads = 0;
    // The test on reads forces one read even if the writer finishes before the loop begins.
    for (; isWriting || reads == 0; ++reads) {
        const int now = store.Board("last", 0).at(0).rank;
        ASSERT_GE(now, rank);
        ASSERT_LE(now, kEntries + 1);
        rank = now;
    }
    writes.join();
    // 3000 is a multiple of 500, so the other connection wrote the last entry, and this store must
    // notice it to reach 3001.
    EXPECT_EQ(store.Board("last", 0).at(0).rank, kEntries + 1);
    EXPECT_EQ(other.Board("last", 0).at(0).rank, kEntries + 1);
}

TEST_F(StoreTest, TheFileAndItsJournalsAreForTheOwnerAloneAsAreThoseOfAnOlderStore) {
    namespace fs = std::filesystem;
    const auto permissions = [&](const std::string& name) {
        return fs::status(folder.Path() + "/" + name).permissions();
    };
    constexpr fs::perms kPrivate = fs::perms::owner_read | fs::perms::owner_write;
    // With this mask a new file would normally be readable by everyone, which gives the checks
    // their meaning. The mask belongs to the whole process, so it is put back once the second
    // store is open.
    const mode_t usual = umask(022);
    store.PutEntry("a", "Ann", 1, 1);
    EXPECT_EQ(permissions("store.db"), kPrivate);
    EXPECT_EQ(permissions("store.db-wal"), kPrivate);
    EXPECT_EQ(permissions("store.db-shm"), kPrivate);

    // As an earlier server left it when it was killed.
    for (const char* name : {"old.db", "old.db-wal"}) engine::files::Replace(folder.Path() + "/" + name, "");
    for (const char* name : {"old.db", "old.db-wal"}) fs::permissions(folder.Path() + "/" + name, fs::perms(0644));
    Store old(folder.Path() + "/old.db", Store::Durability::Process);
    umask(usual);
    for (const char* name : {"old.db", "old.db-wal", "old.db-shm"}) EXPECT_EQ(permissions(name), kPrivate) << name;
}

TEST_F(StoreTest, ADeviceHasOnlyItsOwnDocumentsAndOnlyAFew) {
    for (int id = 0; id < kMaxDocumentsPerDevice; ++id)
        EXPECT_TRUE(store.PutDocument("a", "c", std::to_string(id), "{}"));
    EXPECT_FALSE(store.PutDocument("a", "c", "more", "{}"));
    EXPECT_TRUE(store.PutDocument("a", "c", "0", R"({"by":"a"})"));
    EXPECT_EQ(store.Document("b", "c", "0"), std::nullopt);
    EXPECT_TRUE(store.PutDocument("b", "c", "0", R"({"by":"b"})"));
    EXPECT_EQ(store.Document("a", "c", "0"), R"({"by":"a"})");
}

TEST_F(StoreTest, TheRoomIdleLongestMakesWayBeyondTheLimits) {
    store.CreateRoom("a", "Lounge", ++now);
    store.CreateRoom("b", "Busy", ++now);
    // Each pass refreshes Busy, so b's surplus pushes out b's own idle rooms, from b0 on. Lounge
    // has been idle longer but belongs to a, so b's limit does not touch it; it is the one extra
    // room in the count.
    for (int i = 0; i < kMaxRoomsPerDevice + 5; ++i) {
        store.CreateRoom("b", fmt::format("b{}", i), ++now);
        store.JoinRoom("Busy", ++now);
    }
    EXPECT_EQ(std::ssize(store.Rooms()), kMaxRoomsPerDevice + 1);
    EXPECT_THAT(store.Rooms(), AllOf(Contains("Lounge"), Contains("Busy"), Not(Contains("b0"))));

    // Each room has a different owner here, so only the overall limit acts, and Lounge, never
    // joined since it was made, has to go.
    for (int i = 0; i < kMaxRooms; ++i) store.CreateRoom(std::to_string(i), std::to_string(i), ++now);
    EXPECT_EQ(std::ssize(store.Rooms()), kMaxRooms);
    EXPECT_THAT(store.Rooms(), Not(Contains("Lounge")));
}

TEST_F(StoreTest, ABadRequestIsRefusedWithAReasonAndChangesNothing) {
    store.PutEntry("a", "Ann", 10, 1);
    store.CreateRoom("b", "Lounge", 1);
    store.PutDocument("a", "c", "d", R"({"cash":1})");
    const std::string before = Everything("a");

    const auto document = [](std::string json) { return R"({"collection":"c","id":"d","document":)" + json + '}'; };
    // The numbers probe the edges: 2147483648 is one above the largest 32-bit int,
    // 18446744073709551615 would turn into -1 if narrowed to a signed 64-bit value, and 101 rows
    // is one more than Everything asks for. The last body has a text of kMaxRequestBytes, so its
    // wrapping alone takes it over that size.
    const std::tuple<std::string_view, std::string, int, std::string> cases[] = {
        {"flags/put", "{}", 404, "no such call"},
        {kPutEntry, "", 400, "not a JSON object"},
        {kPutEntry, "[]", 400, "not a JSON object"},
        {kPutEntry, "{\"name\":\"\xff\",\"score\":1}", 400, "not a JSON object"},
        {kPutEntry, R"({"name":"x","score":1e999})", 400, "not a JSON object"},
        {kPutEntry, R"({"name":"x"})", 400, "missing"},
        {kPutEntry, R"({"name":7,"score":1})", 400, "text"},
        {kPutEntry, R"({"name":"a\nb","score":1})", 400, "printable"},
        {kPutEntry, R"({"name":")" + std::string(33, 'x') + R"(","score":1})", 400, "at most 32"},
        {kPutEntry, R"({"name":"x","score":-1})", 400, "whole number"},
        {kPutEntry, R"({"name":"x","score":1.5})", 400, "whole number"},
        {kPutEntry, R"({"name":"x","score":2147483648})", 400, "whole number"},
        {kPutEntry, R"({"name":"x","score":18446744073709551615})", 400, "whole number"},
        {kGetBoard, R"({"rows":101})", 400, "whole number"},
        {kCreateRoom, R"({"name":""})", 400, "empty"},
        {kCreateRoom, R"({"name":"Lounge"})", 409, "already"},
        {kJoinRoom, R"({"name":"Attic"})", 404, "no room"},
        {kPutDocument, document("5"), 400, "object"},
        {kPutDocument, document(std::string(9000, '[') + std::string(9000, ']')), 400, "nested"},
        {kPutDocument, document(R"({"a":")" + std::string(kMaxRequestBytes, 'x') + R"("})"), 413, "too large"},
    };
    for (const auto& [call, body, status, reason] : cases) {
        const Answer answer = Call("a", call, body);
        EXPECT_EQ(answer.status, status) << body.substr(0, 60);
        EXPECT_THAT(answer.body, HasSubstr(reason));
    }
    EXPECT_EQ(Call("", kPutEntry, R"({"name":"x","score":1})").status, 401);
    EXPECT_EQ(Everything("a"), before);
}

TEST_F(StoreTest, AnyTypedTextFitsAsANameThatIsAccepted) {
    // Drops the tab and the bytes c2 85, which encode the control character U+0085, and keeps the
    // accented letter and the emoji.
    EXPECT_EQ(FitName("Zoë\t🏨\xc2\x85"), "Zoë🏨");
    std::mt19937 random;
    for (int i = 0; i < 2000; ++i) {
        // Mostly lead and continuation bytes, which make overlong forms, surrogates and worse.
        std::string text(random() % 80, ' ');
        // Three bytes in four get their top bit set, the rest are arbitrary. Lengths run from 0 to
        // 79, so empty and overlong texts must both come out acceptable.
        for (char& byte : text) byte = static_cast<char>(random() % 4 ? 0x80 | random() : random());
        ASSERT_EQ(Call("a", kPutEntry, Json{{"name", FitName(text)}, {"score", i}}.dump()).status, 200);
    }
}

}  // namespace
}  // namespace online
