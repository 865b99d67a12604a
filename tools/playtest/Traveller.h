#pragma once

#include <map>
#include <string>

#include "playtest/Worker.h"

namespace playtest {

/// Fails unless the figure named "Player" wears that skin.
void ExpectWorn(Bot& bot, int idSkin);

/// A player on the road. It notes what it owns at every step, and at each arrival checks that nothing was lost, that
/// the clock runs at its usual pace and that only the new scene's music plays.
class Traveller : public Worker {
public:
    explicit Traveller(Bot& bot);
    ~Traveller();

    /// Lets `leave` set off, waits for the scene, checks it, and waits until it can be played.
    void Travel(std::string_view scene, const std::function<void()>& leave);
    /// The same by tapping a button.
    void Travel(std::string_view scene, std::string_view button);
    /// Opens the settings, throws the music and sound switches, and closes them.
    void ThrowSwitches();

    /// For coins won where no mode runs.
    void ExpectMoreCoins(int coins);

private:
    /// Texts by what they describe: "gems", "the cash of Pool".
    using Belongings = std::map<std::string, std::string>;

    void TakeStock();
    void CheckArrival(std::string_view scene, const Belongings& before);
    void CheckSounds() const;

    Belongings belongings;
    bool isMuted = false;
};

}  // namespace playtest
