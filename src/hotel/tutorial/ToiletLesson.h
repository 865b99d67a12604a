#pragma once

#include "foundation/core/Singleton.h"
#include "hotel/Forward.h"

namespace hotel {

/// Teaches the player to bring paper to the first toilet, whose holders start empty until a roll has been fetched once.
/// The scene may leave it out.
class ToiletLesson : public foundation::MoskSingleton<ToiletLesson> {
public:
    /// Where paper is fetched, and where in zone 0's toilet it is needed.
    Ref<Object> receivePaper;
    Ref<Object> toilet;

    /// Holds the reminder back.
    bool pauseTutoilet = false;

    /// Whether the player has never taken a roll.
    static bool IsDue();
    /// Shows the toilet, then the paper. It is repeated for a player who idles.
    void TutToiletZone1();
    void OnRollTaken();
    void OnRollDelivered();

private:
    void OnUpdate() override;

    Routine ShowTheWay();
    void TutRepairToilet();

    bool isPending = false;
    engine::RoutineHandle showing;
    float timerTuttoilet = 0;
};

}  // namespace hotel
