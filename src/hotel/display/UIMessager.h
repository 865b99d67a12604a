#pragma once

#include "hotel/Forward.h"

namespace hotel {

/// Tells the player who stands on a locked zone pad what the zone needs. Its own object stays active.
class UIMessager : public Component {
public:
    struct Condition {
        Ref<engine::Text> text;
        /// One of the two shows.
        Ref<Object> met;
        Ref<Object> unmet;
    };

    /// The child that is shown and hidden.
    Ref<Object> background;
    /// The zone's number, counted from 1.
    Ref<engine::Text> nameTxt;
    /// Optional.
    Ref<engine::Image> iconImg;
    Condition previousZone;
    Condition level;

    void Show(const ZoneBuyPoint& pad);
    void Hide() { background->SetActive(false); }

private:
    void OnCreate() override { Hide(); }
};

/// Counts down the speed item in use. Its own object stays active.
class ItemTimerUIController : public Component {
public:
    /// The child that shows while an item is in use.
    Ref<Object> background;
    /// Full at three minutes.
    Ref<engine::Image> clock;
    Ref<engine::Text> timerText;

private:
    void OnUpdate() override;
};

}  // namespace hotel
