#include "engine/platform/StepPacer.h"

#include <algorithm>
#include <cmath>

#include "engine/timing/Time.h"

namespace engine {
namespace {

/// A step may be run this much of a step early. Without it the jitter of a 60 Hz display would now and then give
/// one frame no step and the next one two.
constexpr double kSlack = 0.25;

}  // namespace

int StepPacer::Advance(double seconds) {
    owed = std::min(owed + seconds * Time::kStepsPerSecond, double{kMostStepsPerFrame});
    const double steps = owed >= 2 ? std::floor(owed) : owed >= 1 - kSlack ? 1 : 0;
    owed -= steps;
    return static_cast<int>(steps);
}

double StepPacer::SecondsToNextStep() const { return (1 - owed) / Time::kStepsPerSecond; }

}  // namespace engine
