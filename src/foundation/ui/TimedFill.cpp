/*
 * Adds up the time since the bar was shown and, once it is full, hands each further update to the
 * subclass's OnFull. One subclass acts on the first such call alone; the other marks the panel
 * above it as loaded and closes it.
 */
#include "foundation/ui/TimedFill.h"

#include <utility>

#include "engine/ui/Image.h"
#include "foundation/core/ModeDisplay.h"
#include "foundation/services/AdMobManager.h"
#include "foundation/ui/UIBase.h"

namespace foundation {

void TimedFill::OnFindReferences() { image = Self().Require<engine::Image>(); }

void TimedFill::OnUpdate() {
    // Tested before time is added, so the full bar is set on the image one update before OnFull
    // first runs.
    if (timeCount >= timeFill) return OnFull();
    timeCount += engine::Time::Delta();
    image->fillAmount = engine::Clamp01(timeCount / timeFill);
}

void ImageFill::OnFull() {
    // The flag isn't cleared when the bar is shown again, so a second filling does nothing.
    if (std::exchange(callActionWhenDone, true)) return;
    filled.Emit();
    if (const auto display = ModeDisplay::Current()) display->ShowTopBar(true);
    if (const auto ads = AdMobManager::Instance()) ads->ShowAppOpenAd();
}

void ImageLoading::OnFull() {
    const engine::Ref<UILoadingPool> panel = Self().GetInParents<UILoadingPool>();
    panel->isLoaded = true;
    panel->DeActiveUI();
}

}  // namespace foundation
