#include "puzzles/Drawing.h"

#include <algorithm>

namespace puzzles {
namespace {

using engine::RandomStream;
using engine::Vec2;

/// Half the width and height that the gameplay scene keeps free, in metres.
constexpr Vec2 kRoom{4, 6};
constexpr float kNodeGap = 1.95f;
constexpr float kPathGap = 1.2f;
constexpr float kNarrowestDegrees = 40;
constexpr int kMostPathsAtANode = 4;

/// The places that nodes are chosen from. In a staggered one every other row is one place shorter.
struct Lattice {
    int columns;
    int rows;
    Vec2 spacing;
    bool isStaggered;

    std::vector<Vec2> Places() const {
        std::vector<Vec2> places;
        for (int row = 0; row < rows; ++row) {
            const int width = columns - (isStaggered && row % 2 == 0);
            for (int column = 0; column < width; ++column) {
                places.push_back(Vec2(2 * column - width + 1, 2 * row - rows + 1) * spacing / 2.0f);
            }
        }
        return places;
    }

    /// To the diagonal neighbour, or to the one two rows up in a staggered lattice.
    float LongestPath() const { return 0.01f + (isStaggered ? std::max(spacing.x, 2 * spacing.y) : length(spacing)); }
};

constexpr std::array<Lattice, 9> kLattices{{
    {3, 3, {3, 3.5f}, false},
    {3, 4, {3, 3}, false},
    {3, 5, {3.5f, 2.5f}, true},
    {3, 5, {3, 2.75f}, false},
    {4, 5, {2.5f, 2.75f}, true},
    {4, 5, {2.5f, 2.75f}, false},
    {4, 7, {2.5f, 2}, true},
    {5, 6, {2, 2.25f}, false},
    {5, 7, {2, 2}, true},
}};

template <class T>
void Shuffle(std::vector<T>& list, RandomStream& dice) {
    for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) std::swap(list[i], list[dice.Range(0, i + 1)]);
}

float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool Cross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    return Turn(a, b, c) * Turn(a, b, d) < 0 && Turn(c, d, a) * Turn(c, d, b) < 0;
}

float DistanceToPath(Vec2 point, Vec2 a, Vec2 b) {
    return distance(point, engine::Lerp(a, b, engine::Clamp01(dot(point - a, b - a) / dot(b - a, b - a))));
}

bool MeetNarrowly(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    if (b == c || b == d) std::swap(a, b);
    if (a == d) std::swap(c, d);
    return a == c && b != d && dot(normalize(b - a), normalize(d - c)) > std::cos(glm::radians(kNarrowestDegrees));
}

bool IsPathClear(const LevelLayout& level, const std::vector<int>& path) {
    const auto at = [&](int id) { return level.nodes.at(id - 1); };
    const Vec2 a = at(path[0]);
    const Vec2 b = at(path[1]);
    const auto brushes = [&](Vec2 node) { return node != a && node != b && DistanceToPath(node, a, b) < kPathGap; };
    const auto clashes = [&](const std::vector<int>& other) {
        return Cross(a, b, at(other[0]), at(other[1])) || MeetNarrowly(a, b, at(other[0]), at(other[1]));
    };
    return std::ranges::none_of(level.nodes, brushes) && std::ranges::none_of(level.paths, clashes);
}

/// Takes places away in mirrored pairs until `count` are left.
std::vector<Vec2> ChooseNodes(std::vector<Vec2> places, int count, RandomStream& dice) {
    while (std::ssize(places) > count) {
        const Vec2 gone = dice.Pick(places);
        std::erase_if(places, [&](Vec2 place) { return place.y == gone.y && std::abs(place.x) == std::abs(gone.x); });
    }
    const float middle = (places.front().y + places.back().y) / 2;
    for (Vec2& place : places) place.y -= middle;
    return places;
}

int MirrorOf(const LevelLayout& level, int id) {
    const Vec2 image = level.nodes.at(id - 1) * Vec2(-1, 1);
    return static_cast<int>(std::ranges::find(level.nodes, image) - level.nodes.begin()) + 1;
}

/// Adds the path and its mirror image, or neither.
void JoinBothSides(LevelLayout& level, int a, int b) {
    const std::size_t before = level.paths.size();
    for (std::vector<int> path : {std::vector{a, b}, std::vector{MirrorOf(level, a), MirrorOf(level, b)}}) {
        std::ranges::sort(path);
        if (std::ranges::count(level.paths, path) > 0) continue;
        const auto isFull = [&](int id) {
            const auto touches = [id](const std::vector<int>& other) { return other[0] == id || other[1] == id; };
            return std::ranges::count_if(level.paths, touches) >= kMostPathsAtANode;
        };
        if (std::ranges::any_of(path, isFull) || !IsPathClear(level, path)) return level.paths.resize(before);
        level.paths.push_back(path);
    }
}

}  // namespace

std::optional<LevelLayout> DrawBoard(int nodeCount, RandomStream& dice) {
    const Lattice& lattice = dice.Pick(kLattices);
    const std::vector<Vec2> places = lattice.Places();
    // Some gaps give a board its shape; too many leave it in pieces.
    if (std::ssize(places) <= nodeCount || std::ssize(places) > nodeCount * 3 / 2 + 1) return std::nullopt;

    LevelLayout level{.nodes = ChooseNodes(places, nodeCount, dice)};
    if (std::ssize(level.nodes) != nodeCount) return std::nullopt;

    std::vector<std::pair<int, int>> pairs;
    for (int a = 1; a <= nodeCount; ++a) {
        for (int b = a + 1; b <= nodeCount; ++b) {
            if (distance(level.nodes[a - 1], level.nodes[b - 1]) <= lattice.LongestPath()) pairs.emplace_back(a, b);
        }
    }
    Shuffle(pairs, dice);

    // First whatever joins two pieces, then some loops, without which there would be no way round.
    for (const auto& [a, b] : pairs) {
        if (StepsBetween(level.MakeBoard(), a, {b}) < 0) JoinBothSides(level, a, b);
    }
    const Board spanned = level.MakeBoard();
    for (const int node : spanned.Nodes()) {
        if (StepsBetween(spanned, node, {1}) < 0) return std::nullopt;
    }
    const float wanted = static_cast<float>(nodeCount) * dice.Range(1.1f, 1.35f);
    for (const auto& [a, b] : pairs) {
        if (static_cast<float>(level.paths.size()) < wanted) JoinBothSides(level, a, b);
    }
    std::ranges::sort(level.paths);
    return level;
}

bool IsDrawnClearly(const LevelLayout& level) {
    for (std::size_t i = 0; i < level.nodes.size(); ++i) {
        const Vec2 node = level.nodes[i];
        if (std::abs(node.x) > kRoom.x || std::abs(node.y) > kRoom.y) return false;
        for (std::size_t other = 0; other < i; ++other) {
            if (distance(node, level.nodes[other]) < kNodeGap) return false;
        }
    }
    return std::ranges::all_of(level.paths, [&](const std::vector<int>& path) { return IsPathClear(level, path); });
}

}  // namespace puzzles
