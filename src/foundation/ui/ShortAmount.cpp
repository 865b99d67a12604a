#include "foundation/ui/ShortAmount.h"

#include <fmt/format.h>

namespace foundation {
namespace {

constexpr int kThousand = 1000;
constexpr int kMillion = 1'000'000;

/// "12,3" followed by the unit: the whole thousands and the hundreds after a decimal comma.
std::string Tenths(int amount, char unit) {
    return fmt::format("{},{}{}", amount / kThousand, amount % kThousand / 100, unit);
}

}  // namespace

std::string ShortAmount(int amount, AmountStyle style) {
    switch (style) {
        case AmountStyle::TenthsK:
            if (amount >= kThousand) return Tenths(amount, 'K');
            break;
        case AmountStyle::TenthsLowerK:
            if (amount >= kThousand) return Tenths(amount, 'k');
            break;
        case AmountStyle::TenthsKThenM:
            if (amount > kMillion) return fmt::format("{}M", amount / kMillion);
            if (amount > kThousand) return Tenths(amount, 'K');
            break;
        case AmountStyle::WholeK:
            if (amount >= kThousand) return fmt::format("{}K", amount / kThousand);
            break;
        case AmountStyle::ExactK:
            // The shortest form that reads back as the same number: "2.5K", never "2.500K".
            if (amount >= kThousand) return fmt::format("{}K", amount / double{kThousand});
            break;
    }
    return std::to_string(amount);
}

}  // namespace foundation
