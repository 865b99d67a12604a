/*
 * Builds the tweens that move, turn and scale objects, and the plain ones for values and waiting.
 * Each gives Tween a begin function that captures its arguments by value, reads the starting state
 * when Advance calls it, and returns the function that shows a progress. Simple properties share
 * Property with a getter and a setter, while Path, Jump and Spin compute their own way.
 */
#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/timing/Tween.h"

namespace engine::tween {
namespace {

// The end is returned as it is, so that rounding in Lerp can't leave the object slightly off it.
Vec3 Mix(Vec3 from, Vec3 to, float progress) { return progress == 1 ? to : Lerp(from, to, progress); }
// glm::slerp takes the shorter way round, so a whole turn between the two can't be seen here; Spin
// exists for that.
Quat Mix(Quat from, Quat to, float progress) { return glm::slerp(from, to, progress); }

template <class T>
Tween Property(Ref<Object> object, T (Object::*get)() const, void (Object::*set)(T), T to, float seconds) {
    // The outer function runs at the tween's turn. Reading `from` out here would fix it when the
    // tween is built, before earlier parts of a sequence have moved the object.
    return {*object, seconds, [=]() -> Tween::Apply {
                return [=, from = ((*object).*get)()](float progress) { ((*object).*set)(Mix(from, to, progress)); };
            }};
}

/// A Catmull-Rom curve through `points`, cut into short straight pieces.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points) {
    // Each gap between two points gives 8 pieces and the last point closes the curve, so 3 points
    // make 17. There must be at least one point; Path makes sure by inserting the object's
    // position.
    constexpr int kPieces = 8;
    const int last = static_cast<int>(points.size()) - 1;
    std::vector<Vec3> curve;
    for (int i = 0; i < last; ++i) {
        // The curve runs from b to c; a and d only bend it. At either end the missing neighbour is
        // replaced by the end point itself.
        const Vec3 a = points[std::max(i - 1, 0)], b = points[i], c = points[i + 1], d = points[std::min(i + 2, last)];
        for (int piece = 0; piece < kPieces; ++piece) {
            const float t = static_cast<float>(piece) / kPieces;
            curve.push_back(b +
                            0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    curve.push_back(points.back());
    return curve;
}

// With pieces 3 and 4 long, a distance of 5 lands 2 into the second. A distance below 0 gives the
// first point, one past the end the last.
Vec3 Along(const std::vector<Vec3>& curve, float distance) {
    for (size_t i = 1; i < curve.size(); ++i) {
        const float length = Distance(curve[i - 1], curve[i]);
        if (distance < length) return MoveTowards(curve[i - 1], curve[i], std::max(distance, 0.0f));
        distance -= length;
    }
    return curve.back();
}

}  // namespace

Tween Move(Ref<Object> object, Vec3 to, float seconds) {
    return Property(object, &Object::Position, &Object::SetPosition, to, seconds);
}

Tween LocalMove(Ref<Object> object, Vec3 to, float seconds) {
    return Property(object, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds);
}

Tween Path(Ref<Object> object, std::vector<Vec3> points, float seconds) {
    return {*object, seconds, [object, points = std::move(points)]() mutable -> Tween::Apply {
                // Changes the captured points, hence `mutable`. It relies on begin being called
                // once per tween.
                points.insert(points.begin(), object->Position());
                const std::vector<Vec3> curve = Smoothed(points);
                float length = 0;
                for (size_t i = 1; i < curve.size(); ++i) length += Distance(curve[i - 1], curve[i]);
                return [=](float progress) { object->SetPosition(Along(curve, progress * length)); };
            }};
}

Tween Jump(Ref<Object> object, Vec3 to, float height, float seconds) {
    return {*object, seconds, [=]() -> Tween::Apply {
                return [=, from = object->Position()](float progress) {
                    // The arc is 0 at both ends and `height` at half way: for a height of 2,
                    // progress 0.25 gives 4 * 2 * 0.25 * 0.75 = 1.5.
                    object->SetPosition(Mix(from, to, progress) + kUp * (4 * height * progress * (1 - progress)));
                };
            }};
}

Tween Scale(Ref<Object> object, Vec3 to, float seconds) {
    return Property<Vec3>(object, &Object::LocalScale, &Object::SetLocalScale, to, seconds);
}

Tween Scale(Ref<Object> object, float to, float seconds) { return Scale(object, Vec3(to), seconds); }

Tween Rotate(Ref<Object> object, Vec3 toDegrees, float seconds) {
    return Property(object, &Object::Rotation, &Object::SetRotation, Euler(toDegrees), seconds);
}

Tween LocalRotate(Ref<Object> object, Vec3 toDegrees, float seconds) {
    return Property(object, &Object::LocalRotation, &Object::SetLocalRotation, Euler(toDegrees), seconds);
}

Tween Spin(Ref<Object> object, Vec3 byDegrees, float seconds) {
    return {*object, seconds, [=]() -> Tween::Apply {
                return [=, from = object->LocalRotation()](float progress) {
                    // The angles are scaled before they become a rotation, so 720 degrees really
                    // turns twice. Multiplying on the right turns about the object's own axes.
                    object->SetLocalRotation(from * Euler(byDegrees * progress));
                };
            }};
}

Tween Value(float from, float to, float seconds, std::function<void(float)> set) {
    // Without a target, tween::Kill can't find it and only its owner's end or its handle stops it
    // early.
    return {nullptr, seconds, [=]() -> Tween::Apply {
                return [=](float progress) { set(progress == 1 ? to : Lerp(from, to, progress)); };
            }};
}

Tween Wait(float seconds) {
    return {nullptr, seconds, [] { return Tween::Apply([](float) {}); }};
}

}  // namespace engine::tween
