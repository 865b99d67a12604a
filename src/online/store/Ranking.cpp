/*
 * Keeps places in a list of short sorted blocks, so that a change moves places within a block or
 * two, and a rank is found by adding up the sizes of the blocks before it. Insert, Erase and
 * RankOf first find the block by its last place, then search inside it. A block must therefore
 * never be left empty.
 */
#include "online/store/Ranking.h"

#include <algorithm>

namespace online {
namespace {

bool Before(const Ranking::Place& a, const Ranking::Place& b) {
    return a.score != b.score ? a.score > b.score : a.id < b.id;
}

}  // namespace

std::vector<Ranking::Block>::iterator Ranking::BlockOf(Place place) {
    const auto after =
        std::ranges::partition_point(blocks, [&](const Block& block) { return Before(block.back(), place); });
    // A place behind all the others goes to the last block; the end comes back only when there are
    // no blocks.
    return after == blocks.end() && !blocks.empty() ? std::prev(after) : after;
}

void Ranking::Insert(Place place) {
    const auto block = BlockOf(place);
    if (block == blocks.end()) {
        blocks.push_back({place});
        return;
    }
    block->insert(std::ranges::lower_bound(*block, place, Before), place);
    SplitIfFull(block);
}

void Ranking::SplitIfFull(std::vector<Block>::iterator block) {
    // At 2048 places a block becomes two of 1024. The insertion may invalidate iterators into
    // `blocks`.
    if (block->size() < 2 * kBlockSize) return;
    Block second(block->begin() + kBlockSize, block->end());
    block->resize(kBlockSize);
    blocks.insert(std::next(block), std::move(second));
}

void Ranking::Erase(Place place) {
    const auto block = BlockOf(place);
    if (block == blocks.end()) return;
    const auto found = std::ranges::lower_bound(*block, place, Before);
    if (found == block->end() || *found != place) return;
    block->erase(found);
    if (block->empty()) {
        blocks.erase(block);
    } else if (block->size() < kBlockSize / 2 && blocks.size() > 1) {
        // Merged with a neighbour, so that blocks don't dwindle in number of places while growing in number.
        const auto first = std::next(block) == blocks.end() ? std::prev(block) : block;
        // For example, 511 and 1600 places merge into 2111, which are split again into 1024 and
        // 1087.
        first->insert(first->end(), std::next(first)->begin(), std::next(first)->end());
        SplitIfFull(blocks.erase(std::next(first)) - 1);
    }
}

std::int64_t Ranking::RankOf(Place place) const {
    std::int64_t before = 0;
    for (const Block& block : blocks) {
        if (!Before(block.back(), place)) {
            return before + (std::ranges::lower_bound(block, place, Before) - block.begin()) + 1;
        }
        before += static_cast<std::int64_t>(block.size());
    }
    return before + 1;
}

}  // namespace online
