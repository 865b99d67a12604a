/*
 * Keeps an order as one line per food, with a count and a row in the bubble, and serves it item by
 * item. SetFood fills the lines, Open offers them to workers, TakeFood counts them down and
 * CleanMenu resets everything. Claiming and serving are separate: GetFood and GetLastFood only
 * shorten menuToGet, while amounts fall in TakeFood alone.
 */
#include "restaurant/kitchen/MenuOrderCtrl.h"

#include <algorithm>
#include <utility>

#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/core/Tags.h"
#include "restaurant/carry/HoldCtrl.h"
#include "restaurant/carry/HumanHold.h"
#include "restaurant/kitchen/MenuCtrl.h"

namespace restaurant {

namespace {

template <class Orders>
auto LineOf(Orders& orders, std::string_view name) {
    return std::ranges::find_if(orders, [name](const Order& line) { return line.food->Name() == name; });
}

}  // namespace

void TextAmountFood::Show(int amount) {
    text->Set("x" + std::to_string(amount));
    text->Self().SetActive(amount > 0);
    tick->SetActive(amount <= 0);
}

void MenuOrderCtrl::SetFood(const Food* food) {
    if (!food) return;
    auto line = LineOf(orders, food->Name());
    if (line == orders.end()) {
        auto& text = allFoodModel.Instantiate({.parent = &*holder}).Require<TextAmountFood>();
        text.picture->sprite = food->sprite;
        line = orders.insert(line, {food, 0, text});
    }
    // Two beers of one kind share a line: the first creates it at 0 and shows x1, the second shows
    // x2, and the receipt grows by the price both times.
    line->text->Show(++line->amount);
    receipt += food->Profile().moneyErn;
}

void MenuOrderCtrl::Open() {
    menuToGet.clear();
    // The offer goes by line and not by item, so a worker who claims a line of x3 takes all of it
    // off the offer.
    for (const auto& line : orders) menuToGet.push_back(line.food);
    Self().SetActive(true);
}

const Food* MenuOrderCtrl::GetFood() {
    if (menuToGet.empty()) return nullptr;
    const Food* first = menuToGet.front();
    menuToGet.erase(menuToGet.begin());
    return first;
}

const Food* MenuOrderCtrl::GetLastFood() {
    if (menuToGet.empty()) return nullptr;
    const Food* last = menuToGet.back();
    menuToGet.pop_back();
    return last;
}

int MenuOrderCtrl::Wanted(std::string_view name) const {
    const auto line = LineOf(orders, name);
    return line == orders.end() ? 0 : line->amount;
}

bool MenuOrderCtrl::TakeFood(std::string_view name) {
    const auto line = LineOf(orders, name);
    if (line == orders.end() || line->amount <= 0) return false;
    line->text->Show(--line->amount);
    served.Emit(*line->food);
    if (std::ranges::all_of(orders, [](const auto& each) { return each.amount <= 0; })) {
        // Set before completed is emitted, so listeners find the order done and nothing left to
        // claim. The lines and the receipt stay until CleanMenu, so the bill can still be read.
        isDoneMenuOrder = true;
        menuToGet.clear();
        Self().SetActive(false);
        completed.Emit();
    }
    return true;
}

void MenuOrderCtrl::CleanMenu() {
    for (const auto& line : std::exchange(orders, {})) line.text->Self().Destroy();
    menuToGet.clear();
    receipt = 0;
    isDoneMenuOrder = false;
}

void FoodCtrl::OnTriggerStay(Collider& other) {
    if (!other.HasTag(tags::kMenuOrder)) return;
    const auto* hands = Self().GetInParents<PlayerHoldFood>();
    // The carried object's name must equal the food's name in the table, or no line matches it.
    const std::string& name = Self().name;
    if (hands && other.Self().Require<MenuOrderCtrl>().TakeFood(name)) hands->holdCtrl->DeductItemByName(name);
}

}  // namespace restaurant
