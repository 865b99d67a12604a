#pragma once

#include <array>

#include "engine/scene/Template.h"
#include "foundation/core/ModeDisplay.h"
#include "foundation/core/Singleton.h"

namespace foundation {

/// Holds the scene's effect templates, and sends rewards flying into the display's counters.
class FXManager : public Singleton<FXManager> {
public:
    engine::Template heartFX;
    engine::Template sleepFX;
    engine::Template cleanFX;
    engine::Template starFX;
    /// Follows a worker who is being upgraded.
    engine::Template characterFX;
    /// The burst above something that was just unlocked or upgraded.
    engine::Template updateFX;
    engine::Template waterFx;
    engine::Template paperWorkPool;

    engine::Template cashFx;
    engine::Template gemFx;
    engine::Template ticketFx;
    engine::Template starExp;

    engine::Template destinationArrow;
    engine::Template directionArrow;

    /// An instance from the scene's pool, in place but still inactive, so that the caller can prepare it.
    static engine::Object& SpawnFX(const engine::Template& effect, engine::Vec3 position, engine::Quat rotation = {});
    /// Spawns and shows in one go: `FXManager::Show(&FXManager::updateFX, position)`.
    static engine::Object& Show(engine::Template FXManager::*effect, engine::Vec3 position, engine::Quat rotation = {});

    /// One icon every 0.1 s. Nothing happens in a mode without a ModeDisplay.
    void SpawnManyCash(int many) { SpawnMany(Currency::Cash, many); }
    void SpawnManyGem(int many) { SpawnMany(Currency::Gem, many); }
    void SpawnManyTicket(int many) { SpawnMany(Currency::Ticket, many); }

    /// Where a flying reward ends: at the display's counter, unless a page that covers the display shows its own.
    ModeDisplay::Counter CounterOf(Currency currency) const;
    void SetPageCounter(Currency currency, const ModeDisplay::Counter& counter);

private:
    void SpawnMany(Currency currency, int many);
    void SpawnNext(Currency currency);

    std::array<int, 3> iconsLeft{};
    std::array<ModeDisplay::Counter, 3> pageCounters;
};

}  // namespace foundation
