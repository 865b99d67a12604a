/*
 * Feeds two small displays: a message about what a locked zone still needs, and a countdown for
 * the speed item. The message is filled once when shown, while the countdown reads the remaining
 * time afresh in each update. Both switch a child on and off, not themselves.
 */
#include "hotel/display/UIMessager.h"

#include <fmt/core.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hotel/lobby/ItemsManager.h"
#include "hotel/pads/ZonePads.h"
#include "hotel/rooms/ZoneCtrl.h"
#include "hotel/tables/ZoneProfile.h"

namespace hotel {
namespace {

constexpr float kFullClockSeconds = 180.0f;

void Fill(const UIMessager::Condition& condition, const std::string& text, bool isMet) {
    condition.text->Set(text);
    condition.met->SetActive(isMet);
    condition.unmet->SetActive(!isMet);
}

}  // namespace

void UIMessager::Show(const ZoneBuyPoint& pad) {
    const ZoneCtrl& zone = *pad.zoneCtrl;
    // The player counts zones from 1.
    nameTxt->Set(zone.id + 1);
    // Zone ids count from 0, so the id of this zone is also the player's number for the one
    // before: id 2 is titled 3 and asks for "Open Zone 2".
    Fill(previousZone, fmt::format("Open Zone {}", zone.id), pad.IsPreviousZoneOpen());
    Fill(level, fmt::format("Require Level {}", zone.Profile().starToOpenZone), pad.IsLevelReached());
    if (iconImg && pad.icon) iconImg->sprite = pad.icon;
    background->SetActive(true);
}

void ItemTimerUIController::OnUpdate() {
    const auto items = ItemsManager::Instance();
    background->SetActive(items && items->IsItemInUse());
    // Also guards the lines below: the background is active only if `items` exists.
    if (!background->ActiveSelf()) return;

    // Fractions are cut off, so 125.9 seconds reads "02:05" and the last second reads "00:00".
    const int seconds = static_cast<int>(items->TimeLeft());
    timerText->Set(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    // With 90 seconds left the clock is half full; above 180 it stays full.
    clock->fillAmount = engine::Clamp01(items->TimeLeft() / kFullClockSeconds);
}

}  // namespace hotel
