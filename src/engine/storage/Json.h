#pragma once

#include <string>
#include <string_view>

#include "engine/storage/Fields.h"

/// Records as JSON text. Whatever reads text throws DataError when it does not fit.
namespace engine::json {

enum class Strictness {
    /// For files that we author: a missing or unknown field is a mistake.
    Strict,
    /// For files that another version may have written: a missing field keeps its default, an unknown one is ignored.
    Lenient,
};

/// The record as compact JSON; with a key, as `{"<key>": record}`.
std::string Write(RecordView record, std::string_view key = {});

/// Reads the record that is the whole text or, with a key, that member of it.
void Read(std::string_view text, RecordSlot record, Strictness strictness, std::string_view key = {});

/// The object `defaults` with the values of `changes`, which may only name what exists, by a value of the same kind.
std::string Overlay(std::string_view defaults, std::string_view changes);

/// The same JSON, laid out for people.
std::string Indent(std::string_view text);

}  // namespace engine::json
