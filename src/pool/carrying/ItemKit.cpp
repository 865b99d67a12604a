/*
 * Stocks a rack by showing and hiding fixed objects, while short-lived copies do the flying.
 * Whether an object is active is the record of what is there, on the arms as on the rack, and the
 * storage's queue lists the slots still waiting. Emptying a slot queues it and filling it takes it
 * off.
 */
#include "pool/carrying/ItemKit.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "foundation/core/Tags.h"
#include "foundation/effects/Effects.h"

namespace pool {

Ref<ItemFill> StorageController::GetItemToGo() {
    if (itemFills.empty()) return nullptr;
    // Copied before the erase, which would leave a reference to the front dangling.
    const Ref<ItemFill> first = itemFills.front();
    itemFills.erase(itemFills.begin());
    return first;
}

void ItemGiving::GiveItem(Object& roll) {
    const Ref<Object> copy = flyingItem.Instantiate({.position = Position()});
    // Reads the roll's position at every step, so the copy still meets it when the carrier walks
    // on. The roll stays hidden, and counts as missing, until the flight ends.
    const auto follow = [copy, from = Position(), roll = Ref<Object>(roll)](float progress) {
        copy->SetPosition(engine::Lerp(from, roll->Position(), progress));
    };
    Play(engine::tween::Value(0, 1, 0.15f, follow).OnComplete([copy, roll = Ref<Object>(roll)] {
        roll->SetActive(true);
        copy->Destroy();
    }));
}

int LoaderPoolReceiveItem::RollAmount() const {
    return static_cast<int>(std::ranges::count_if(Self().Children(), &Object::ActiveSelf));
}

// The returned object is already hidden. It serves the caller as the place from which the flight
// starts.
Object* LoaderPoolReceiveItem::GiveItem() {
    const auto& rolls = Self().Children();
    const auto last = std::find_if(rolls.rbegin(), rolls.rend(), std::mem_fn(&Object::ActiveSelf));
    if (last == rolls.rend()) return nullptr;
    (*last)->SetActive(false);
    return *last;
}

void LoaderPoolReceiveItem::ActivateToiletPaper(ItemGiving& giving) {
    const auto missing = std::ranges::find(Self().Children(), false, &Object::ActiveSelf);
    if (missing != Self().Children().end()) giving.GiveItem(**missing);
}

void LoaderPoolReceiveItem::DeactiveAll() {
    for (Object* roll : Self().Children()) roll->SetActive(false);
}

void ItemReceiver::OnCreate() {
    for (int index = 0; index < std::ssize(itemList); ++index) ActivateTowel(index);
}

int ItemReceiver::FirstEmpty() const {
    const auto empty = std::ranges::find_if(itemList, [](const auto& slot) { return !slot->Self().ActiveSelf(); });
    return static_cast<int>(empty - itemList.begin());
}

// The name speaks of the request, not the item: the slot's object is hidden here and shown in
// DeactivateTowel().
void ItemReceiver::ActivateTowel(int index) {
    itemList.at(index)->Self().SetActive(false);
    receiverPointer->SetActive(true);
    StorageController::Instance()->itemFills.push_back(itemList[index]);
}

void ItemReceiver::DeactivateTowel(int index) {
    itemList.at(index)->Self().SetActive(true);
    // Must follow the line above, since FirstEmpty() looks at which slots are active. Filling the
    // last one hides the pointer.
    receiverPointer->SetActive(FirstEmpty() < std::ssize(itemList));
    std::erase(StorageController::Instance()->itemFills, itemList[index]);
}

void ItemReceiver::OnTriggerEnter(Collider& other) {
    const int index = FirstEmpty();
    auto* arms = other.HasTag(tags::kLoader) ? other.Self().GetInChildren<LoaderPoolReceiveItem>() : nullptr;
    // The rack is checked before GiveItem(), so a full one takes nothing off the arms.
    const Object* roll = arms && index < std::ssize(itemList) ? arms->GiveItem() : nullptr;
    if (!roll) return;
    auto& flight = flyingItem.Instantiate({.position = roll->Position()}).Add<foundation::SlerpObject>();
    flight.target = itemList[index]->Self();
    flight.startSlerp = true;
    // Fills the slot at once rather than on landing, so the next to enter gets a different one.
    DeactivateTowel(index);
}

}  // namespace pool
