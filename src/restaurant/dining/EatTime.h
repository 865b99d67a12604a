#pragma once

#include "engine/scene/Template.h"
#include "restaurant/pads/Unlockable.h"

namespace restaurant {

/// Shows on a table's top what was served, and afterwards the leftovers. The models become its children.
class SpawnFoodInDesk : public Component {
public:
    /// One for each beer and dish, named like it.
    std::vector<engine::Template> foods;
    // Two of each.
    Refs<Seat> beerSeats;
    Refs<Seat> foodSeats;
    /// The leftovers; inactive at first.
    Ref<Object> dirtyTable;

    void OpenFood(const Food& food);
    void DirtyTable();
    void CleanFood() { dirtyTable->SetActive(false); }

private:
    Refs<Object> shown;
};

/// A table for one couple. Its object starts inactive and is the first that its DeskEatTimeBuyPoint reveals. It has
/// these children:
///
/// - "Interior/EatTable", which the couple faces;
/// - "Interior/EatChair", whose children 0 and 1 are where they walk to and sit;
/// - "IndicatorClear", inactive, which carries a CleanIndicator.
class EatTime : public Unlockable {
public:
    /// Where a waiter, and the player too, stands to serve.
    Ref<Object> posToGetFoodByWaiter;

    // Found.
    Ref<Object> eatTable;
    Ref<Object> eatChair;
    Ref<Object> cleanIndicator;
    Ref<MenuOrderCtrl> menuOrderCtrl;
    Ref<SpawnFoodInDesk> spawnFoodInDesk;
    Ref<MoneyCollector> moneyCollector;
    Ref<EatAreaCtrl> eatAreaCtrl;

    /// Its next order is the tutorial's.
    bool isTut = false;

    int FullPrice() const override;
    /// From the couple's welcome until the table is clean again.
    bool IsFill() const { return stage != Stage::Free; }
    bool IsDirty() const { return stage == Stage::Dirty; }
    const Refs<Customer>& Customers() const { return customers; }

    /// Takes the table for them and sends them to its chairs.
    void Welcome(const Refs<Customer>& couple);
    // Both members call these; the first call counts.
    void OpenOrder();
    /// Pays the bill and leaves the table dirty.
    void DoneEat();

    void CleanDone();

private:
    void SaveState() const override;
    enum class Stage { Free, Taken, Ordered, Eating, Dirty };

    void OnFindReferences() override;
    void CustomerEat();

    Stage stage = Stage::Free;
    Refs<Customer> customers;
};

}  // namespace restaurant
