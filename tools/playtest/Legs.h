#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playtest/Bot.h"

/// The legs of a tutorial: from where one step leaves the player to where the next one points. A beginner walks them
/// by holding the finger toward the target, and a locked pad's panel must never open on the way.
namespace playtest {

/// The drawn face of a pad that can't be bought yet.
struct LockedPad {
    std::string name;
    engine::Vec2 centre;
    float halfSide = 0;
};

/// In whichever mode runs: the hotel's zone pads that wait for a level or for the zone before them, and the spa's
/// zones that wait for a level.
std::vector<LockedPad> LockedPads();

struct LegOptions {
    /// The walk ends this far from the target, for a caller that has more to do on the last metres.
    float stopShort = 0;
    /// Ends the walk early: the step is over.
    std::function<bool()> isOver;
};

/// Walks a leg from where the avatar stands: first by one straight hold toward the target, as a beginner does, until
/// it gets there or is held up, and then on by the walkable way. It fails as soon as the avatar is on or beside a
/// locked pad, or a locked pad's panel opens, and also when the walkable way from where the leg begins runs beside one.
void WalkLeg(Bot& bot, engine::Object& target, const LegOptions& options = {});

}  // namespace playtest
