#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace online {

using Json = nlohmann::json;

/// A request or an answer breaks the protocol. The message says how, and never quotes what was sent.
class BadMessage : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Parses a JSON object of bounded depth.
Json ParseObject(std::string_view text);

/// A view of a JSON object from the other side, which is not trusted: a field that is missing, of another type or out
/// of bounds throws BadMessage.
class Message {
public:
    explicit Message(const Json& object);

    bool Has(const char* field) const { return object->contains(field); }
    bool Flag(const char* field) const;
    std::int64_t Number(const char* field, std::int64_t least, std::int64_t most) const;
    int Int(const char* field, int least, int most) const { return static_cast<int>(Number(field, least, most)); }
    /// A text that `protocol::FitName` would leave as it is; it may be empty.
    std::string Name(const char* field) const;
    /// An object, as JSON text.
    std::string Object(const char* field) const;
    std::vector<Message> List(const char* field, int longest) const;

private:
    const Json& Field(const char* field) const;

    const Json* object;
};

}  // namespace online
