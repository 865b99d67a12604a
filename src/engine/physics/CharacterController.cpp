#include "engine/physics/CharacterController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/Physics.h"

namespace engine {
namespace {

constexpr int kPushes = 4;
constexpr float kTouching = 1e-4f;
constexpr float kWedged = 0.01f;

// Steering looks this far ahead, in metres, for the way round what stands in front.
constexpr float kLookAhead = 1.2f;
// Steering starts when a move gets less than this share of its way, and a turn must then gain this much more of the
// look-ahead to be taken.
constexpr float kHeldUp = 0.5f;
constexpr float kWorthTurning = 0.15f;
constexpr float kTurnStep = 8;
// Below this share of the way ahead that it would have without them, others shut the capsule in, and it goes through
// them.
constexpr float kCrowdHold = 0.5f;

struct Intrusion {
    const Volume* blocker = nullptr;
    float depth = kTouching;
};

Intrusion DeepestIntrusion(const std::vector<Volume>& blockers, Vec2 center, float radius) {
    Intrusion deepest;
    for (const Volume& blocker : blockers) {
        const float depth = radius - blocker.DistanceTo(center);
        if (depth > deepest.depth) deepest = {&blocker, depth};
    }
    return deepest;
}

Vec2 Slide(const std::vector<Volume>& blockers, Vec2 from, Vec2 stride, float radius) {
    Vec2 to = from + stride;
    Intrusion intrusion = DeepestIntrusion(blockers, to, radius);
    for (int push = 0; intrusion.blocker && push < kPushes; ++push) {
        to += intrusion.blocker->AwayFrom(to) * intrusion.depth;
        intrusion = DeepestIntrusion(blockers, to, radius);
    }
    // In a gap that is too narrow the pushes cancel out, and going on would squeeze the capsule through.
    const bool wedged = intrusion.depth > kWedged && DeepestIntrusion(blockers, from, radius).depth <= kWedged;
    return wedged ? from : to;
}

/// Where the capsule ends after sliding along `motion`. Strides shorter than the radius can't carry the middle through
/// a thin wall.
Vec2 SlideAll(const std::vector<Volume>& blockers, Vec2 from, Vec2 motion, float radius) {
    const int strides = 1 + static_cast<int>(glm::length(motion) / std::max(radius / 2, kWedged));
    Vec2 center = from;
    for (int i = 0; i < strides; ++i) center = Slide(blockers, center, motion / static_cast<float>(strides), radius);
    return center;
}

Vec2 Turned(Vec2 v, float degrees) {
    const float angle = glm::radians(degrees);
    return {v.x * std::cos(angle) - v.y * std::sin(angle), v.x * std::sin(angle) + v.y * std::cos(angle)};
}

/// The points of a blocker's outline from which gaps are bridged: a box's corners, or points round a cylinder, close
/// enough together that a bridge to the nearest of them leaves no notch of its own.
std::vector<Vec2> Tips(const Volume& volume) {
    if (volume.radius > 0) {
        constexpr int kRound = 16;
        std::vector<Vec2> tips;
        for (int i = 0; i < kRound; ++i) {
            const float angle = glm::two_pi<float>() * static_cast<float>(i) / kRound;
            tips.push_back(volume.center + volume.radius * Vec2(std::cos(angle), std::sin(angle)));
        }
        return tips;
    }
    const Vec2 x = volume.xAxis * volume.halfSize.x;
    const Vec2 z = Vec2(-volume.xAxis.y, volume.xAxis.x) * volume.halfSize.y;
    return {volume.center + x + z, volume.center + x - z, volume.center - x + z, volume.center - x - z};
}

Volume Segment(Vec2 from, Vec2 to) {
    Volume segment;
    segment.center = (from + to) / 2.0f;
    segment.xAxis = glm::normalize(to - from);
    segment.halfSize = {glm::length(to - from) / 2, 0};
    return segment;
}

/// Closes each gap between two blockers that is too narrow to pass with lines across it. Pressed along a row of
/// furniture, the capsule would otherwise sink a little into every such gap and stick there, held by the two edges.
/// A line to a box goes to its nearest point; to a cylinder, it touches it from either side, so that no new notch is
/// left where it meets the curve.
void BridgeNarrowGaps(std::vector<Volume>& blockers, float radius) {
    std::vector<Volume> bridges;
    for (std::size_t i = 0; i < blockers.size(); ++i) {
        for (const Vec2& tip : Tips(blockers[i])) {
            for (std::size_t j = 0; j < blockers.size(); ++j) {
                const Volume& other = blockers[j];
                const float gap = other.DistanceTo(tip);
                if (i == j || gap < kWedged || gap >= 2 * radius) continue;
                if (other.radius == 0) {
                    bridges.push_back(Segment(tip, tip - other.AwayFrom(tip) * gap));
                    continue;
                }
                const Vec2 out = tip - other.center;
                const float turn = std::acos(other.radius / glm::length(out));
                for (const float side : {-turn, turn}) {
                    const Vec2 touch = glm::normalize(
                        glm::mat2(std::cos(side), std::sin(side), -std::sin(side), std::cos(side)) * out);
                    bridges.push_back(Segment(tip, other.center + touch * other.radius));
                }
            }
        }
    }
    blockers.insert(blockers.end(), bridges.begin(), bridges.end());
}

}  // namespace

CharacterController::Way CharacterController::Steer(const std::vector<Volume>& blockers, Vec2 from, Vec2 motion) {
    const float radius = WorldVolume().radius;
    // Sliding along what it meets at a slant is movement enough.
    if (glm::distance(SlideAll(blockers, from, motion, radius), from) >= kHeldUp * glm::length(motion))
        return {motion, 1};
    const Vec2 ahead = glm::normalize(motion);
    const auto gain = [&](Vec2 way) {
        return glm::dot(SlideAll(blockers, from, way * kLookAhead, radius) - from, ahead) / kLookAhead;
    };
    const float straight = gain(ahead);
    // The side that was taken last comes first, so that a post met head on isn't passed now left and now right.
    float best = straight + kWorthTurning;
    Way chosen{motion, straight};
    float chosenSide = 0;
    for (float degrees = kTurnStep; degrees <= maxTurn; degrees += kTurnStep) {
        for (const float side : {turnedSide, -turnedSide}) {
            const Vec2 way = Turned(ahead, side * degrees);
            if (const float gained = gain(way); gained > best) {
                best = gained;
                chosen = {way * glm::length(motion), gained};
                chosenSide = side;
            }
        }
    }
    if (chosenSide != 0) turnedSide = chosenSide;
    return chosen;
}

void CharacterController::Move(Vec3 motion, std::span<const Volume> bodies) {
    const Vec3 start = Position();
    const Volume body = WorldVolume();
    const Vec2 flat = OnFloor(motion);
    const float reach = glm::length(flat) + (maxTurn > 0 ? kLookAhead : 0);

    std::vector<Volume> blockers;
    Physics::Get().ForBlockersNear(body.Bounds().Grown(reach + body.radius), [&](Collider&, const Volume& volume) {
        if (volume.bottom < body.top && body.bottom < volume.top) blockers.push_back(volume);
    });
    BridgeNarrowGaps(blockers, body.radius);
    const Vec2 from = OnFloor(start);
    Way unhindered = MoveAmong(blockers, from, flat);

    // Others are kept clear of where there is room to go round them; where there is none the capsule passes through,
    // for no crowd may shut the player in.
    const std::size_t furniture = blockers.size();
    for (const Volume& other : bodies) {
        // One that has walked into the capsule is walked out of rather than pushed away from.
        const float gap = other.DistanceTo(from) - body.radius;
        if (gap > -kWedged && gap <= reach) blockers.push_back(other);
    }
    if (blockers.size() > furniture) {
        const Way kept = MoveAmong(blockers, from, flat);
        if (kept.gain >= kCrowdHold * unhindered.gain) unhindered = kept;
    }
    if (const Vec3 end = AtHeight(unhindered.to, std::max(start.y + motion.y, 0.0f)); end != start)
        Self().SetPosition(end);
}

CharacterController::Way CharacterController::MoveAmong(const std::vector<Volume>& blockers, Vec2 from, Vec2 motion) {
    const Way way = maxTurn > 0 && motion != Vec2(0) ? Steer(blockers, from, motion) : Way{motion, 1};
    return {SlideAll(blockers, from, way.to, WorldVolume().radius), way.gain};
}

}  // namespace engine
