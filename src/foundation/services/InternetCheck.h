#pragma once

#include "foundation/core/Singleton.h"

namespace online {
struct Outcome;
}

namespace foundation {

/// Probes the connection, and while there is none stops the game behind an overlay that offers to try again.
class InternetCheck : public Singleton<InternetCheck> {
public:
    engine::Ref<engine::Object> internetUI;
    engine::Ref<engine::Object> loadingAnim;
    engine::Ref<engine::Object> retryButton;

    void CheckIntenetConnection();

private:
    void OnProbed(const online::Outcome& outcome);
    engine::Routine OfferRetryLater();
};

}  // namespace foundation
