#pragma once

#include "pool/pads/Lockable.h"
#include "pool/tables/PoolTables.h"

namespace pool {

/// Keeps one of the spa's unlock pads in the preferences. Its object is hidden, and the pad with it, until an earlier
/// pad's tour has shown it; so it holds nothing but the pad.
class PadOwner : public Lockable {
public:
    void Restore() override;
    void SaveData() const override;

protected:
    /// The keys are `prefix`, a word and `id`. A price of 0 is for a pad that has an AdPad beside it.
    PadOwner(std::string prefix, std::string id, int price)
        : prefix(std::move(prefix)), id(std::move(id)), price(price) {}
    PadOwner(std::string prefix, int id, int price) : PadOwner(std::move(prefix), std::to_string(id), price) {}

    std::string Key(const char* word) const { return prefix + word + id; }

    bool isAlwaysShown = false;

private:
    const std::string prefix;
    const std::string id;
    const int price;
};

/// The first receptionist: the root of the chain of pads, on show from the start.
struct BuyPointReceptionPool : PadOwner {
    BuyPointReceptionPool() : PadOwner("ReceptionPool", "", PriceOf(PoolPrices::Load().reception, 0)) {
        isAlwaysShown = true;
    }
};

/// The pool and the mud garden, whose `opened` their managers wait for. They are on show, closed, in a new game, and
/// the tutorial opens them for the player. A game whose tutorial was over before they were sold has them open.
struct BuyPointArea : PadOwner {
    BuyPointArea(std::string prefix, int row)
        : PadOwner(std::move(prefix), "", PriceOf(PoolPrices::Load().areas, row)) {
        isAlwaysShown = true;
    }
    void Restore() override;
};

/// The second receptionist, on show from the start. Give it no next pads.
struct ReceptionUnlock : PadOwner {
    ReceptionUnlock() : PadOwner("Reception", "", PriceOf(PoolPrices::Load().reception, 1)) { isAlwaysShown = true; }
};

struct BuyPointRCC : PadOwner {
    explicit BuyPointRCC(int id) : PadOwner("RCC", id, PriceOf(PoolPrices::Load().changingRooms, id)) {}
};

struct BuyPointPoolBed : PadOwner {
    explicit BuyPointPoolBed(int id) : PadOwner("PoolBed", id, PriceOf(PoolPrices::Load().seaSeats, id)) {}
};

struct BuyPointMudBath : PadOwner {
    explicit BuyPointMudBath(int id) : PadOwner("MudBath", id, PriceOf(PoolPrices::Load().mudBaths, id)) {}
};

struct BuyPointSaunaRoom : PadOwner {
    explicit BuyPointSaunaRoom(int id) : PadOwner("Sauna", id, PriceOf(PoolPrices::Load().saunaRooms, id)) {}
};

struct BuyPointLoader : PadOwner {
    explicit BuyPointLoader(int id) : PadOwner("Loader", id, PriceOf(PoolPrices::Load().loaders, id)) {}
};

/// Give it no next pads.
struct BuyPointBaseCleaner : PadOwner {
    explicit BuyPointBaseCleaner(int id) : PadOwner("CleanerPool", id, PriceOf(PoolPrices::Load().cleaners, id)) {
        tourDelay = 0.5f;
    }
};

/// These two hire for an ad: the pad's object carries an AdPad as well as the BuyPointController.
struct BuyPointCleanerAds : PadOwner {
    explicit BuyPointCleanerAds(int id) : PadOwner("Cleaner", id, 0) {}
};

struct BuyPointLoaderAds : PadOwner {
    explicit BuyPointLoaderAds(int id) : PadOwner("Loader", id, 0) {}
};

}  // namespace pool
