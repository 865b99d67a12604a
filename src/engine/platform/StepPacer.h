#pragma once

namespace engine {

/// Turns the real time between frames into a whole number of fixed steps.
class StepPacer {
public:
    /// Beyond this the game slows down rather than spend ever longer catching up.
    static constexpr int kMostStepsPerFrame = 6;

    /// How many steps to run now that `seconds` have passed.
    int Advance(double seconds);
    double SecondsToNextStep() const;

private:
    /// Time that has passed and is not stepped yet, in steps.
    double owed = 0;
};

}  // namespace engine
