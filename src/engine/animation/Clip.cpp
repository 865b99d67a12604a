/*
 * Collects a clip's posers, drivers and events, and runs the posers over a Pose in the order they
 * were added, so a later one can overwrite an earlier one. Keyed channels become posers too.
 */
#include "engine/animation/Clip.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// Times before the first key or after the last hold that key's value. Between keys 0 and 95 at 0 s
// and 0.3 s, 0.15 s gives 47.5 but 0.075 s only about 14.8, because of the easing.
Vec3 ValueAt(const std::vector<ClipKey>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &ClipKey::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const ClipKey& previous = *(next - 1);
    return glm::mix(previous.value, next->value, glm::smoothstep(previous.time, next->time, time));
}

}  // namespace

Clip& Clip::Bones(Poser poser) {
    posers.push_back(std::move(poser));
    return *this;
}

Clip& Clip::Move(std::string bone, std::vector<ClipKey> keys) {
    return Keyed(std::move(bone), &BonePose::position, std::move(keys));
}

Clip& Clip::Rotate(std::string bone, std::vector<ClipKey> keys) {
    return Keyed(std::move(bone), &BonePose::rotation, std::move(keys));
}

Clip& Clip::Scale(std::string bone, std::vector<ClipKey> keys) {
    return Keyed(std::move(bone), &BonePose::scale, std::move(keys));
}

Clip& Clip::Keyed(std::string bone, Vec3 BonePose::*channel, std::vector<ClipKey> keys) {
    // ValueAt needs at least one key and searches by halves, which only works on sorted times.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &ClipKey::time)) {
        throw std::invalid_argument("The keys of \"" + bone + "\" are missing or out of order");
    }
    return Bones([bone = std::move(bone), channel, keys = std::move(keys)](Pose& pose) {
        pose[bone].*channel = ValueAt(keys, pose.time);
    });
}

Clip& Clip::Drive(Driver driver) {
    drivers.push_back(std::move(driver));
    return *this;
}

Clip& Clip::Event(float time, std::string name) {
    if (time < 0 || time > length) throw std::invalid_argument("The event \"" + name + "\" lies outside its clip");
    // Keeps the list sorted by time, with events at the same time in the order they were added.
    events.insert(std::ranges::upper_bound(events, time, {}, &TimedEvent::time), {time, std::move(name)});
    return *this;
}

void Clip::Sample(Pose& pose) const {
    for (const Poser& poser : posers) poser(pose);
}

}  // namespace engine
