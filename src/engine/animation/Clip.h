#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Pose.h"

namespace engine {

class Object;

/// A value that a keyed clip passes through, easing in and out of it.
struct ClipKey {
    float time = 0;
    Vec3 value{0};
};

/// A stretch of animation: how bones move, what else changes, and the events on the way.
///
///     Clip::Loop(0.6f).Bones([](Pose& pose) { pose["LeftLeg"].rotation.x = 35 * pose.Wave(); });
///     Clip::Once(0.3f).Rotate("Leaf", {{0, {0, 0, 0}}, {0.3f, {0, 95, 0}}});
///     Clip::Once(2).Drive([](Object& ring, float phase) { ... }).EventAtEnd("CleanDone");
class Clip {
public:
    using Poser = std::function<void(Pose&)>;
    using Driver = std::function<void(Object& animated, float phase)>;

    /// Plays once and holds its last frame.
    static Clip Once(float seconds) { return {seconds, false}; }
    static Clip Loop(float seconds) { return {seconds, true}; }
    /// Leaves everything at rest.
    static Clip Rest() { return Once(0); }

    /// Poses bones. It runs only when the pose is needed, so it must depend on nothing but the Pose that it is given.
    Clip& Bones(Poser poser);
    /// Keyed offsets from a bone's rest, in order of time.
    Clip& Move(std::string bone, std::vector<ClipKey> keys);
    Clip& Rotate(std::string bone, std::vector<ClipKey> keys);
    Clip& Scale(std::string bone, std::vector<ClipKey> keys);

    /// Sets anything else (a fill, a colour, a child's visibility) on every step that the clip advances, drawn or not.
    Clip& Drive(Driver driver);

    /// Tells the animator's listeners when playback passes `time`, once on each pass.
    Clip& Event(float time, std::string name);
    Clip& EventAtEnd(std::string name) { return Event(length, std::move(name)); }

    float Length() const { return length; }
    /// Runs the clip's posers, so that one clip can build on another.
    void Sample(Pose& pose) const;

private:
    friend class Animator;

    struct TimedEvent {
        float time;
        std::string name;
    };

    Clip(float length, bool loops) : length(length), loops(loops) {}
    Clip& Keyed(std::string bone, Vec3 BonePose::*channel, std::vector<ClipKey> keys);

    float length;
    bool loops;
    std::vector<Poser> posers;
    std::vector<Driver> drivers;
    std::vector<TimedEvent> events;
};

}  // namespace engine
