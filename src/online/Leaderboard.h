#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "online/Reply.h"

namespace online {

struct LeaderboardEntry {
    /// Typed by some player: draw it as plain text. It may be empty.
    std::string userName;
    int score = 0;
    /// When it was uploaded, in seconds since 1970 UTC: see `engine::Clock::FromUnix`.
    std::uint64_t time = 0;
    /// 1 for the best.
    int rank = 0;
    bool isMine = false;
};

/// The game's board, on which each device has one entry.
class Leaderboard {
public:
    using Entries = std::vector<LeaderboardEntry>;

    virtual ~Leaderboard() = default;

    /// The best `rows` entries (100 at most), best first, and after them this device's own if it ranks lower. A fetch
    /// that fails never answers.
    virtual void Fetch(int rows, Reply<Entries> done) = 0;

    /// Replaces this device's entry. A name that is too long is cut.
    virtual void Upload(const std::string& userName, int score, Reply<Outcome> done) = 0;
};

}  // namespace online
