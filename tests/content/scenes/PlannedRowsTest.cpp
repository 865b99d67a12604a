/*
 * Checks that rows read from a data table are refused with engine::DataError when they do not fit
 * the plan that the code holds for them: ids must run in order from the first one, and a bare
 * count must be equal. A helper turns the refusal into text, so that its wording is checked too.
 */
#include "content/scenes/shared/PlannedRows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/storage/Fields.h"

namespace content {
namespace {

using testing::AllOf;
using testing::HasSubstr;

constexpr TableList kHuts{"pool/prices.json", "changingRooms"};
constexpr Planned kForSale{3, "huts for sale", "kHuts"};

/// The message of the refusal, or empty when the rows fit.
std::string Refusal(const std::vector<int>& ids) {
    try {
        ExpectRowIds(kHuts, ids, 1, kForSale);
        return "";
    } catch (const engine::DataError& error) {
        return error.what();
    }
}

TEST(PlannedRows, IdsFitOnlyWhenTheyRunFromTheFirstOneForEachThing) {
    EXPECT_EQ(Refusal({1, 2, 3}), "");
    // {0, 1, 2} and {1, 3, 2} have the right count, so only a look at each id in its place refuses
    // them.
    for (const std::vector<int>& ids : {std::vector<int>{1, 2}, {1, 2, 3, 4}, {0, 1, 2}, {1, 3, 2}, {}})
        EXPECT_THAT(Refusal(ids), AllOf(HasSubstr("pool/prices.json: changingRooms"), HasSubstr("3 huts for sale"),
                                        HasSubstr("kHuts"), HasSubstr("ids 1 to 3")))
            << ids.size();
}

TEST(PlannedRows, ACountFitsOnlyWhenItIsThePlans) {
    const Planned tables{6, "tables", "kTables"};
    EXPECT_NO_THROW(ExpectRowCount({"restaurant/restaurant.json", "eatTimeSOs"}, 6, tables));
    for (std::size_t rows : {5u, 7u})
        EXPECT_THROW(ExpectRowCount({"restaurant/restaurant.json", "eatTimeSOs"}, rows, tables), engine::DataError);
}

}  // namespace
}  // namespace content
