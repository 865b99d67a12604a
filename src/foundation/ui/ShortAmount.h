#pragma once

#include <string>

namespace foundation {

/// How a screen shortens a large amount. Each screen keeps the form that its players have always seen there, so the
/// styles differ in case, in where they start and in how much of the thousands they keep. All of them cut rather
/// than round, and leave smaller amounts, negative ones too, whole.
enum class AmountStyle {
    /// "999", "1,2K", "12,3K": the leaderboard's scores.
    TenthsK,
    /// "999", "1,2k", "12,3k": the pool's counters, pads and ad rewards.
    TenthsLowerK,
    /// "1000", "1,2K", "1000,0K", "2M": the pool's cash; it shortens only above a thousand and a million.
    TenthsKThenM,
    /// "999", "1K", "12K": cash in the shop's packs.
    WholeK,
    /// "999", "1K", "2.5K", "1.999K": gems in the shop's packs, which keep every digit.
    ExactK,
};

/// The amount as the style writes it.
std::string ShortAmount(int amount, AmountStyle style);

}  // namespace foundation
