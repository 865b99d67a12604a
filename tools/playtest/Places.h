#pragma once

#include <optional>
#include <set>
#include <string_view>

#include "foundation/core/Parts.h"
#include "playtest/Bot.h"

namespace playtest {

/// Fails unless at least `least` of the places have been used (by default all of them), and then names those that
/// have not. `what` completes "expected N of the M …".
void ExpectUsed(const Bot& bot, const foundation::Refs<engine::Object>& places,
                const std::set<const engine::Object*>& used, std::string_view what,
                std::optional<std::size_t> least = std::nullopt);

}  // namespace playtest
