#include "puzzles/Generator.h"

#include <fmt/format.h>
#include <algorithm>
#include <numeric>
#include <ranges>

#include "puzzles/CarelessPlay.h"
#include "puzzles/Curriculum.h"
#include "puzzles/Drawing.h"
#include "puzzles/Solver.h"

namespace puzzles {
namespace {

using drone::LevelPath;
using engine::RandomStream;

/// A board is given up after this many starts, or once the solver has worked this hard on it.
constexpr int kStartsPerBoard = 1500;
constexpr int kEffortPerBoard = 150'000;

/// A new board looks unlike each of this many before it.
constexpr int kUnlikePredecessors = 4;
constexpr float kMostLikeness = 0.5f;
constexpr int kDrawingsToChooseFrom = 8;

LevelLayout FirstLevel() {
    return {.nodes = {{{-2.5f, -3.5f}}, {{-2.5f, 0}}, {{2.5f, 0}}, {{0, 4}}, {{2.5f, -3.5f}}},
            .paths = {{1, 2}, {2, 3}, {2, 4}, {3, 5}},
            .endNodes = {4},
            .playerSpawnNodes = {3},
            .enemySpawnNodes = {1},
            .shortestWin = 1};
}

/// Anywhere on the board, but apart.
std::vector<int> ChooseEndNodes(const LevelLayout& level, const Brief& brief, RandomStream& dice) {
    const Board board = level.MakeBoard();
    std::vector<int> ends;
    while (std::ssize(ends) < brief.endNodes) {
        const int id = dice.Range(1, brief.nodes + 1);
        NodeSet taken;
        for (const int end : ends) taken.Add(end);
        if (!taken.Contains(id) && (taken.Empty() || StepsBetween(board, id, taken) >= 2)) ends.push_back(id);
    }
    return ends;
}

/// Turns some paths one-way, each in a direction of its own, and closes others.
void Restrict(LevelLayout& level, const Brief& brief, RandomStream& dice) {
    std::vector<int> order(level.paths.size());
    std::iota(order.begin(), order.end(), 0);
    for (int i = static_cast<int>(order.size()) - 1; i > 0; --i) std::swap(order[i], order[dice.Range(0, i + 1)]);
    for (int i = 0; i < brief.oneWayPaths + brief.closedPaths && i < std::ssize(order); ++i) {
        LevelPath& path = level.paths[order[i]];
        if (i < brief.oneWayPaths) {
            path.isOneWay = true;
            if (dice.Value() < 0.5f) std::swap(path.IDOfA, path.IDOfB);
        } else {
            path.isOpen = false;
        }
    }
}

/// Looks on one board for a start that meets the brief, by moving the drones about and keeping every change after which
/// the win takes no fewer moves.
class StartSearch {
public:
    StartSearch(LevelLayout drawn, const Brief& brief, RandomStream& dice)
        : drawn(std::move(drawn)), brief(brief), dice(dice), solver(this->drawn.MakeBoard()) {}

    std::optional<LevelLayout> Run() {
        std::vector<int> places(brief.players + brief.enemies + brief.blockers);
        int longest = 0;
        for (int tries = 0; tries < kStartsPerBoard && solver.Effort() < kEffortPerBoard; ++tries) {
            std::vector<int> changed = places;
            if (longest == 0) {
                for (int& place : changed) place = AnyOf(solver.Rules().Nodes());
            } else {
                for (int nudges = dice.Range(1, 4); nudges > 0; --nudges) Nudge(changed);
            }
            LevelLayout level = Manned(changed);
            if (!IsFair(level)) continue;

            const int moves = solver.ShortestWin(Position::StartOf(level), brief.shortestWin).value_or(0);
            if (moves == brief.shortestWin && IsWorthPlaying(level)) return level;
            if (moves < std::min(longest, brief.shortestWin - 1)) continue;
            longest = moves;
            places = changed;
        }
        return std::nullopt;
    }

private:
    int AnyOf(NodeSet nodes) {
        return nodes.Pick([this](int min, int max) { return dice.Range(min, max); });
    }

    void Nudge(std::vector<int>& places) {
        int& place = places[dice.Range(0, static_cast<int>(places.size()))];
        place = AnyOf(dice.Value() < 0.75f ? solver.Rules().GetNearByNodes(place) : solver.Rules().Nodes());
    }

    /// `places` holds the players' nodes, then the enemies', then the blockers'.
    LevelLayout Manned(const std::vector<int>& places) const {
        LevelLayout level = drawn;
        const auto enemies = places.begin() + brief.players;
        level.playerSpawnNodes.assign(places.begin(), enemies);
        level.enemySpawnNodes.assign(enemies, enemies + brief.enemies);
        level.blockerSpawnNodes.assign(enemies + brief.enemies, places.end());
        level.shortestWin = brief.shortestWin;
        return level;
    }

    /// Everyone has a node of their own, the enemies are free and have some way to go, and the blockers are near enough
    /// to matter.
    bool IsFair(const LevelLayout& level) const {
        const Board& board = solver.Rules();
        const drone::Occupancy start = Position::StartOf(level).Occupied();
        const NodeSet taken = start.GetLockNideIds() | start.blockerBlockedNodes | board.EndNodes();
        if (taken.Count() != brief.players + brief.enemies + brief.blockers + brief.endNodes) return false;

        const auto hasARun = [&](int enemy) {
            return !board.EnemySteps(enemy, start).Empty() &&
                   StepsBetween(board, enemy, board.EndNodes()) >= (brief.nodes < 10 ? 2 : 3);
        };
        const auto isNear = [&](int blocker) { return StepsBetween(board, blocker, start.playerBlockedNodes) <= 3; };
        return std::ranges::all_of(level.enemySpawnNodes, hasARun) &&
               std::ranges::all_of(level.blockerSpawnNodes, isNear);
    }

    /// Carelessness loses it, each of the player's drones is needed, and the proof is short enough for the tests.
    bool IsWorthPlaying(const LevelLayout& level) {
        const Position start = Position::StartOf(level);
        for (const int player : start.players) {
            const Position shortHanded{start.players - NodeSet{player}, start.enemies, start.blockers};
            if (solver.ShortestWin(shortHanded, brief.shortestWin)) return false;
        }
        if (CarelessLosses(solver.Rules(), start) < brief.carelessLosses) return false;

        Solver fresh(level.MakeBoard());
        return fresh.ShortestWin(start, brief.shortestWin) && fresh.Effort() <= Solver::kProofEffort;
    }

    LevelLayout drawn;
    const Brief& brief;
    RandomStream& dice;
    Solver solver;
};

/// None lies behind another, where no enemy would ever come.
bool AreAllEndsExposed(const LevelLayout& level) {
    const Board board = level.MakeBoard();
    return std::ranges::all_of(
        level.endNodes, [&](int end) { return StepsBetween(board, 1, {end}, board.EndNodes() - NodeSet{end}) >= 0; });
}

LevelLayout NextLevel(const std::vector<LevelLayout>& earlier, std::uint64_t seed) {
    const int number = static_cast<int>(earlier.size()) + 1;
    const Brief brief = BriefOf(number);
    RandomStream dice(seed * 1000 + static_cast<std::uint64_t>(number));
    const auto recent = earlier | std::views::reverse | std::views::take(kUnlikePredecessors);
    const auto likeness = [&](const LevelLayout& drawn) {
        float most = 0;
        for (const LevelLayout& other : recent) {
            most = std::max({most, Likeness(drawn, other), Likeness(Mirrored(drawn), other)});
        }
        return most;
    };
    while (true) {
        // The least like the levels before it of a few boards, for big boards have few lattices to come from.
        std::vector<std::pair<float, LevelLayout>> drawings;
        while (std::ssize(drawings) < kDrawingsToChooseFrom) {
            std::optional<LevelLayout> drawn = DrawBoard(brief.nodes, dice);
            if (!drawn) continue;
            drawn->endNodes = ChooseEndNodes(*drawn, brief, dice);
            if (!AreAllEndsExposed(*drawn)) continue;
            Restrict(*drawn, brief, dice);
            drawings.emplace_back(likeness(*drawn), std::move(*drawn));
        }
        std::ranges::stable_sort(drawings, {}, &std::pair<float, LevelLayout>::first);
        for (auto& [alike, drawn] : drawings) {
            if (alike > kMostLikeness) break;
            if (const std::optional<LevelLayout> found = StartSearch(std::move(drawn), brief, dice).Run())
                return *found;
        }
    }
}

}  // namespace

std::vector<LevelLayout> GenerateLevels(int count, std::uint64_t seed) {
    std::vector<LevelLayout> levels{FirstLevel()};
    while (std::ssize(levels) < count) levels.push_back(NextLevel(levels, seed));
    return levels;
}

}  // namespace puzzles
