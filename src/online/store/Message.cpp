/*
 * Reads the fields of a JSON object and checks them against the type and bounds the caller asks
 * for. ParseObject makes the object, a Message looks into it, and what doesn't fit throws a
 * BadMessage that says why.
 */
#include "online/store/Message.h"

#include <fmt/core.h>

#include "online/store/Protocol.h"

namespace online {
namespace {

// Printing and copying JSON recurse, so a text of nothing but brackets could exhaust the stack.
constexpr int kMaxDepth = 16;

void Demand(bool holds, const char* field, std::string_view demand) {
    if (!holds) throw BadMessage(fmt::format("\"{}\" {}", field, demand));
}

}  // namespace

Json ParseObject(std::string_view text) {
    // The callback runs during the parse, so its throw stops a deep text before the rest is read.
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxDepth) throw BadMessage("the JSON is nested too deeply");
        return true;
    };
    // With exceptions off, a syntax error gives a discarded value, so the next check covers both.
    Json parsed = Json::parse(text, limitDepth, false);
    if (!parsed.is_object()) throw BadMessage("the body is not a JSON object");
    return parsed;
}

// Keeps only a pointer: the JSON must outlive this Message and those that List makes from it.
Message::Message(const Json& object) : object(&object) {
    if (!object.is_object()) throw BadMessage("an object was expected");
}

const Json& Message::Field(const char* field) const {
    Demand(Has(field), field, "is missing");
    return object->at(field);
}

bool Message::Flag(const char* field) const {
    Demand(Field(field).is_boolean(), field, "must be true or false");
    return Field(field);
}

// A number written 5.0 is a real and is refused. 18446744073709551615 would turn into -1 as a
// signed number, but as a real it stays above the upper bound.
std::int64_t Message::Number(const char* field, std::int64_t least, std::int64_t most) const {
    const Json& value = Field(field);
    // Compared as reals, because the largest unsigned numbers would wrap.
    const bool fits = value.is_number_integer() && value.get<double>() >= static_cast<double>(least) &&
                      value.get<double>() <= static_cast<double>(most);
    Demand(fits, field, fmt::format("must be a whole number from {} to {}", least, most));
    return value;
}

std::string Message::Name(const char* field) const {
    Demand(Field(field).is_string(), field, "must be a text");
    std::string name = Field(field);
    // A text that FitName would alter is refused, not corrected.
    Demand(name == protocol::FitName(name), field,
           fmt::format("must be at most {} printable characters", protocol::kMaxNameLetters));
    return name;
}

std::string Message::Object(const char* field) const {
    Demand(Field(field).is_object(), field, "must be an object");
    return Field(field).dump();
}

std::vector<Message> Message::List(const char* field, int longest) const {
    const Json& list = Field(field);
    // The type comes first, since an object has a size as well. An element that is no object
    // throws later, in the Message constructor.
    Demand(list.is_array() && std::ssize(list) <= longest, field, fmt::format("must be a list of at most {}", longest));
    std::vector<Message> elements;
    for (const Json& element : list) elements.emplace_back(element);
    return elements;
}

}  // namespace online
