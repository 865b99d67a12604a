#include "puzzles/Drawing.h"

#include <algorithm>

namespace puzzles {
namespace {

using drone::LevelNode;
using drone::LevelPath;
using engine::RandomStream;
using engine::Vec2;

/// Half the width and height that the gameplay scene keeps free, in metres.
constexpr Vec2 kRoom{4, 6};
constexpr float kNodeGap = 1.95f;
constexpr float kPathGap = 1.2f;
constexpr float kNarrowestDegrees = 40;
constexpr int kMostPathsAtANode = 4;
/// Nodes of two boards this near each other stand in the same place.
constexpr float kTwinDistance = 0.9f;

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
    /// Between the nearest two places.
    float Closest() const {
        return isStaggered ? std::min(spacing.x, length(Vec2(spacing.x / 2, spacing.y)))
                           : std::min(spacing.x, spacing.y);
    }
};

constexpr std::array<Lattice, 17> kLattices{{
    {2, 4, {3.6f, 3}, false},
    {3, 3, {3.2f, 3.4f}, true},
    {2, 5, {3.8f, 2.6f}, false},
    {3, 4, {3.3f, 3}, true},
    {4, 3, {2.6f, 3.4f}, true},
    {3, 3, {3, 3.5f}, false},
    {3, 4, {3, 3}, false},
    {4, 3, {2.6f, 3.4f}, false},
    {3, 5, {3.5f, 2.5f}, true},
    {3, 5, {3, 2.75f}, false},
    {4, 4, {2.6f, 3.2f}, true},
    {4, 5, {2.5f, 2.75f}, true},
    {4, 5, {2.5f, 2.75f}, false},
    {4, 6, {2.5f, 2.3f}, false},
    {4, 7, {2.5f, 2}, true},
    {5, 6, {2, 2.25f}, false},
    {5, 7, {2, 2}, true},
}};

/// How far a node may stray from its place, as a share of the lattice's spacing, and how far the board may turn.
constexpr float kJitter = 0.2f;
constexpr float kMostTurnDegrees = 14;
constexpr float kLeastScale = 0.85f;
/// Two neighbours that stray toward each other keep this share of the room between them to themselves.
constexpr float kShareOfSlack = 0.35f;
constexpr float kCostPerMetre = 10;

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

Vec2 At(const LevelLayout& level, int id) { return level.nodes.at(id - 1).position; }

bool IsPathClear(const LevelLayout& level, const LevelPath& path) {
    const Vec2 a = At(level, path.IDOfA);
    const Vec2 b = At(level, path.IDOfB);
    const auto brushes = [&](const LevelNode& node) {
        return node.position != a && node.position != b && DistanceToPath(node.position, a, b) < kPathGap;
    };
    const auto clashes = [&](const LevelPath& other) {
        const Vec2 c = At(level, other.IDOfA);
        const Vec2 d = At(level, other.IDOfB);
        return Cross(a, b, c, d) || MeetNarrowly(a, b, c, d);
    };
    return std::ranges::none_of(level.nodes, brushes) && std::ranges::none_of(level.paths, clashes);
}

/// Takes places away at random until `count` are left, then shakes, turns and maybe flips what is left, and puts its
/// middle in the middle of the screen. Each keeps the place that it came from, by which paths are chosen.
std::vector<std::pair<Vec2, Vec2>> ChooseNodes(const Lattice& lattice, int count, RandomStream& dice) {
    std::vector<Vec2> places = lattice.Places();
    while (std::ssize(places) > count) places.erase(places.begin() + dice.Range(0, static_cast<int>(places.size())));

    // A dense lattice leaves little room to shake, shrink or turn it: its nodes would crowd or leave the screen.
    const float stray = std::min(kJitter * lattice.Closest(), kShareOfSlack * (lattice.Closest() - kNodeGap));
    const float scale = dice.Range(std::max(kLeastScale, (kNodeGap + 2 * stray) / lattice.Closest()), 1.0f);
    const auto fits = [&](float degrees) {
        const float angle = glm::radians(degrees);
        return std::ranges::all_of(places, [&](Vec2 place) {
            const Vec2 turned(place.x * std::cos(angle) - place.y * std::sin(angle),
                              place.x * std::sin(angle) + place.y * std::cos(angle));
            return std::abs(turned.x) * scale + stray <= kRoom.x && std::abs(turned.y) * scale + stray <= kRoom.y;
        });
    };
    float mostTurn = 0;
    while (mostTurn < kMostTurnDegrees && fits(mostTurn + 1) && fits(-mostTurn - 1)) ++mostTurn;
    const float turn = glm::radians(dice.Range(-mostTurn, mostTurn));
    const Vec2 flip(dice.Value() < 0.5f ? -1 : 1, dice.Value() < 0.3f ? -1 : 1);
    std::vector<std::pair<Vec2, Vec2>> nodes;
    Vec2 low(1e9f);
    Vec2 high(-1e9f);
    for (const Vec2& place : places) {
        const Vec2 shaken = place * flip * scale + Vec2(dice.Range(-stray, stray), dice.Range(-stray, stray));
        const Vec2 turned(shaken.x * std::cos(turn) - shaken.y * std::sin(turn),
                          shaken.x * std::sin(turn) + shaken.y * std::cos(turn));
        nodes.emplace_back(turned, place);
        low = glm::min(low, turned);
        high = glm::max(high, turned);
    }
    for (auto& [node, place] : nodes) node -= (low + high) / 2.0f;
    // Ids from the bottom up, so that a row of the table reads roughly as the board looks.
    std::ranges::sort(nodes, [](const auto& a, const auto& b) {
        return std::pair(a.first.y, a.first.x) < std::pair(b.first.y, b.first.x);
    });
    return nodes;
}

/// Adds the path unless it clashes with another or would crowd a node.
void Join(LevelLayout& level, int a, int b) {
    const LevelPath path{.IDOfA = a, .IDOfB = b};
    const auto joins = [&](const LevelPath& other) {
        return std::minmax(other.IDOfA, other.IDOfB) == std::minmax(a, b);
    };
    const auto isFull = [&](int id) {
        const auto touches = [id](const LevelPath& other) { return other.IDOfA == id || other.IDOfB == id; };
        return std::ranges::count_if(level.paths, touches) >= kMostPathsAtANode;
    };
    if (std::ranges::none_of(level.paths, joins) && !isFull(a) && !isFull(b) && IsPathClear(level, path)) {
        level.paths.push_back(path);
    }
}

}  // namespace

std::optional<LevelLayout> DrawBoard(int nodeCount, RandomStream& dice) {
    const Lattice& lattice = dice.Pick(kLattices);
    const std::vector<Vec2> places = lattice.Places();
    // Some gaps give a board its shape; too many leave it in pieces.
    if (std::ssize(places) <= nodeCount || std::ssize(places) > nodeCount * 3 / 2 + 1) return std::nullopt;

    const std::vector<std::pair<Vec2, Vec2>> chosen = ChooseNodes(lattice, nodeCount, dice);
    LevelLayout level;
    for (const auto& [node, place] : chosen) level.nodes.push_back({.position = node});

    std::vector<std::pair<int, int>> pairs;
    for (int a = 1; a <= nodeCount; ++a) {
        for (int b = a + 1; b <= nodeCount; ++b) {
            if (distance(chosen[a - 1].second, chosen[b - 1].second) <= lattice.LongestPath()) pairs.emplace_back(a, b);
        }
    }
    Shuffle(pairs, dice);

    // First whatever joins two pieces, then some loops, without which there would be no way round.
    for (const auto& [a, b] : pairs) {
        if (StepsBetween(level.MakeBoard(), a, {b}) < 0) Join(level, a, b);
    }
    const Board spanned = level.MakeBoard();
    for (const int node : spanned.Nodes()) {
        if (StepsBetween(spanned, node, {1}) < 0) return std::nullopt;
    }
    const float wanted = static_cast<float>(nodeCount) * dice.Range(1.1f, 1.35f);
    for (const auto& [a, b] : pairs) {
        if (static_cast<float>(level.paths.size()) < wanted) Join(level, a, b);
    }
    std::ranges::sort(level.paths);
    // A route's cost is then its length, which the player sees, and two routes rarely cost the same.
    for (LevelPath& path : level.paths) {
        path.cost = std::max(
            1, static_cast<int>(std::lround(distance(At(level, path.IDOfA), At(level, path.IDOfB)) * kCostPerMetre)));
    }
    if (!IsDrawnClearly(level)) return std::nullopt;
    return level;
}

bool IsDrawnClearly(const LevelLayout& level) {
    for (std::size_t i = 0; i < level.nodes.size(); ++i) {
        const Vec2 node = level.nodes[i].position;
        if (std::abs(node.x) > kRoom.x || std::abs(node.y) > kRoom.y) return false;
        for (std::size_t other = 0; other < i; ++other) {
            if (distance(node, level.nodes[other].position) < kNodeGap) return false;
        }
    }
    return std::ranges::all_of(level.paths, [&](const LevelPath& path) { return IsPathClear(level, path); });
}

float Likeness(const LevelLayout& level, const LevelLayout& other) {
    const auto near = [](Vec2 a, Vec2 b) { return distance(a, b) < kTwinDistance; };
    const auto hasTwin = [&](const LevelPath& path) {
        const Vec2 a = At(level, path.IDOfA);
        const Vec2 b = At(level, path.IDOfB);
        return std::ranges::any_of(other.paths, [&](const LevelPath& each) {
            const Vec2 c = At(other, each.IDOfA);
            const Vec2 d = At(other, each.IDOfB);
            return (near(a, c) && near(b, d)) || (near(a, d) && near(b, c));
        });
    };
    return static_cast<float>(std::ranges::count_if(level.paths, hasTwin)) / static_cast<float>(level.paths.size());
}

LevelLayout Mirrored(LevelLayout level) {
    for (LevelNode& node : level.nodes) node.position.x = -node.position.x;
    return level;
}

}  // namespace puzzles
