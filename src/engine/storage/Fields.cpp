/*
 * The parts of FieldVisitor that need no template: error messages with their place, and the
 * splitting and matching of comma-separated names.
 */
#include "engine/storage/Fields.h"

#include <fmt/core.h>

namespace engine {

void FieldVisitor::That(bool holds, std::string_view field, std::string_view demand) {
    if (holds) return;
    std::string path = Path();
    // Path "zones[2]" and field "price" join as "zones[2].price"; the dot is left out when either
    // is empty.
    if (!path.empty() && !field.empty()) path += '.';
    path += field;
    throw DataError(path.empty() ? fmt::format("the content {}", demand) : fmt::format("\"{}\" {}", path, demand));
}

std::string_view FieldVisitor::TakeName(std::string_view& names) {
    std::size_t length = 0;
    while (length < names.size() && names[length] != ',' && names[length] != ' ') ++length;
    const std::string_view name = names.substr(0, length);
    while (length < names.size() && (names[length] == ',' || names[length] == ' ')) ++length;
    names.remove_prefix(length);
    return name;
}

std::size_t FieldVisitor::VisitChoice(std::string_view names, std::size_t chosen) {
    std::vector<std::string_view> choices;
    for (std::string_view rest = names; !rest.empty();) choices.push_back(TakeName(rest));

    // A value without a name arrives as an index past the end and becomes an empty string. When
    // writing, that matches no choice, so the check below throws.
    std::string name(chosen < choices.size() ? choices[chosen] : "");
    Value(name);
    std::size_t index = 0;
    while (index < choices.size() && choices[index] != name) ++index;
    That(index < choices.size(), "", fmt::format("must be one of {}", names));
    return index;
}

}  // namespace engine
