#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/Leaderboard.h"
#include "online/store/Database.h"
#include "online/store/Ranking.h"

namespace online {

/// The board, the rooms, the documents and the flags, in one SQLite file. A `device` is whatever names the caller; it
/// reaches only its own entry and documents. For one thread at a time.
class Store {
public:
    enum class Durability {
        /// A write survives the end of the process, but perhaps not that of the machine.
        Process,
        /// A write is on the disk when it returns.
        Disk,
    };

    Store(const std::string& path, Durability durability);

    std::map<std::string, bool> Flags();
    void SetFlag(std::string_view name, bool value);

    /// As `Leaderboard::Fetch`. Of equal scores, the device that has been on the board longer ranks higher.
    Leaderboard::Entries Board(std::string_view device, int rows);
    void PutEntry(std::string_view device, std::string_view name, int score, std::int64_t time);

    /// Oldest first.
    std::vector<std::string> Rooms();
    /// False if the name is taken. Beyond the device's share or the lobby's size, the room idle longest goes.
    bool CreateRoom(std::string_view device, std::string_view name, std::int64_t time);
    /// False if there is no such room.
    bool JoinRoom(std::string_view name, std::int64_t time);

    std::optional<std::string> Document(std::string_view device, std::string_view collection, std::string_view id);
    /// False if it would be one document too many.
    bool PutDocument(std::string_view device, std::string_view collection, std::string_view id, std::string_view json);

private:
    /// Reads the ranking anew if another connection has changed the file since it was read.
    void Rank();

    Database database;
    /// Of the board, in step with the file for as long as `seenVersion` is the file's.
    Ranking ranking;
    std::int64_t seenVersion = -1;
};

}  // namespace online
