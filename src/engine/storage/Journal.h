#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

/// The record of a commit that spans several files: the name and the new bytes of each, sealed by a length and a
/// checksum so that a journal cut short or damaged is never taken for a whole one.
namespace engine::journal {

/// The new bytes of each file, by its name in the data folder.
using Changes = std::map<std::string, std::string, std::less<>>;

std::string Encode(const Changes& changes);

/// Nothing unless `bytes` are a whole journal whose names all stay inside the folder.
std::optional<Changes> Decode(std::string_view bytes);

}  // namespace engine::journal
