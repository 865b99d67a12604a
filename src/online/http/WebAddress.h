#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace online {

/// An address of the form `http[s]://HOST[:PORT][/PATH]`, where an IPv6 host stands in brackets.
struct WebAddress {
    bool isSecure = false;
    /// Without brackets.
    std::string host;
    int port = 0;
    /// Empty, or beginning with a slash.
    std::string path;

    static constexpr std::string_view kForm = "http[s]://HOST[:PORT][/PATH]";

    static std::optional<WebAddress> Parse(std::string_view text);
    std::string Text() const;
};

}  // namespace online
