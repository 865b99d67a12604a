/*
 * Shows the child hand that bears the name asked for and hides the others, and hides them all
 * while the pointer is held.
 */
#include "hotel/tutorial/ListHandTut1.h"

#include <algorithm>

#include "engine/platform/Input.h"

namespace hotel {

void ListHandTut1::OpenHand(std::string_view name) {
    for (Object* hand : Self().Children()) hand->SetActive(hand->name == name);
}

bool ListHandTut1::IsOpenHand() const { return std::ranges::any_of(Self().Children(), &Object::ActiveSelf); }

void ListHandTut1::OnUpdate() {
    if (engine::Input::PointerHeld()) CloseHand();
}

}  // namespace hotel
