/*
 * Compares how many places were used with how many were wanted, and builds a failure message that
 * names the unused ones.
 */
#include "playtest/Places.h"

#include <fmt/ranges.h>

namespace playtest {

void ExpectUsed(const Bot& bot, const foundation::Refs<engine::Object>& places,
                const std::set<const engine::Object*>& used, std::string_view what, std::optional<std::size_t> least) {
    const std::size_t wanted = least.value_or(places.size());
    // Goes by the size of the set alone, so the caller should put only objects from the list in
    // it.
    if (used.size() >= wanted) return;
    constexpr std::size_t kMostNamed = 6;
    std::vector<std::string> unused;
    std::size_t more = 0;
    for (const auto& place : places) {
        if (used.contains(place.Get())) continue;
        // Keeps the message short: of 8 unused places, six are named and the rest become "and 2
        // more".
        if (unused.size() < kMostNamed) {
            unused.push_back(place ? place->Path() : "a place that is gone");
        } else {
            ++more;
        }
    }
    const std::string rest = more > 0 ? fmt::format(" and {} more", more) : "";
    const std::string never = unused.empty() ? "" : fmt::format("; never: {}{}", fmt::join(unused, ", "), rest);
    bot.Fail(
        fmt::format("expected {} of the {} {} but only {} were{}", wanted, places.size(), what, used.size(), never));
}

}  // namespace playtest
