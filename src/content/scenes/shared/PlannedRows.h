#pragma once

#include <cstddef>
#include <span>
#include <string_view>

/// Where a designers' table prices what the floor plan places, the two must agree: a row too few would stop the game
/// in the middle of building the scene, and a row too many would silently sell nothing. The scene's builder checks
/// them first, and refuses a mismatch with the table, the list and the count of the plan.
namespace content {

/// A list of the table, as the messages name it: {"pool/prices.json", "changingRooms"}.
struct TableList {
    std::string_view file;
    std::string_view list;
};

/// What the plan places, as the messages name it: {3, "huts", "kHuts"}.
struct Planned {
    std::size_t count;
    std::string_view things;
    std::string_view source;
};

/// Throws engine::DataError unless the list has a row for each thing.
void ExpectRowCount(TableList rows, std::size_t count, Planned planned);
/// Throws engine::DataError unless the rows' ids run from `first`, one for each thing.
void ExpectRowIds(TableList rows, std::span<const int> ids, int first, Planned planned);

}  // namespace content
