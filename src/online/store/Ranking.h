#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace online {

/// The board's places in order, which tells at once how many stand before any one of them, however long the board:
/// SQLite can walk its index in order, but counting along it takes as long as the walk.
class Ranking {
public:
    /// The higher score stands first and, of equal scores, the entry that came first.
    struct Place {
        std::int64_t score = 0;
        std::int64_t id = 0;

        bool operator==(const Place&) const = default;
    };

    void Clear() { blocks.clear(); }
    void Insert(Place place);
    /// Nothing happens if the place isn't there.
    void Erase(Place place);
    /// 1 for the first place. For one that isn't there, the rank it would have.
    std::int64_t RankOf(Place place) const;

private:
    using Block = std::vector<Place>;

    /// The block where the place is or would go.
    std::vector<Block>::iterator BlockOf(Place place);
    void SplitIfFull(std::vector<Block>::iterator block);

    /// Sorted blocks, one after the other, of fewer than twice this many places each and, when there are several, no
    /// fewer than half as many. Moving places within a block, and adding up the sizes of a million places' blocks, take
    /// a few microseconds.
    static constexpr std::size_t kBlockSize = 1024;
    std::vector<Block> blocks;
};

}  // namespace online
