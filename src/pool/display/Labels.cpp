#include "pool/display/Labels.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "pool/Keys.h"
#include "pool/state/GameManager.h"

namespace pool {

std::string UIMoney::Format(int amount) {
    if (amount > 1'000'000) return fmt::format("{}M", amount / 1'000'000);
    return amount > 1000 ? fmt::format("{},{}K", amount / 1000, amount % 1000 / 100) : std::to_string(amount);
}

void UIMoney::OnEnable() {
    const auto show = [text = FindPart<engine::Text>(*this)](int amount) { text->Set(Format(amount)); };
    show(GameManager::Instance()->collectedMoney);
    bus::ListenWhileEnabled(keys::UpdateMoney, this, show);
}

void UIGem::OnEnable() {
    const auto show = [text = FindPart<engine::Text>(*this)](int amount) { text->Set(amount); };
    show(GameManager::Instance()->collectedGem);
    bus::ListenWhileEnabled(keys::UpdateGem, this, show);
}

}  // namespace pool
