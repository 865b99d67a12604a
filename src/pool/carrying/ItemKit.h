#pragma once

#include "engine/scene/Template.h"
#include "foundation/core/Singleton.h"
#include "pool/Forward.h"

namespace pool {

/// A way to stock a rack slot by slot, with items that are shown and hidden rather than made. It stands apart from the
/// dispensers and receivers that the spa's own carriers use.

/// One slot of a rack. Its object is the item, and is shown while the slot is filled.
class ItemFill : public Component {};

/// The slots that wait for an item, oldest first.
class StorageController : public foundation::Singleton<StorageController> {
public:
    Refs<ItemFill> itemFills;

    /// Takes the first off the list. Empty when there is none.
    Ref<ItemFill> GetItemToGo();
};

/// Where a carrier's items come from.
class ItemGiving : public Component {
public:
    /// What flies from this object to the carrier.
    engine::Template flyingItem;

    /// Shows `roll` once a flying item has caught up with it.
    void GiveItem(Object& roll);
};

/// The items on a carrier's arms, which are its children.
class LoaderPoolReceiveItem : public Component {
public:
    int RollAmount() const;
    /// Hides the last that shows, and returns it. Null when none does.
    Object* GiveItem();
    /// Fetches the first that is missing.
    void ActivateToiletPaper(ItemGiving& giving);
    void DeactiveAll();
};

/// A rack of the slots below it, all empty at first. A "Loader" who enters the trigger on its object fills one.
class ItemReceiver : public Component {
public:
    /// Shown while a slot is empty.
    Ref<Object> receiverPointer;
    /// What flies from the carrier to the slot.
    engine::Template flyingItem;

    // Found.
    Refs<ItemFill> itemList;

    /// Empties the slot, and asks the storage for an item.
    void ActivateTowel(int index);
    void DeactivateTowel(int index);

private:
    void OnFindReferences() override { itemList = FindParts<ItemFill>(*this); }
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    /// The number of slots when all are filled.
    int FirstEmpty() const;
};

}  // namespace pool
