/*
 * Takes an http or https address apart with one regular expression and puts it together again,
 * port included. The groups are, in order, the s of https, a plain host, a bracketed host, the
 * port and the path.
 */
#include "online/http/WebAddress.h"

#include <fmt/core.h>

#include <regex>

namespace online {

std::optional<WebAddress> WebAddress::Parse(std::string_view text) {
    constexpr std::size_t kLongest = 1000;
    constexpr int kLastPort = 65535;
    static const std::regex form(R"(http(s)?://(?:([\w.-]+)|\[([\da-fA-F:.]+)\])(?::(\d{1,5}))?(/[!-~]*)?)");

    std::match_results<std::string_view::const_iterator> parts;
    if (text.size() > kLongest || !std::regex_match(text.begin(), text.end(), parts, form)) return std::nullopt;
    const bool isSecure = parts[1].matched;
    // At most five digits reach stoi, so it can't overflow; 65536 to 99999 are refused next.
    const int port = parts[4].matched ? std::stoi(parts[4]) : isSecure ? 443 : 80;
    if (port > kLastPort) return std::nullopt;
    return WebAddress{isSecure, parts[2].matched ? parts[2] : parts[3], port, parts[5]};
}

std::string WebAddress::Text() const {
    const std::string name = host.find(':') == host.npos ? host : '[' + host + ']';
    return fmt::format("{}://{}:{}{}", isSecure ? "https" : "http", name, port, path);
}

}  // namespace online
