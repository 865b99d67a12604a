#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/Leaderboard.h"
#include "online/store/Database.h"
#include "online/store/Ranking.h"

namespace online {

/// The board, the rooms, the documents and the flags, in one SQLite file. A `device` is whatever names the caller; it
/// reaches only its own entry and documents. Its reads may run on one thread while its writes run on another: they
/// take a read-only connection of their own, and wait for no write.
class Store {
public:
    enum class Durability {
        /// A write survives the end of the process, but perhaps not that of the machine.
        Process,
        /// A write is on the disk when it returns.
        Disk,
    };

    Store(const std::string& path, Durability durability);
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Reads.
    std::map<std::string, bool> Flags();
    /// As `Leaderboard::Fetch`. Of equal scores, the device that has been on the board longer ranks higher.
    Leaderboard::Entries Board(std::string_view device, int rows);
    /// Oldest first.
    std::vector<std::string> Rooms();
    std::optional<std::string> Document(std::string_view device, std::string_view collection, std::string_view id);

    // Writes.
    void SetFlag(std::string_view name, bool value);

    void PutEntry(std::string_view device, std::string_view name, int score, std::int64_t time);

    /// False if the name is taken. Beyond the device's share or the lobby's size, the room idle longest goes.
    bool CreateRoom(std::string_view device, std::string_view name, std::int64_t time);
    /// False if there is no such room.
    bool JoinRoom(std::string_view name, std::int64_t time);

    /// False if it would be one document too many.
    bool PutDocument(std::string_view device, std::string_view collection, std::string_view id, std::string_view json);

private:
    /// Reads the ranking anew from `from`, within a transaction that has found the board at `version`. With the lock.
    void Rerank(Database& from, std::int64_t version);

    /// For the writes.
    Database database;
    Database reader;
    /// Each write to the board counts one more in the file, whichever connection made it, so that the ranking can tell
    /// whether it is in step with what a connection sees.
    std::mutex rankingLock;
    Ranking ranking;
    /// The board's version that the ranking holds; and, while a write of the board is under way, the one it makes.
    std::int64_t rankedVersion = -1;
    std::int64_t writingVersion = -1;
};

}  // namespace online
