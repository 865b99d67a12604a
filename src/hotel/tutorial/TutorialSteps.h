#pragma once

#include "foundation/core/Singleton.h"
#include "hotel/Forward.h"

namespace hotel {

/// The saved list of tutorial steps, each with a dialogue, and the hint for a beginner who has run out of cash.
/// The hint works with the list switched off too. The scene may leave it out.
class TutorialSteps : public foundation::MoskSingleton<TutorialSteps> {
public:
    /// The ids of the steps in the user record.
    enum Step {
        kWelcome,
        kClean,
        kGoToReceptionDesk,
        kGoToBuyPoint,
        kGoToBuyPointRoom3,
        kGoToMoneyCollector,
        kGoToBuyPointRoom3Part2,
    };

    /// Whether the list runs.
    bool isTuTorial = true;
    /// Each step's target; those of steps 3, 4 and 6 carry a buy pad. The hint needs only the first: the desk's place.
    Refs<Object> toutorialObject;
    /// The room of step 1.
    Ref<RoomCtrl> roomCtrl;

    /// Starts the first step that is not done.
    void Toutorial();

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    Ref<Object> Target(int step) const;
    Routine DoingTutorial(int step);
    void TutorialGotoReceptionDesk();
    void TutorialGotoBuyPoint();
    void TutorialGotoBuyPointRoom3();
    void TutorialGotomoneyCollector();
    void TutorialGotoRoom3Part2();
    Routine AwaitLastPad();

    void OnCheckIn();
    void OnPileCollected();
    void OnOutOfCash();
    Routine TutCollectMoney();

    /// The step that waits for something to happen in the hotel.
    Step waiting = kWelcome;
    engine::RoutineHandle cashHint;
};

}  // namespace hotel
