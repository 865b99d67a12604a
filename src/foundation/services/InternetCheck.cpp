#include "foundation/services/InternetCheck.h"

#include "foundation/services/UIInterManager.h"
#include "foundation/ui/UICtrl.h"
#include "online/Services.h"

namespace foundation {
namespace {

constexpr float kSecondsBeforeRetry = 3;

}  // namespace

void InternetCheck::CheckIntenetConnection() {
    // A server that hangs takes seconds to fail, and the press must not look lost meanwhile.
    if (IsOverlayShown()) ShowWaiting(true);
    online::Services::Get().probe->Check({this, &InternetCheck::OnProbed});
}

void InternetCheck::OnProbed(const online::Outcome& outcome) {
    // A panel may check the connection as it opens; good news must not undo what that panel has set.
    if (outcome.ok && !IsOverlayShown()) return;

    StopAllRoutines();
    internetUI->SetActive(!outcome.ok);
    engine::Time::SetScale(outcome.ok ? 1.0f : 0.0f);
    UIInterManager::SetIsActiveOtherUI(!outcome.ok);
    if (outcome.ok) {
        recovered.Emit();
    } else {
        Start(OfferRetryLater());
    }
}

bool InternetCheck::IsOverlayShown() const { return internetUI && internetUI->ActiveSelf(); }

void InternetCheck::ShowWaiting(bool waiting) {
    loadingAnim->SetActive(waiting);
    retryButton->SetActive(!waiting);
}

engine::Routine InternetCheck::OfferRetryLater() {
    ShowWaiting(true);
    co_await engine::RealSeconds(kSecondsBeforeRetry);
    ShowWaiting(false);
}

void NeedsConnection::OnEnable() {
    InternetCheck& check = *InternetCheck::Instance();
    check.recovered.Connect(*this, [this] { panel->Open(); });
    check.CheckIntenetConnection();
}

void NeedsConnection::OnDisable() {
    if (const auto check = InternetCheck::Existing()) check->recovered.Disconnect(*this);
}

}  // namespace foundation
