#pragma once

#include <string>

#include "hotel/Forward.h"

namespace engine {
class Image;
}

namespace hotel {

class UICompleteTut;

/// The practice round of the tutorial scene. It sends the player from one place to the next, each with a dialogue, a
/// hand and a marker, and then opens the closing panel. It touches nothing of the player's own hotel.
class HowToPlay : public Component {
public:
    struct Lesson {
        /// The names of its panel under the TutorialUICtrl and of its hand under the ListHandTut1.
        std::string dialogue;
        std::string hand;
        /// Where to stand, and what fills meanwhile. It shows only during the lesson.
        Ref<Object> place;
        Ref<engine::Image> progress;
        /// What standing there takes away, and what it brings. The latter are hidden at first.
        Refs<Object> before;
        Refs<Object> after;
    };

    std::vector<Lesson> lessons;
    Ref<UICompleteTut> completePanel;

private:
    void OnCreate() override;
    void OnFirstFrame() override { Start(Teach()); }

    Routine Teach();
};

}  // namespace hotel
