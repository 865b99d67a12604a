/*
 * Matches the things in the scene with the entries of a saved record by their ids. One walk over
 * the areas serves three purposes, told apart by the visitor it is given: filling in missing
 * entries, restoring the things from the record, and having them note their state. The walk itself
 * adds an entry that is missing, so a visitor can count on having one. The areas must have been
 * found before the first walk.
 */
#include "restaurant/state/RestaurantCtrl.h"

#include "restaurant/bar/BarAreaCtrl.h"
#include "restaurant/dining/EatAreaCtrl.h"
#include "restaurant/dining/EatTime.h"
#include "restaurant/kitchen/MenuCtrl.h"
#include "restaurant/lobby/DeskManager.h"
#include "restaurant/pads/SpendPoint.h"
#include "restaurant/save/RestaurantJson.h"
#include "restaurant/save/SaveGameManager.h"
#include "restaurant/show/PoleCtrl.h"
#include "restaurant/staff/BarmanCtrl.h"
#include "restaurant/staff/CleanerCtrl.h"
#include "restaurant/staff/WaiterCtrl.h"
#include "restaurant/toilets/ToiletCtrl.h"

namespace restaurant {

namespace {

// For entries without a level, Restore leaves that of the thing as it is.
template <class Entry>
concept HasLevel = requires(Entry entry) {
    entry.level;
};

/// The entry with that id. A list that is too short grows by blank entries, of which `isNew` tells.
template <class Entry>
Entry& EntryOf(std::vector<Entry>& entries, int id, bool* isNew = nullptr) {
    // Noted before the list grows. With two entries, id 1 gives false, while id 2 gives true and
    // adds the third.
    if (isNew) *isNew = std::ssize(entries) <= id;
    while (std::ssize(entries) <= id) entries.push_back({.id = static_cast<int>(entries.size())});
    return entries.at(id);
}

/// Calls `visit(thing, entry)` for everything that is bought on a pad, and for every beer and dish. Whatever has no
/// entry gets a new player's first.
template <class Visit>
void PairWithEntries(const RestaurantCtrl& root, RestaurantJson& record, const Visit& visit) {
    // Shared by the calls below; EntryOf sets it anew whenever it is passed.
    bool isNew = false;
    const auto one = [&](Unlockable& thing, auto& entries) {
        auto& entry = EntryOf(entries, thing.id, &isNew);
        // Nothing has been paid yet, so the whole price is still owed.
        if (isNew) entry.cashAmount = thing.FullPrice();
        visit(thing, entry);
    };
    const auto all = [&](const auto& things, auto& entries) {
        for (const auto& thing : things) one(*thing, entries);
    };

    for (const auto& area : root.eatZoneCtrl.eatAreaCtrls) {
        // The reference is done with before the next round, where the outer list may grow and move
        // its entries.
        EatAreaJson& entry = EntryOf(record.eatZoneJsons.eatAreaJsons, area->id);
        all(area->eatTimes, entry.eatTimeJsons);
        all(area->cleanerCtrls, entry.cleanerJsons);
        all(area->waiterCtrls, entry.waiterJsons);
        one(*area->poleCtrl, entry.poleJsons);
    }
    for (const auto& lobby : root.lobbyCtrl.LobbyAreaCtrls) {
        all(lobby->receptionistCtrls, EntryOf(record.lobbyJson.lobbyAreas, lobby->id).receptionistJsons);
    }
    for (const auto& bar : root.barZoneCtrl.barAreaCtrls) {
        one(*bar, record.barZoneJson.barJsons);
        // The call above has made sure that this bar has an entry, so the index is in range.
        all(bar->barmanCtrls, record.barZoneJson.barJsons[bar->id].barmanJsons);
    }
    all(root.toiletManager.toiletCtrls, record.toiletZoneJson.toiletAreaJsons);
    // Only the first kitchen's menu is paired; the record's list of foods is not split by kitchen.
    for (Food& food : root.kitchenZoneCtrl.menuCtrls.at(0)->listAllFood) {
        FoodJson& entry = EntryOf(record.kitchenJson.foods, food.foodSO->id, &isNew);
        if (isNew) entry.isUnlock = food.foodSO->isUnlock ? 1 : 0;
        visit(food, entry);
    }
}

struct Restore {
    template <class Entry>
    void operator()(Unlockable& thing, const Entry& entry) const {
        // In place before SetValue, so that whatever that sets off finds the restored level.
        if constexpr (HasLevel<Entry>) thing.level = entry.level;
        thing.SetValue(entry.isUnlock != 0, entry.cashAmount);
    }

    void operator()(Food& food, const FoodJson& entry) const {
        food.isUnlock = entry.isUnlock != 0;
        food.level = entry.levelFood;
        // A locked dish leaves objOpen as the scene has it.
        if (food.isUnlock) SetShown(food.objOpen, true);
    }
};

/// Has everything note its state, as each does after a change of its own.
struct Store {
    template <class Entry>
    void operator()(const Unlockable& thing, const Entry&) const {
        // The entry goes unused; the walk has already made sure that it exists.
        thing.SaveState();
    }

    void operator()(const Food& food, const FoodJson&) const {
        Writer().SaveStateFood(food.foodSO->id, food.isUnlock, food.level);
    }
};

}  // namespace

void RestaurantCtrl::OnFindReferences() {
    lobbyCtrl.LobbyAreaCtrls = FindParts<LobbyAreaCtrl>(*this);
    eatZoneCtrl.eatAreaCtrls = FindParts<EatAreaCtrl>(*this);
    kitchenZoneCtrl.menuCtrls = FindParts<MenuCtrl>(*this);
    barZoneCtrl.barAreaCtrls = FindParts<BarAreaCtrl>(*this);
    toiletManager.toiletCtrls = FindParts<ToiletCtrl>(*this);
}

// The visitor does nothing, as the walk itself adds the missing entries.
void RestaurantCtrl::AddValue(RestaurantJson& record) {
    PairWithEntries(*this, record, [](const auto&, const auto&) {});
}

// Works on a copy, so entries that the walk adds here don't reach the caller's record.
void RestaurantCtrl::SetValue(RestaurantJson record) { PairWithEntries(*this, record, Restore{}); }

// The writer's own record is walked, so an entry missing there is made before its thing is noted.
void RestaurantCtrl::SaveData() const { PairWithEntries(*this, Writer().Record(), Store{}); }

}  // namespace restaurant
