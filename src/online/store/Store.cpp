/*
 * Keeps its data in SQLite tables, written through one connection and read through another, and
 * beside them a ranking in memory that gives a rank without counting rows. `rankingLock` guards
 * the ranking together with both version fields. PutEntry changes the file first and the ranking
 * after; Board looks up the caller's rank there, and rebuilds the ranking when it has fallen
 * behind.
 */
#include "online/store/Store.h"

#include <algorithm>
#include <optional>

#include "online/store/Protocol.h"

namespace online {
namespace {

// Runs at each opening, so the statements leave existing data as it is: the board gets its single
// row only when it has none, and a `use_ads` flag already stored keeps its value. With the
// write-ahead log, reads can go on while a write is under way.
constexpr char kSchema[] = R"(
    PRAGMA journal_mode = WAL;
    BEGIN;
    CREATE TABLE IF NOT EXISTS flags (name TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;
    CREATE TABLE IF NOT EXISTS entries (
        id INTEGER PRIMARY KEY, device TEXT NOT NULL UNIQUE, name TEXT NOT NULL, score INTEGER NOT NULL,
        time INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS ranking ON entries (score DESC, id);
    CREATE TABLE IF NOT EXISTS rooms (
        id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, device TEXT NOT NULL, used INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS documents (
        device TEXT NOT NULL, collection TEXT NOT NULL, id TEXT NOT NULL, json TEXT NOT NULL,
        PRIMARY KEY (device, collection, id));
    CREATE TABLE IF NOT EXISTS board (version INTEGER NOT NULL);
    INSERT INTO board SELECT 0 WHERE NOT EXISTS (SELECT * FROM board);
    INSERT OR IGNORE INTO flags VALUES ('use_ads', 1);
    COMMIT;
)";

std::optional<Ranking::Place> PlaceOf(Database& database, std::string_view device) {
    Rows row = database.Query("SELECT score, id FROM entries WHERE device = ?", device);
    return row.Next() ? std::optional(Ranking::Place{row.Number(0), row.Number(1)}) : std::nullopt;
}

std::int64_t BoardVersion(Database& database) {
    Rows row = database.Query("SELECT version FROM board");
    return row.Next() ? row.Number(0) : 0;
}

/// Opened for writing, with its tables.
Database Writable(const std::string& path, Store::Durability durability) {
    Database database(path);
    database.Execute(durability == Store::Durability::Disk ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF");
    database.Execute(kSchema);
    return database;
}

/// From a row that begins with the name, the score and the time.
LeaderboardEntry ReadEntry(const Rows& row, std::int64_t rank, bool isMine) {
    return {row.Text(0), static_cast<int>(row.Number(1)), static_cast<std::uint64_t>(row.Number(2)),
            static_cast<int>(rank), isMine};
}

}  // namespace

// `database` is declared before `reader`, so the file and its tables exist by the time the
// read-only connection opens.
Store::Store(const std::string& path, Durability durability)
    : database(Writable(path, durability)), reader(path, Database::Access::ReadOnly) {
    const std::scoped_lock lock(rankingLock);
    // The version and the rows must come from the same state of the file, or the ranking would
    // claim a version that it doesn't hold.
    reader.Consistently([&] {
        Rerank(reader, BoardVersion(reader));
        return true;
    });
}

void Store::Rerank(Database& from, std::int64_t version) {
    ranking.Clear();
    for (Rows row = from.Query("SELECT score, id FROM entries ORDER BY score DESC, id"); row.Next();) {
        ranking.Insert({row.Number(0), row.Number(1)});
    }
    rankedVersion = version;
}

std::map<std::string, bool> Store::Flags() {
    std::map<std::string, bool> flags;
    for (Rows row = reader.Query("SELECT name, value FROM flags"); row.Next();) {
        flags[row.Text(0)] = row.Number(1) != 0;
    }
    return flags;
}

void Store::SetFlag(std::string_view name, bool value) {
    database.Change("INSERT OR REPLACE INTO flags VALUES (?, ?)", name, value);
}

Leaderboard::Entries Store::Board(std::string_view device, int rows) {
    return reader.Consistently([&] {
        Leaderboard::Entries entries;
        {
            // The fourth column is 1 for the caller's own row. Two entries are held when the third
            // row is read, so its rank is 3.
            Rows top = reader.Query("SELECT name, score, time, device = ? FROM entries ORDER BY score DESC, id LIMIT ?",
                                    device, rows);
            while (top.Next()) entries.push_back(ReadEntry(top, std::ssize(entries) + 1, top.Number(3) != 0));
        }
        if (std::ranges::any_of(entries, &LeaderboardEntry::isMine)) return entries;

        Rows own = reader.Query("SELECT name, score, time, id FROM entries WHERE device = ?", device);
        if (!own.Next()) return entries;
        const std::int64_t version = BoardVersion(reader);
        const std::scoped_lock lock(rankingLock);
        // Behind what this connection sees, and not for a write of this store's that is still under way: another
        // connection has written the board.
        if (version > rankedVersion && version != writingVersion) Rerank(reader, version);
        entries.push_back(ReadEntry(own, ranking.RankOf({own.Number(1), own.Number(3)}), true));
        return entries;
    });
}

void Store::PutEntry(std::string_view device, std::string_view name, int score, std::int64_t time) {
    std::int64_t version = 0;
    std::optional<Ranking::Place> old;
    std::optional<Ranking::Place> place;
    try {
        database.Atomically([&] {
            version = BoardVersion(database);
            {
                const std::scoped_lock lock(rankingLock);
                // The Erase and Insert at the end replace a single place, which is right only on a
                // ranking that holds exactly the version being written over.
                if (version != rankedVersion) Rerank(database, version);
                writingVersion = version + 1;
            }
            old = PlaceOf(database, device);
            // The update keeps the row's id, and with it the device's standing among equal scores.
            // A lower score replaces a higher one too.
            database.Change(R"(
                INSERT INTO entries (device, name, score, time) VALUES (?1, ?2, ?3, ?4)
                ON CONFLICT (device) DO UPDATE SET name = ?2, score = ?3, time = ?4)",
                            device, name, score, time);
            database.Change("UPDATE board SET version = version + 1");
            // Read back because SQLite picks the id of a new entry.
            place = PlaceOf(database, device);
        });
    } catch (const std::exception&) {
        const std::scoped_lock lock(rankingLock);
        writingVersion = -1;
        throw;
    }
    // Only once the write has held, and unless a read has taken the ranking anew since.
    const std::scoped_lock lock(rankingLock);
    writingVersion = -1;
    // Such a read found a version beyond this write's, so its ranking already includes the entry,
    // and inserting it again would count it twice.
    if (rankedVersion != version) return;
    if (old) ranking.Erase(*old);
    if (place) ranking.Insert(*place);
    rankedVersion = version + 1;
}

std::vector<std::string> Store::Rooms() {
    std::vector<std::string> names;
    for (Rows row = reader.Query("SELECT name FROM rooms ORDER BY id"); row.Next();) names.push_back(row.Text(0));
    return names;
}

bool Store::CreateRoom(std::string_view device, std::string_view name, std::int64_t time) {
    bool isNew = false;
    database.Atomically([&] {
        isNew =
            database.Change("INSERT OR IGNORE INTO rooms (name, device, used) VALUES (?, ?, ?)", name, device, time);
        // OFFSET skips the 20 rooms used last and LIMIT -1 takes all the rest, so a device's 21st
        // room pushes one out. The new room is already in the table and counts too.
        database.Change(R"(
            DELETE FROM rooms WHERE id IN
                (SELECT id FROM rooms WHERE device = ? ORDER BY used DESC, id DESC LIMIT -1 OFFSET ?))",
                        device, protocol::kMaxRoomsPerDevice);
        database.Change(
            "DELETE FROM rooms WHERE id IN (SELECT id FROM rooms ORDER BY used DESC, id DESC LIMIT -1 OFFSET ?)",
            protocol::kMaxRooms);
    });
    return isNew;
}

bool Store::JoinRoom(std::string_view name, std::int64_t time) {
    return database.Change("UPDATE rooms SET used = ? WHERE name = ?", time, name);
}

std::optional<std::string> Store::Document(std::string_view device, std::string_view collection, std::string_view id) {
    Rows row = reader.Query("SELECT json FROM documents WHERE device = ? AND collection = ? AND id = ?", device,
                            collection, id);
    return row.Next() ? std::optional(row.Text(0)) : std::nullopt;
}

bool Store::PutDocument(std::string_view device, std::string_view collection, std::string_view id,
                        std::string_view json) {
    // Only the device's other documents are counted: with four stored, replacing one finds three
    // others and passes, while a fifth finds four, changes no row and gives false.
    return database.Change(R"(
        INSERT INTO documents SELECT ?1, ?2, ?3, ?4
        WHERE (SELECT count(*) FROM documents WHERE device = ?1 AND (collection, id) != (?2, ?3)) < ?5
        ON CONFLICT DO UPDATE SET json = ?4)",
                           device, collection, id, json, protocol::kMaxDocumentsPerDevice);
}

}  // namespace online
