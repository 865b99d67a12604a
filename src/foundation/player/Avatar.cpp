#include "foundation/player/Avatar.h"

#include <optional>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/CharacterController.h"
#include "foundation/audio/Switches.h"
#include "foundation/player/Joystick.h"

namespace foundation {
namespace {

/// Below this share of its stride along the stick, the avatar counts as held up; below this share of its stride in any
/// direction, as wedged.
constexpr float kHeldUp = 0.5f;
/// How far ahead along the stick the way on is sought.
constexpr float kAheads[] = {2.5f, 4.0f, 6.0f};
/// How far from the place ahead the walkable floor may be, and how much of the way must still lead along the stick.
constexpr float kNearAhead = 1.5f;
constexpr float kLeastAhead = 1.0f;
/// A way round that is longer than this many times the straight line is no way toward where the stick points.
constexpr float kLongestDetour = 2.5f;
/// The way on may turn aside from the stick, but not back: the cosine of the widest angle. Only a step round the corner
/// that holds the avatar may lead back, no longer than this.
constexpr float kWidestTurn = -0.2f;
constexpr float kStepBack = 1.0f;
/// Wedged for this many steps on the way round, the avatar gives that way up while the stick points within the angle
/// of this cosine.
constexpr int kWedgedSteps = 10;
constexpr float kSameStick = 0.97f;
/// The cosine below which the way on no longer leads straight along the stick.
constexpr float kStraightOn = 0.995f;
/// The start of a path may lie a little off the avatar, which is wider than the walkers that the mesh is made for.
constexpr float kUnderfoot = 0.15f;

float Length(const std::vector<engine::Vec2>& corners, engine::Vec2 from) {
    float length = 0;
    for (const engine::Vec2& corner : corners) length += glm::distance(std::exchange(from, corner), corner);
    return length;
}

}  // namespace

void StopAvatar() {
    if (const auto avatar = Avatar::Current()) avatar->StopMove();
}

void FreeAvatar() {
    if (const auto avatar = Avatar::Current()) avatar->CanMove();
}

void Avatar::StopMove() {
    joystick->Release();
    joystick->Self().SetActive(false);
}

void Avatar::CanMove() {
    if (joystick) joystick->Self().SetActive(true);
}

bool Avatar::IsStopped() const { return !joystick->Self().ActiveSelf(); }

void Avatar::MuteRunAudio() { runAudio->mute = true; }

void Avatar::UnMuteRunAudio() { runAudio->mute = false; }

void Avatar::OnFirstFrame() { runAudio->mute = !IsSwitchedOn(SettingState::Sound); }

engine::Vec3 Avatar::WayOn(engine::Vec3 heading) const {
    const engine::NavMesh& mesh = engine::Navigation::Get().Mesh();
    const engine::Vec2 from = engine::OnFloor(Position());
    const engine::Vec2 along = glm::normalize(engine::OnFloor(heading));
    // Of the places ahead, the one with the least roundabout way: a far one past the place that the stick points at
    // may lie beyond a wall, a near one short of a wall that a doorway leads through.
    std::optional<engine::Vec2> best;
    float bestDetour = kLongestDetour;
    for (const float ahead : kAheads) {
        const auto goal = mesh.NearestPoint(from + along * ahead, kNearAhead);
        if (!goal || glm::dot(*goal - from, along) < kLeastAhead) continue;
        const engine::NavPath path = mesh.FindPath(from, *goal);
        if (!path.complete) continue;
        const float detour = Length(path.corners, from) / glm::distance(from, *goal);
        if (detour >= bestDetour) continue;
        for (const engine::Vec2& corner : path.corners) {
            if (glm::distance(corner, from) < kUnderfoot) continue;
            const engine::Vec2 way = glm::normalize(corner - from);
            if (glm::dot(way, along) < kWidestTurn && glm::distance(corner, from) > kStepBack) break;
            best = way;
            bestDetour = detour;
            break;
        }
    }
    return best ? glm::length(heading) * engine::Vec3(best->x, 0, best->y) : heading;
}

void Avatar::OnUpdate() {
    const engine::Vec2 stick = joystick->direction;
    isMove = stick != engine::Vec2(0);
    const engine::Vec3 start = Position();

    // The camera looks along -z, so up the screen is -z and to the right is -x.
    const engine::Vec3 heading(-stick.x, 0, -stick.y);
    if (controller->IsGrounded()) {
        // When the way straight on is shut, the avatar follows the walkable way toward where the stick points, so that
        // a player who holds it toward a place gets there without steering round every corner.
        // A way that the avatar is too wide for, as the gap between a fence and its posts, is given up until the stick
        // turns elsewhere, and it slides as it did.
        if (!isMove || glm::dot(heading, givenUp) < kSameStick) givenUp = {};
        isDetouring = isMove && givenUp == engine::Vec3(0) && (isDetouring || isHeldUp);
        const engine::Vec3 way = isDetouring ? WayOn(heading) : heading;
        // Once the way leads straight on again, the stick alone steers.
        if (isDetouring && glm::dot(way, heading) >= kStraightOn * glm::dot(heading, heading)) isDetouring = false;
        if (isMove) Self().SetRotation(engine::LookRotation(way));
        moveDirection = way * speed * speedFactor;
    }
    moveDirection.y -= gravity * engine::Time::Delta();
    // Others keep out of its way and it keeps out of theirs, so that bodies don't pass through each other.
    auto& navigation = engine::Navigation::Get();
    const engine::Vec2 standing = engine::OnFloor(Position());
    navigation.AddBystander(standing);
    controller->Move(moveDirection * engine::Time::Delta(), navigation.BodiesNear(standing, kBodiesReach));
    const float stride = speed * speedFactor * glm::length(heading) * engine::Time::Delta();
    const float gained = glm::dot(engine::OnFloor(Position() - start), engine::OnFloor(heading)) /
                         std::max(glm::length(heading), kUnderfoot);
    isHeldUp = isMove && gained < kHeldUp * stride;
    const bool isWedged = engine::FlatDistance(Position(), start) < kHeldUp * stride;
    stepsWedged = isDetouring && isWedged ? stepsWedged + 1 : 0;
    if (stepsWedged >= kWedgedSteps) {
        givenUp = heading;
        isDetouring = false;
    }

    anim->SetBool("Run", isMove);
    if (isMove != runAudio->IsPlaying()) isMove ? runAudio->Play() : runAudio->Stop();
}

}  // namespace foundation
