#pragma once

#include "content/art/Modelling.h"

/// The interiors that a guest room can have, in any hue.
namespace content::room {

/// One for a new room, then three for each upgrade: free, for gems, for an advertisement.
enum class Design { Plain, Cottage, Modern, Sailor, Grand, Royal, Sweetheart };
Design DesignOf(int level, int index);

/// Something that guests leave untidy, about its own place in the room.
struct Messable {
    Model tidy;
    Model messy;
};

struct Interior {
    /// Floor, wallpaper and whatever never changes, about the middle of the room.
    Model shell;
    Messable bed;
    /// Lies over the sleepers, about the bed's place.
    Model covers;
    Messable nightstand;
    Messable curtain;
};

Interior Furnish(Design design, palette::Hue hue, float side);
/// The tidy room as one model, for the design picker.
Model Preview(Design design, palette::Hue hue);
/// The dusk that fills a room while its guests sleep.
Model Night(float side);

}  // namespace content::room
