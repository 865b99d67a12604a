/*
 * Keeps the heads-up display in step with the game: balances and panels follow bus messages, while
 * the speed buttons and the item clock are worked out afresh each frame. Bus handlers are
 * registered in OnEnable and last while the component is enabled. The map button's frame follows
 * the bus too, and Prefs remembers that it has been shown.
 */
#include "pool/display/CanvasUIManager.h"

#include <fmt/format.h>

#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/timing/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pool/Keys.h"
#include "pool/display/Panels.h"
#include "pool/items/Items.h"

namespace pool {
namespace {

using engine::Time;

constexpr float kSecondsOnAFullClock = 180;
constexpr char kHasMapButton[] = "MapBtnPool";

}  // namespace

void CanvasUIManager::OnCreate() {
    speedUp->clicked.Connect(*this, [] { Time::SetScale(kFastSpeed); });
    speedDown->clicked.Connect(*this, [] { Time::SetScale(1); });
}

void CanvasUIManager::OnEnable() {
    bus::ListenWhileEnabled(keys::SetMoneyText, this, [this](const std::string& text) { collectedMoney->Set(text); });
    bus::ListenWhileEnabled(keys::SetGemText, this, [this](const std::string& text) { collectedGem->Set(text); });
    bus::ListenWhileEnabled(keys::OpenUIItemPool, this, [this](ItemDetector& pickup) { uiItem->OpenUIItem(pickup); });
    bus::ListenWhileEnabled(keys::ActiveUIUpgrade, this, [this](UpgradePoolBed& paid) { uiUpgrade->Open(paid); });
}

void CanvasUIManager::OnUpdate() {
    // An ad stops the clock without changing the player's choice.
    if (Time::Scale() == 0) return;
    // The buttons follow the actual time scale, not the last tap, so a change made elsewhere shows
    // too.
    speedUp->Self().SetActive(Time::Scale() <= 1);
    speedDown->Self().SetActive(Time::Scale() > 1);
}

void ItemTimerUI::OnLateUpdate() {
    const auto item = ItemAdsManager::Instance()->ItemInUse();
    clockUI->SetActive(static_cast<bool>(item));
    if (!item) return;
    // Fractions are dropped: 75.9 seconds left reads "01:15" and fills about 0.42 of the clock.
    const int seconds = static_cast<int>(item->TimeLeft());
    timerText->Set(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
    // An item with more than 180 seconds left keeps the clock full until it falls below that.
    clock->fillAmount = engine::Clamp01(item->TimeLeft() / kSecondsOnAFullClock);
}

void MapPool::OnCreate() {
    frame->SetActive(engine::Prefs::GetInt(kHasMapButton) != 0);
    mapBtn->clicked.Connect(*this, [] { engine::Scenes::Load("Island"); });
}

void MapPool::OnEnable() {
    bus::ListenWhileEnabled(keys::DeactiveMap, this, [this] { frame->SetActive(false); });
    // Only showing is stored, so a frame hidden by DeactiveMap is back at the next creation if the
    // 1 was written before.
    bus::ListenWhileEnabled(keys::ActiveMap, this, [this] {
        frame->SetActive(true);
        engine::Prefs::SaveInt(kHasMapButton, 1);
    });
}

}  // namespace pool
