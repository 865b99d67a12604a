#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/storage/Fields.h"

namespace engine {

/// Reads "assets/data/<name>.json" strictly. Throws DataError naming the file and the field.
void ReadTable(std::string_view name, RecordSlot table);

/// The designers' table "assets/data/<name>.json" as a record or a vector of records (see ENGINE_FIELDS). It is read
/// once and stays in place for the rest of the program: `const ExpSO& levels = engine::Table<ExpSO>("Exp/ExpSO");`
template <class T>
const T& Table(std::string_view name) {
    static std::map<std::string, T, std::less<>> tables;
    if (const auto found = tables.find(name); found != tables.end()) return found->second;
    T table{};
    ReadTable(name, table);
    return tables.emplace(name, std::move(table)).first->second;
}

}  // namespace engine
