#include "foundation/services/InternetCheck.h"

#include "foundation/core/GameSettings.h"
#include "foundation/services/UIInterManager.h"
#include "online/Services.h"

namespace foundation {
namespace {

constexpr float kSecondsBeforeRetry = 3;

}  // namespace

void InternetCheck::CheckIntenetConnection() {
    online::Services::Get().probe->Check(settings::ProbeAddress(), {this, &InternetCheck::OnProbed});
}

void InternetCheck::OnProbed(const online::Outcome& outcome) {
    // A panel may check the connection as it opens; good news must not undo what that panel has set.
    if (outcome.ok && !(internetUI && internetUI->ActiveSelf())) return;

    StopAllRoutines();
    internetUI->SetActive(!outcome.ok);
    engine::Time::SetScale(outcome.ok ? 1.0f : 0.0f);
    UIInterManager::SetIsActiveOtherUI(!outcome.ok);
    if (!outcome.ok) Start(OfferRetryLater());
}

engine::Routine InternetCheck::OfferRetryLater() {
    loadingAnim->SetActive(true);
    retryButton->SetActive(false);
    co_await engine::RealSeconds(kSecondsBeforeRetry);
    loadingAnim->SetActive(false);
    retryButton->SetActive(true);
}

}  // namespace foundation
