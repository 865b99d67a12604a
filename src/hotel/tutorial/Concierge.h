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

    /// What the words that show speak of, beside the markers; empty when they speak of nothing in particular.
    Ref<Object> Subject() const { return subject; }

private:
    /// Words, and the thing they speak of when it has no marker.
    struct Line {
        std::string_view words;
        Ref<Object> about;
    };

    void OnFindReferences() override;
    void OnUpdate() override;

    /// Each is empty when it has nothing to say.
    Line Advice() const;
    Line PaperAdvice() const;
    Line TourAdvice() const;
    Line IdleAdvice() const;

    Ref<ReceiveToiletPaper> rolls;
    Ref<Object> subject;
    float idleSeconds = 0;
    /// Since the advice last changed.
    float adviceSeconds = 0;
};

}  // namespace hotel
