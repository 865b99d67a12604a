#pragma once

#include <algorithm>
#include <vector>

#include "engine/physics/Volume.h"

namespace engine {

/// Finds what is near a piece of floor. The grid wraps round, so it needs no bounds and offers a few far items too.
template <class Item>
class FloorGrid {
public:
    /// A block of cells, both ends included.
    struct Cells {
        glm::ivec2 first{0};
        glm::ivec2 last{-1};

        bool operator==(const Cells&) const = default;
    };

    explicit FloorGrid(float cellSize) : cellSize(cellSize), cells(kSide * kSide) {}

    Cells CellsUnder(const FloorRect& rect) const {
        const glm::ivec2 first(glm::floor(rect.min / cellSize));
        return {first, glm::min(glm::ivec2(glm::floor(rect.max / cellSize)), first + (kSide - 1))};
    }

    void Insert(const Cells& block, const Item& item) {
        ForEach(block, [&](std::size_t cell) { cells[cell].push_back(item); });
    }

    void Remove(const Cells& block, const Item& item) {
        ForEach(block, [&](std::size_t cell) { std::erase(cells[cell], item); });
    }

    /// Calls `visit(item)` for everything near `rect`, once for each cell that the two share.
    template <class Visit>
    void Near(const FloorRect& rect, Visit visit) const {
        ForEach(CellsUnder(rect), [&](std::size_t cell) {
            for (const Item& item : cells[cell]) visit(item);
        });
    }

private:
    static constexpr int kSide = 64;

    template <class Visit>
    static void ForEach(const Cells& block, Visit visit) {
        for (int z = block.first.y; z <= block.last.y; ++z) {
            for (int x = block.first.x; x <= block.last.x; ++x) {
                visit(static_cast<std::size_t>((z & (kSide - 1)) * kSide + (x & (kSide - 1))));
            }
        }
    }

    float cellSize;
    std::vector<std::vector<Item>> cells;
};

}  // namespace engine
