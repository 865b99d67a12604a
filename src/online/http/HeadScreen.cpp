#include "online/http/HeadScreen.h"

#include <algorithm>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <limits>
#include <ranges>

#include "online/http/DeviceToken.h"
#include "online/store/Calls.h"

namespace online::head {
namespace {

namespace http = boost::beast::http;
using boost::beast::iequals;
using http::field;

/// Digits only, as a proxy in front might read "+2", " 2" or "2, 2" otherwise than we do.
bool IsPlainLength(std::string_view text) { return !text.empty() && text.find_first_not_of("0123456789") == text.npos; }

/// The values of the field in what is left of a head that could not be parsed.
std::vector<std::string_view> RawValues(std::string_view unparsed, std::string_view name) {
    std::vector<std::string_view> values;
    for (const auto line : std::views::split(unparsed.substr(0, unparsed.find("\r\n\r\n")), std::string_view("\r\n"))) {
        const std::string_view text(line.begin(), line.end());
        const auto colon = text.find(':');
        if (colon == text.npos || !iequals(text.substr(0, colon), name)) continue;
        std::string_view value = text.substr(colon + 1);
        while (value.starts_with(' ') || value.starts_with('\t')) value.remove_prefix(1);
        values.push_back(value);
    }
    return values;
}

}  // namespace

std::optional<protocol::Answer> Screen(const Head& head) {
    if (head.method() != http::verb::post) return Refusal(405, "every call is a POST");
    if (head.count(field::content_length) == 0 || head.count(field::transfer_encoding) != 0) {
        return Refusal(411, "the body's length must be given");
    }
    const std::string_view length = head[field::content_length];
    if (head.count(field::content_length) != 1 || !IsPlainLength(length)) {
        return Refusal(400, "the body's length must be given once, in digits");
    }
    if (head.count(field::content_encoding) != 0) return Refusal(415, "the body must not be compressed");
    if (length.size() > 9 || std::stoul(std::string(length)) > protocol::kMaxRequestBytes) {
        return Refusal(413, "the body is too large");
    }
    if (!head.target().starts_with(protocol::kPathPrefix)) return Refusal(404, "there is no such call");
    return std::nullopt;
}

std::optional<protocol::Answer> ExplainFailure(boost::beast::error_code error, std::string_view unparsed) {
    if (error.category() != make_error_code(http::error::end_of_stream).category() ||
        error == http::error::end_of_stream) {
        return std::nullopt;
    }
    if (error == http::error::header_limit) {
        // The parser takes a head line by line, so what it left begins with the line that was too long. Unlike a
        // field's name, a method is followed by a space before any colon.
        return unparsed.find(' ') < unparsed.find(':') ? Refusal(414, "the request line is too long")
                                                       : Refusal(400, "the head is too long");
    }
    if (error == http::error::body_limit) return Refusal(413, "the body is too large");
    if (error == http::error::bad_transfer_encoding) return Refusal(411, "the body's length must be given");
    if (error == http::error::bad_content_length) {
        // The parser refuses a length too long to count as it refuses one that is malformed or given twice.
        const auto isUncountable = [](std::string_view length) {
            return IsPlainLength(length) && length.size() > std::numeric_limits<std::uint64_t>::digits10;
        };
        return std::ranges::any_of(RawValues(unparsed, "Content-Length"), isUncountable)
                   ? Refusal(413, "the body is too large")
                   : Refusal(400, "the body's length must be given once, in digits");
    }
    return Refusal(400, "not a sound request");
}

std::string CallOf(const Head& head) {
    const std::string_view target = head.target();
    return std::string(target.substr(0, target.find('?')).substr(protocol::kPathPrefix.size()));
}

std::string DeviceOf(const Head& head) {
    constexpr std::string_view kScheme = "Bearer ";
    const std::string_view header = head[field::authorization];
    if (!header.starts_with(kScheme)) return {};
    const std::string_view shown = header.substr(kScheme.size());
    return token::IsWellFormed(shown) ? token::Hash(shown) : std::string();
}

bool AwaitsContinue(const Head& head) { return iequals(head[field::expect], "100-continue"); }

}  // namespace online::head
