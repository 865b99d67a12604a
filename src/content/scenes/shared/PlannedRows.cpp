/*
 * Compares the rows of a designers' table with what the floor plan places, and throws a DataError
 * that names both sides when they differ. One check looks at the number of rows alone, the other
 * at the ids and their order as well.
 */
#include "content/scenes/shared/PlannedRows.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/storage/Fields.h"

namespace content {

void ExpectRowCount(TableList rows, std::size_t count, Planned planned) {
    if (count == planned.count) return;
    throw engine::DataError(fmt::format("{}: {} has {} rows, but the floor plan has {} {} ({}): one row for each",
                                        rows.file, rows.list, count, planned.count, planned.things, planned.source));
}

void ExpectRowIds(TableList rows, std::span<const int> ids, int first, Planned planned) {
    // For three things and a `first` of 1 this holds 1, 2, 3. The comparison covers length as well
    // as values, so a missing, extra, repeated or swapped id fails, and a plan of nothing accepts
    // only an empty list.
    std::vector<int> wanted(planned.count);
    std::iota(wanted.begin(), wanted.end(), first);
    if (std::ranges::equal(ids, wanted)) return;
    throw engine::DataError(fmt::format(
        "{}: {} has the ids [{}], but the floor plan has {} {} ({}): one row for each, with the ids {} to {} in order",
        rows.file, rows.list, fmt::join(ids, ", "), planned.count, planned.things, planned.source, first,
        first + int(planned.count) - 1));
}

}  // namespace content
