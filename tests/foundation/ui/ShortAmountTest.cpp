/*
 * Walks one table of style, amount and expected text through ShortAmount; a failure prints the
 * style's number and the amount.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "foundation/ui/ShortAmount.h"

namespace foundation {
namespace {

TEST(ShortAmountTest, EachStyleCutsWhereItsScreenAlwaysHas) {
    using enum AmountStyle;
    // Digits past the last one shown are dropped, not rounded: 1999 gives 1,9K. TenthsKThenM still
    // writes 1000 in full, starts its K at 1001 and keeps it at 1'000'000.
    const std::tuple<AmountStyle, int, const char*> cases[] = {
        {TenthsK, 999, "999"},           {TenthsK, 1000, "1,0K"},      {TenthsK, 1999, "1,9K"},
        {TenthsK, 2'500'000, "2500,0K"}, {TenthsLowerK, -5, "-5"},     {TenthsLowerK, 999, "999"},
        {TenthsLowerK, 1000, "1,0k"},    {TenthsLowerK, 1999, "1,9k"}, {TenthsLowerK, 12345, "12,3k"},
        {TenthsKThenM, 1000, "1000"},    {TenthsKThenM, 1001, "1,0K"}, {TenthsKThenM, 1'000'000, "1000,0K"},
        {TenthsKThenM, 2'500'000, "2M"}, {WholeK, 999, "999"},         {WholeK, 1999, "1K"},
        {WholeK, 12'345, "12K"},         {ExactK, 1000, "1K"},         {ExactK, 1999, "1.999K"},
        {ExactK, 2500, "2.5K"},
    };
    for (const auto& [style, amount, text] : cases) {
        EXPECT_EQ(ShortAmount(amount, style), text) << static_cast<int>(style) << ' ' << amount;
    }
}

}  // namespace
}  // namespace foundation
