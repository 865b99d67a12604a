#pragma once

#include "foundation/ui/BasePopup.h"
#include "meta/Reward.h"

namespace meta {

/// Hands out its contents for the taking. The gem offer and the coin offer are no more than this.
class OfferPopup : public foundation::BasePopup {
public:
    Reward contents;

    void Take();
};

/// Opens by itself when a hotel above level 1 starts: on the first run, and from the day after it.
class UIDailyOfferManager : public OfferPopup {
    void OnFirstFrame() override;
    engine::Routine ShowWhenClear();
};

}  // namespace meta
