#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playtest/Bot.h"

namespace saves {

/// A change that a player makes, and the part of the save that it touches.
struct Change {
    const char* name;
    /// The scene in which the change is made, and in which the game is started again to look at the save.
    const char* scene;
    /// Plays from the launch to the moment before the change. The disk operations it makes are not walked.
    std::function<void(playtest::Bot&)> reach;
    /// Makes the change by pointer, and plays on until all of it has been written.
    std::function<void(playtest::Bot&)> make;
    /// The part of the save that the change touches, as the game shows it just after a launch.
    std::function<std::string(playtest::Bot&)> describe;
    /// Optional: checks what the save shows before and after the whole change, where that is known.
    std::function<void(const std::string& before, const std::string& after)> checkWhole;
    /// Optional, for a change made of several that are each whole: what the save may show when only the first ones
    /// are on the disk.
    std::function<std::vector<std::string>(const std::string& before, const std::string& after)> wholeBetween;
};

/// Counts the disk operations that the change makes, then makes it again from the `prepared` save once for each of
/// them, ending the game with no warning just before that operation, and starts the game again on what is left: the
/// save must show the change whole or not at all, every time, with nothing set aside as unreadable.
void WalkEveryCrashPoint(const std::string& prepared, unsigned seed, const Change& change);

}  // namespace saves
