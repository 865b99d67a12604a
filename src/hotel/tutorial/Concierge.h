#pragma once

#include <string_view>

#include "hotel/Forward.h"

namespace hotel {

/// Puts the tour and the paper lesson into words, and between them tells a beginner who stands idle what is worth
/// doing. It only watches the hotel, so it is right after a restart too. Its object stays active.
class Concierge : public Component {
public:
    /// The child that shows while there is something to say.
    Ref<Object> speech;
    Ref<engine::Text> text;
    /// It is silent while any of these shows.
    Refs<Object> givesWayTo;

private:
    void OnFindReferences() override;
    void OnUpdate() override;

    /// Each is empty when it has nothing to say.
    std::string_view Advice() const;
    std::string_view PaperAdvice() const;
    std::string_view TourAdvice() const;
    std::string_view IdleAdvice() const;

    Ref<ReceiveToiletPaper> rolls;
    float idleSeconds = 0;
    /// Since the advice last changed.
    float adviceSeconds = 0;
};

}  // namespace hotel
