/*
 * Builds each animation as a Clip: a length in seconds and a function that poses the bones for one
 * moment of it. Angles are in degrees, and a body position is an offset from the bone's rest at
 * hip height, not a height above the floor. Walk, Run and Sneak share Stride, sitting clips use
 * Seat, lying ones Recline, and two others refine Idle. Stretch adds to the body's height, so a
 * clip that assigns that height must do so before it calls Stretch. Lambdas capture parameters by
 * value, because the clip outlives the call that made it.
 */
#include "content/art/characters/Clips.h"

#include "content/art/characters/Bones.h"

namespace content::clips {
using namespace bones;
using engine::Pose;

namespace {

constexpr float kRight = 1.0f;
constexpr float kLeft = -1.0f;

// What tells one way of walking from another. `seconds` covers a step with each leg; `stride`,
// `armSwing` and `lean` are degrees, and `bounce` is a height.
struct Gait {
    float seconds;
    float stride;
    float armSwing;
    float bounce;
    float lean;
};

Clip Stride(Gait gait) {
    return Clip::Loop(gait.seconds).Bones([gait](Pose& pose) {
        const float step = pose.Wave();
        // Peaks twice a loop, once for each leg, so the body is highest when the legs are furthest
        // apart.
        const float airborne = std::abs(step);
        pose[kBody].position.y = gait.bounce * airborne;
        pose[kBody].rotation = {gait.lean, 7 * step, 3 * pose.Wave(1, 0.25f)};
        Stretch(pose, gait.bounce * (airborne - 0.5f) * 0.8f);
        pose[kHead].rotation = {-gait.lean * 0.8f + 2 * pose.Wave(2), -6 * step, 0};
        for (float side : kSides) {
            // The legs hang from the leaning body, so part of the lean is taken back here. In
            // Walk, at step 1, the right leg is at 1.8 - 36 = -34.2 and the left at 37.8, while
            // the right arm swings forward against its leg.
            PoseLeg(pose, side, gait.lean * 0.6f - side * gait.stride * step);
            PoseArm(pose, side, side * gait.armSwing * step, gait.lean + 4);
        }
    });
}

/// From 0 up to 1 and back, once a loop, resting at either end.
float NowAndThen(const Pose& pose, float offset = 0) { return glm::smoothstep(0.1f, 0.6f, pose.Wave(1, offset)); }

// The shadow is not a child of the body, so it would stay on the floor where the character stood.
void LeaveFloor(Pose& pose) { pose[kShadow].scale = Vec3(0.0f); }

void Seat(Pose& pose, Vec3 seat) {
    LeaveFloor(pose);
    // Puts the hips 0.09 above the cushion. For kSeatBehind the offset is 0.38 + 0.09 - 0.4 =
    // 0.07, which brings the hips to 0.47.
    pose[kBody].position = seat + Vec3(0, 0.09f - anatomy::kHipHeight, 0);
    for (float side : kSides) PoseLeg(pose, side, 76 + side * 9 * pose.Wave(2), 7);
}

void Recline(Pose& pose, Vec3 bed, float degrees) {
    LeaveFloor(pose);
    pose[kBody].position = bed + Vec3(0, 0.13f - anatomy::kHipHeight, 0);
    pose[kBody].rotation.x = -degrees;
    // Breathing: the chest's depth points upward on a body that lies down.
    pose[kBody].scale.z = 1 + 0.03f * pose.Wave();
    // Brings the legs level whatever the body's slope: leaning back 82 degrees leaves 8 for the
    // legs, and 62 leaves 28.
    for (float side : kSides) PoseLeg(pose, side, 90 - degrees, 5);
}

void Disco(Pose& pose) {
    const float sway = pose.Wave();
    pose[kBody].position = {0.07f * sway, 0.06f * std::abs(pose.Wave(2)), 0};
    pose[kBody].rotation = {0, 20 * sway, 9 * sway};
    pose[kHead].rotation.z = -12 * sway;
    for (float side : kSides) {
        // One arm rises as the other falls: at full sway the right one is 120 degrees out and the
        // left one 10.
        PoseArm(pose, side, 25, 65 + side * 55 * sway);
        PoseLeg(pose, side, 0, 10 - side * 9 * sway);
    }
}

void Twist(Pose& pose) {
    pose[kBody].rotation = {8, 38 * pose.Wave(2), 0};
    Stretch(pose, 0.09f * pose.Wave() - 0.05f);
    // Turns back 30 of the body's 38 degrees, so the face stays nearly to the front.
    pose[kHead].rotation = {-8, -30 * pose.Wave(2), 0};
    for (float side : kSides) {
        PoseArm(pose, side, 55 + side * 35 * pose.Wave(2), 30);
        PoseLeg(pose, side, 8, 12);
    }
}

void KickLine(Pose& pose) {
    pose[kBody].position.y = 0.1f * std::abs(pose.Wave());
    pose[kBody].rotation = {-6, 0, -10 * pose.Wave()};
    pose[kHead].rotation.z = 8 * pose.Wave();
    for (float side : kSides) {
        PoseArm(pose, side, 20, 95 + 18 * pose.Wave(2));
        // The cut at 0 lets only one leg kick at a time; the other stays down until the wave
        // changes sign.
        PoseLeg(pose, side, 75 * std::max(0.0f, side * pose.Wave()), 8);
    }
}

}  // namespace

Clip Idle() {
    return Clip::Loop(4.8f).Bones([](Pose& pose) {
        const float breath = pose.Wave(3);
        Stretch(pose, 0.018f * breath);
        // The two terms are half a loop apart and never both above 0, so the head looks 13 degrees
        // to one side, rests, then looks to the other.
        pose[kHead].rotation = {1.5f * pose.Wave(3, 0.2f), 13 * (NowAndThen(pose) - NowAndThen(pose, 0.5f)),
                                2 * pose.Wave(2)};
        for (float side : kSides) PoseArm(pose, side, 3, 3 + 3 * breath);
    });
}

Clip Walk() { return Stride({.seconds = 0.62f, .stride = 36, .armSwing = 38, .bounce = 0.045f, .lean = 3}); }
Clip Run() { return Stride({.seconds = 0.46f, .stride = 58, .armSwing = 66, .bounce = 0.1f, .lean = 12}); }

Clip Sneak() {
    // Stride's arms are switched off, since the ones posed here replace them. Only the head's y is
    // assigned below, which keeps the tilt that Stride gave it.
    return Stride({.seconds = 0.8f, .stride = 42, .armSwing = 0, .bounce = 0.07f, .lean = 20}).Bones([](Pose& pose) {
        for (float side : kSides) PoseArm(pose, side, 85 + side * 10 * pose.Wave(), 8);
        pose[kHead].rotation.y = 28 * pose.Wave();
    });
}

Clip WaitImpatiently() {
    return Idle().Bones([](Pose& pose) {
        const float checksWatch = NowAndThen(pose);
        // Blends between two poses: at 0 the arm matches the right one, hand on hip, and at 1 it
        // is 88 degrees forward and 45 across the chest.
        PoseArm(pose, kLeft, -12 + 100 * checksWatch, 26 * (1 - checksWatch), 45 * checksWatch);
        PoseArm(pose, kRight, -12, 26);
        // The foot stops tapping while the watch is read.
        PoseLeg(pose, kRight, 10 + 10 * pose.Wave(12) * (1 - checksWatch), 8);
        // Adds to the head that Idle has posed, so Idle must come first. Its own glance peaks at
        // the same moment, which makes the turn 13 - 30 = -17 degrees.
        pose[kHead].rotation += Vec3(14, -30, 0) * checksWatch;
        pose[kBody].rotation.z = 2.5f * pose.Wave(2);
    });
}

Clip Toilet() {
    return Clip::Loop(1.6f).Bones([](Pose& pose) {
        pose[kBody].rotation = {-5, 7 * pose.Wave(2), 0};
        Stretch(pose, 0.02f * pose.Wave(4));
        pose[kHead].rotation = {-6, 0, 9 * pose.Wave()};
        for (float side : kSides) {
            PoseArm(pose, side, 38, -8, 40);
            // The -5 cancels the body's backward tilt and keeps the legs upright.
            PoseLeg(pose, side, -5, 9);
        }
    });
}

Clip Clean() {
    return Clip::Loop(0.7f).Bones([](Pose& pose) {
        const float sweep = pose.Wave();
        pose[kBody].rotation = {10, 26 * sweep, 0};
        Stretch(pose, 0.03f * pose.Wave(2));
        pose[kHead].rotation = {-6, -14 * sweep, 0};
        PoseArm(pose, kRight, 66, -10, 24);
        PoseArm(pose, kLeft, 80, -10, 48);
        pose[Hand(kRight)].rotation.x = 22 + 8 * pose.Wave(2);
        // The 10 makes up for the body's lean, so the feet stand 12 degrees before and behind the
        // hips.
        for (float side : kSides) PoseLeg(pose, side, 10 - side * 12, 8);
    });
}

Clip WorkAtDesk() {
    return Idle().Bones([](Pose& pose) {
        // Falls to 0 during one of Idle's two glances: the hands pause while the head looks up and
        // aside.
        const float typing = 1 - NowAndThen(pose);
        pose[kHead].rotation.x += 7 * typing;
        for (float side : kSides) PoseArm(pose, side, 78 + side * 13 * typing * pose.Wave(16), -6, 12);
    });
}

Clip Wave() {
    return Clip::Loop(1.2f).Bones([](Pose& pose) {
        pose[kBody].rotation.z = 4 + 2 * pose.Wave(2);
        pose[kHead].rotation.z = 7 + 3 * pose.Wave();
        Stretch(pose, 0.02f * pose.Wave(2));
        PoseArm(pose, kRight, -35, 88 + 26 * pose.Wave(2));
        PoseArm(pose, kLeft, 0, 8);
    });
}

Clip Cheer() {
    return Clip::Loop(0.62f).Bones([](Pose& pose) {
        // Above 0 for more than half the loop, since it starts once the wave passes -1/3; for the
        // rest the feet stay down while Stretch squashes the body for the next jump.
        const float jump = std::max(0.0f, pose.Wave() * 0.75f + 0.25f);
        pose[kBody].position.y = 0.26f * jump;
        Stretch(pose, 0.07f * pose.Wave());
        pose[kHead].rotation.x = -8 * jump;
        for (float side : kSides) {
            PoseArm(pose, side, -15, 75 + 40 * jump);
            PoseLeg(pose, side, -12 * jump, 20 * jump);
        }
    });
}

Clip Dance(int style) {
    constexpr std::array kDances{Disco, Twist, KickLine};
    // The sign is dropped before wrapping: 5 gives 5 % 3 = 2, KickLine, and -1 gives Twist.
    return Clip::Loop(1.0f).Bones(kDances[static_cast<std::size_t>(std::abs(style)) % kDances.size()]);
}

Clip Ride(bool moving, float deckHeight) {
    // Standing still keeps a quarter of the lean, sway and arm spread: the arms are held about 13
    // degrees out instead of 52.
    const float pace = moving ? 1.0f : 0.25f;
    return Clip::Loop(1.3f).Bones([=](Pose& pose) {
        pose[kBody].position.y = deckHeight;
        pose[kBody].rotation = {10 * pace, 0, 5 * pace * pose.Wave()};
        Stretch(pose, 0.02f * pose.Wave(2) - 0.04f * pace);
        pose[kHead].rotation = {-10 * pace, 0, -4 * pace * pose.Wave()};
        for (float side : kSides) {
            PoseArm(pose, side, -15 * pace, (52 + side * 14 * pose.Wave()) * pace);
            // Taking the lean back leaves one foot 18 degrees ahead and the other as far behind.
            PoseLeg(pose, side, 10 * pace - side * 18);
        }
    });
}

Clip Sit(Vec3 seat) {
    return Clip::Loop(3.2f).Bones([seat](Pose& pose) {
        Seat(pose, seat);
        pose[kHead].rotation = {0, 14 * pose.Wave(), 4 * pose.Wave(2)};
        for (float side : kSides) PoseArm(pose, side, 28, 10);
    });
}

Clip Eat(Vec3 seat) {
    return Clip::Loop(1.4f).Bones([seat](Pose& pose) {
        Seat(pose, seat);
        pose[kBody].rotation.x = 5;
        pose[kHead].rotation.x = 6 + 5 * pose.Wave(4);
        for (float side : kSides) {
            // The hands take turns: while one rises to 118 degrees, the other waits at 82.
            const float bite = std::max(0.0f, side * pose.Wave());
            PoseArm(pose, side, 82 + 36 * bite, -6, 10 + 26 * bite);
        }
    });
}

Clip Drink(Vec3 seat) {
    return Clip::Loop(2.4f).Bones([seat](Pose& pose) {
        const float sip = NowAndThen(pose);
        Seat(pose, seat);
        pose[kBody].rotation.x = -7 * sip;
        pose[kHead].rotation.x = -10 * sip;
        PoseArm(pose, kRight, 75 + 42 * sip, -6, 8 + 26 * sip);
        // Undoes the arm's 75 degrees, so what the hand holds is about upright between sips and
        // tips toward the face as the arm rises further.
        pose[Hand(kRight)].rotation.x = 75;
        PoseArm(pose, kLeft, 60);
    });
}

Clip Sleep(Vec3 bed) {
    return Clip::Loop(2.6f).Bones([bed](Pose& pose) {
        Recline(pose, bed, 82);
        // Chin down: on the pillow the usual tilt would show the camera only the throat.
        pose[kHead].rotation = {30 + 2 * pose.Wave(), 0, 7};
        for (float side : kSides) PoseArm(pose, side, 8, 4);
    });
}

Clip JumpIntoBed(Vec3 bed) {
    return Clip::Once(0.4f).Bones([bed](Pose& pose) {
        Recline(pose, bed, 82);
        // Upright until well over the mattress, so that the body is never seen lying on air.
        const float travelled = glm::smoothstep(0.0f, 0.75f, pose.phase);
        // Runs from 0 to 1 and back to 0, so the hop adds nothing to the height at the start or
        // the end.
        const float arc = std::sin(engine::kPi * pose.phase);
        // Scales the place that Recline has just set. Halfway, with kBedBehind, about 0.74 of the
        // way is done: the body is 1.0 back and 0.17 + 0.75 = 0.92 up.
        pose[kBody].position = pose[kBody].position * travelled + engine::kUp * 0.75f * arc;
        // No tilt until halfway, 41 degrees at three quarters and 82 at the end, the slope at
        // which Sleep lies.
        pose[kBody].rotation *= glm::smoothstep(0.5f, 1.0f, pose.phase);
        for (float side : kSides) PoseArm(pose, side, 0, 110 * arc);
    });
}

Clip Lie(Vec3 bed) {
    return Clip::Loop(3.0f).Bones([bed](Pose& pose) {
        Recline(pose, bed, 62);
        pose[kHead].rotation = {18, 8 * pose.Wave(), 0};
        for (float side : kSides) PoseArm(pose, side, 10, 108);
        // Replaces the right leg that Recline laid level, raising its knee side and letting it
        // sway.
        PoseLeg(pose, kRight, 44 + 7 * pose.Wave(3), -12);
    });
}

Clip Swim(float waterLevel) {
    return Clip::Loop(1.1f).Bones([waterLevel](Pose& pose) {
        LeaveFloor(pose);
        // Puts the hips at the water's surface, and a little back because the forward pitch
        // carries the head out ahead of them.
        pose[kBody].position = {0, waterLevel - anatomy::kHipHeight + 0.02f * pose.Wave(2), -0.3f};
        pose[kBody].rotation = {68, 0, 6 * pose.Wave()};
        // Takes back 62 of the body's 68 degrees, so the face looks ahead and not down.
        pose[kHead].rotation = {-62, 12 * pose.Wave(), 0};
        for (float side : kSides) {
            // Strokes that go to and fro, since a full circle would unwind when it fades into another clip.
            PoseArm(pose, side, 20, 70 + side * 55 * pose.Wave());
            // With the body's 68 degrees, -22 trails the legs level behind; the kicks go 22 either
            // way, in turn.
            PoseLeg(pose, side, -22 + side * 22 * pose.Wave(3));
        }
    });
}

Clip TreadWater(float waterLevel) {
    return Clip::Loop(1.8f).Bones([waterLevel](Pose& pose) {
        LeaveFloor(pose);
        // The hips hang 0.18 below the surface, as they rest at 0.4, and bob by 0.035.
        pose[kBody].position.y = waterLevel - 0.58f + 0.035f * pose.Wave();
        pose[kHead].rotation.z = 5 * pose.Wave();
        for (float side : kSides) PoseArm(pose, side, 0, 62, 20 + 30 * pose.Wave(2));
    });
}

Clip Carry() {
    return Clip::Loop(1).Bones([](Pose& pose) {
        // Nothing here depends on time, so the loop's length has no effect.
        for (float side : kSides) PoseArm(pose, side, 80, -10);
    });
}

Clip CarryTwo() {
    return Clip::Loop(1).Bones([](Pose& pose) {
        for (float side : kSides) PoseArm(pose, side, 85, 22);
    });
}

Clip HoldUpright() {
    return Clip::Loop(1).Bones([](Pose& pose) {
        const float forward = 70 + 4 * pose.Wave();
        PoseArm(pose, kRight, forward, 28);
        // Follows the arm's own angle, so the prop keeps its slope while the arm sways.
        pose[Hand(kRight)].rotation = {forward - 8, -25, -12};
    });
}

}  // namespace content::clips
