#pragma once

#include <set>
#include <string_view>

#include "foundation/core/Parts.h"
#include "playtest/Bot.h"

namespace playtest {

/// Fails unless at least `least` of the places have been used, and then names those that have not.
void ExpectUsed(const Bot& bot, const foundation::Refs<engine::Object>& places,
                const std::set<const engine::Object*>& used, std::size_t least, std::string_view what);

}  // namespace playtest
