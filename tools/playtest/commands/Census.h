#pragma once

#include <string>
#include <vector>

#include "playtest/Bot.h"

namespace playtest {

/// Counts the scene's objects and the program's memory while the monkey plays, and fails on either growing.
///
/// Guests arrive in rushes and fill a freshly entered scene for a minute or two, and a kill or a trip builds it anew,
/// so the total at a random moment says more of when the scene was entered than of a leak. Growth is looked for where
/// the rushes are not: in the objects that outlive scenes, which no guest is part of; in the scene as built, just as
/// it is entered, which must stay what it was the first time; in a long stay once the scene has filled, which must
/// level off; and in the memory, which a kill doesn't give back.
class Census {
public:
    explicit Census(std::string scene) : scene(std::move(scene)) {}

    /// After every step.
    void Look(double seconds);
    void Judge(Bot& bot) const;

private:
    /// From entering the scene to leaving it, or to the program's end.
    struct Stay {
        double start = 0;
        int built = 0;
        std::vector<int> objects;
    };

    std::string scene;
    bool isHere = false;
    double nextCount = 0;
    std::vector<Stay> stays;
    /// The objects that outlive scenes, counted with the others.
    std::vector<int> kept;
    std::vector<long> memory;
};

}  // namespace playtest
