/*
 * Turns the answers of a connection probe into an overlay and two signals. CheckIntenetConnection
 * sends the probe and OnProbed shows or hides the overlay, while NeedsConnection opens its panel
 * on `recovered` and closes it on `dismissed`. The clock's scale is set to 0 when the overlay is
 * shown and to 1 when it is hidden.
 */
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
    // Each probe keeps its own number: if probe 1 answers after probe 2 was sent, 1 no longer
    // equals `probes` and the answer is dropped.
    const int asked = ++probes;
    online::Services::Get().probe->Check({this, [this, asked](const online::Outcome& outcome) {
                                              if (asked == probes) OnProbed(outcome);
                                          }});
}

void InternetCheck::PlayOffline() {
    // Puts any answer still on its way out of date, so that a late failure cannot bring the
    // overlay back.
    ++probes;
    ShowOverlay(false);
    dismissed.Emit();
}

void InternetCheck::OnProbed(const online::Outcome& outcome) {
    // A panel may check the connection as it opens; good news must not undo what that panel has set.
    if (outcome.ok && !IsOverlayShown()) return;

    ShowOverlay(!outcome.ok);
    if (outcome.ok) {
        // Comes after ShowOverlay, which sets the scale to 1 and would otherwise overwrite what a
        // listener does to the clock.
        recovered.Emit();
    } else {
        // Must follow ShowOverlay, whose StopAllRoutines would end this routine too.
        Start(OfferRetryLater());
    }
}

void InternetCheck::ShowOverlay(bool shown) {
    StopAllRoutines();
    internetUI->SetActive(shown);
    engine::Time::SetScale(shown ? 0.0f : 1.0f);
    UIInterManager::SetIsActiveOtherUI(shown);
}

bool InternetCheck::IsOverlayShown() const { return internetUI && internetUI->ActiveSelf(); }

void InternetCheck::ShowWaiting(bool waiting) {
    loadingAnim->SetActive(waiting);
    retryButton->SetActive(!waiting);
}

engine::Routine InternetCheck::OfferRetryLater() {
    ShowWaiting(true);
    // Measured in real seconds, because the overlay holds the scale at 0 and a scaled wait would
    // not end.
    co_await engine::RealSeconds(kSecondsBeforeRetry);
    ShowWaiting(false);
}

void NeedsConnection::OnEnable() {
    InternetCheck& check = *InternetCheck::Instance();
    check.recovered.Connect(*this, [this] { panel->Open(); });
    check.dismissed.Connect(*this, [this] { panel->Close(); });
    check.CheckIntenetConnection();
}

void NeedsConnection::OnDisable() {
    if (const auto check = InternetCheck::Existing()) {
        check->recovered.Disconnect(*this);
        check->dismissed.Disconnect(*this);
    }
}

}  // namespace foundation
