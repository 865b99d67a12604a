/*
 * Mirrors the state of the house ads onto the card and freezes the game's clock while one is up.
 * OnLateUpdate polls the source, then opens, refreshes or dismisses the card to match, with the
 * card's active flag as the memory of the last step. The clock's scale waits in scaleToResume from
 * Open until Dismiss.
 */
#include "foundation/services/AdCard.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/Services.h"
#include "online/local/HouseAds.h"

namespace foundation {
namespace {

using engine::Time;
using online::HouseAds;

/// Null when the ads come from a source that presents them itself.
HouseAds* House() { return dynamic_cast<HouseAds*>(online::Services::Get().ads.get()); }

}  // namespace

bool AdCard::IsShowing() {
    const auto shown = Instance();
    return shown && shown->card->ActiveSelf();
}

void AdCard::OnCreateInstance() {
    closeButton->clicked.Connect(*this, [] { House()->Close(); });
}

void AdCard::OnLateUpdate() {
    HouseAds* ads = House();
    if (!ads) return;
    if (card->ActiveSelf()) ads->Advance(Time::kStep);

    if (ads->IsShowing()) {
        if (!card->ActiveSelf()) Open();
        Refresh(*ads);
    } else if (card->ActiveSelf()) {
        Dismiss();
    }
}

void AdCard::Open() {
    // With 3 posters, four ads in a row show posters 0, 1, 2 and 0. An empty list skips the loop,
    // so the remainder is never taken by zero.
    for (size_t i = 0; i < posters.size(); ++i) posters[i]->SetActive(i == adsShown % posters.size());
    ++adsShown;
    // Must be read before Refresh sets the scale to 0. If the game was already paused this holds
    // 0, and Dismiss leaves it paused.
    scaleToResume = Time::Scale();
    card->SetActive(true);
}

void AdCard::Refresh(const HouseAds& ads) {
    // Something else, such as a scene load, may have started the clock again meanwhile.
    if (Time::Scale() != 0) scaleToResume = Time::Scale();
    Time::SetScale(0);

    const float left = ads.SecondsLeft();
    progress->fillAmount = 1 - left / (ads.IsRewarded() ? HouseAds::kRewardedSeconds : HouseAds::kUnskippableSeconds);
    closeButton->Self().SetActive(ads.CanClose());
    if (ads.IsRewarded()) {
        caption->Set(fmt::format("Reward in {}", static_cast<int>(std::ceil(left))));
    } else {
        caption->Set(ads.CanClose() ? "Thanks for watching!" : "One moment...");
    }
}

void AdCard::Dismiss() {
    card->SetActive(false);
    // A scale other than 0 means that something restarted the clock since the last Refresh, and
    // that choice stands.
    if (Time::Scale() == 0) Time::SetScale(scaleToResume);
}

}  // namespace foundation
