#pragma once

#include <string>
#include "engine/scene/Signal.h"
#include "engine/scene/Template.h"
#include "restaurant/Forward.h"

namespace restaurant {

/// The root of one line of a bubble.
class TextAmountFood : public Component {
public:
    Ref<engine::Image> picture;
    Ref<engine::Text> text;
    /// Takes the text's place when the line is served.
    Ref<Object> tick;

    void Show(int amount);
};

/// One line of an order.
struct Order {
    const Food* food = nullptr;
    /// Still to serve.
    int amount = 0;
    Ref<TextAmountFood> text;
};

/// The order of a table or a bar seat, and its bubble. Its object starts inactive and is shown while the order is open.
/// It is tagged "MenuOrder" and carries a trigger, from the floor to well above the plates, which carried items touch
/// when the player stands at the table or the seat.
class MenuOrderCtrl : public Component {
public:
    /// Its root carries a TextAmountFood.
    engine::Template allFoodModel;
    /// Lays out the lines: up to four at a table, one at the bar.
    Ref<Object> holder;

    engine::Signal<const Food&> served;
    engine::Signal<> completed;

    /// Adds one item to the order and to the bill. Null adds nothing.
    void SetFood(const Food* food);
    /// Shows the bubble, and offers its lines to the staff.
    void Open();
    /// Claims the first or the last line that no worker has; null when there is none.
    const Food* GetFood();
    const Food* GetLastFood();
    /// Serves one item, and says whether it was wanted.
    bool TakeFood(std::string_view name);
    void CleanMenu();

    const std::vector<restaurant::Order>& Orders() const { return orders; }
    /// How many of that item are still to be served.
    int Wanted(std::string_view name) const;
    int Receipt() const { return receipt; }
    /// From the last item served until CleanMenu.
    bool IsDoneMenuOrder() const { return isDoneMenuOrder; }

private:
    std::vector<restaurant::Order> orders;
    std::vector<const Food*> menuToGet;
    int receipt = 0;
    bool isDoneMenuOrder = false;
};

/// On a carried beer or dish. In the player's hands it serves itself to a bubble that wants it.
class FoodCtrl : public Component {
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
};

}  // namespace restaurant
