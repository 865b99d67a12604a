/*
 * Takes effects from the object pool and releases reward icons one at a time. SpawnMany stores a
 * count per currency and starts a repeating call; SpawnNext shows one icon per call and cancels
 * the repetition when the count is used up. CounterOf tells an icon where to fly.
 */
#include "foundation/effects/FXManager.h"

#include "foundation/core/ObjectPooling.h"

namespace foundation {
namespace {

constexpr float kIconInterval = 0.1f;

// Ties a currency to the name its repeating call is cancelled by and to its template; a name of
// its own lets currencies run side by side.
struct FlyIn {
    const char* call;
    engine::Template FXManager::*icon;
};

/// By Currency.
constexpr std::array<FlyIn, 3> kFlyIns{{
    {"SpawnCashFX", &FXManager::cashFx},
    {"SpawnGemFX", &FXManager::gemFx},
    {"SpawnTicketFX", &FXManager::ticketFx},
}};

}  // namespace

engine::Object& FXManager::SpawnFX(const engine::Template& effect, engine::Vec3 position, engine::Quat rotation) {
    return ObjectPooling::Instance()->GetGameObject(effect, position, rotation);
}

engine::Object& FXManager::Show(engine::Template FXManager::*effect, engine::Vec3 position, engine::Quat rotation) {
    engine::Object& instance = SpawnFX((*Instance()).*effect, position, rotation);
    // Shown only once it is in place, because components such as CurrencyFx start from their
    // position in OnEnable.
    instance.SetActive(true);
    return instance;
}

ModeDisplay::Counter FXManager::CounterOf(Currency currency) const {
    const ModeDisplay::Counter& onPage = pageCounters[static_cast<size_t>(currency)];
    // A page's counter counts only while its icon is visible, so closing the page brings back the
    // display's counter without clearing the entry.
    return onPage.icon && onPage.icon->ActiveInHierarchy() ? onPage : ModeDisplay::Current()->CounterOf(currency);
}

void FXManager::SetPageCounter(Currency currency, const ModeDisplay::Counter& counter) {
    pageCounters[static_cast<size_t>(currency)] = counter;
}

void FXManager::SpawnMany(Currency currency, int many) {
    if (!ModeDisplay::Current()) return;
    const auto index = static_cast<size_t>(currency);
    // Replaces what was left, without adding to it: asking for 5 with 3 still to come leaves 5.
    iconsLeft[index] = many;
    InvokeRepeating(kFlyIns[index].call, 0, kIconInterval, [this, currency] { SpawnNext(currency); });
}

void FXManager::SpawnNext(Currency currency) {
    const auto index = static_cast<size_t>(currency);
    // With many at 3, icons come at 0, 0.1 and 0.2 s, and the call at 0.3 s ends the repetition.
    // Zero or less ends it on the first call.
    if (iconsLeft[index] <= 0) return CancelInvoke(kFlyIns[index].call);
    --iconsLeft[index];
    Show(kFlyIns[index].icon, ModeDisplay::Current()->Center().Position());
}

}  // namespace foundation
