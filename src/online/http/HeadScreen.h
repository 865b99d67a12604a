#pragma once

#include <boost/beast/http/message.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "online/store/Protocol.h"

/// What a server makes of a request's head before it reads any of the body.
namespace online::head {

using Head = boost::beast::http::request_header<>;

/// Also short enough that nobody can fill the memory with endless headers.
constexpr std::size_t kMaxBytes = 8 * 1024;

/// A refusal for a request whose size isn't both plain to see and within bounds, or that calls no call.
std::optional<protocol::Answer> Screen(const Head& head);

/// The answer to a head that could not be read, from the error and what the parser left of it; none when the peer
/// went away or ran out of time, and would not read it.
std::optional<protocol::Answer> ExplainFailure(boost::beast::error_code error, std::string_view unparsed);

/// The call's name, from after the prefix of the path.
std::string CallOf(const Head& head);
/// The hash of the device's token; empty for a request without a well-formed one.
std::string DeviceOf(const Head& head);
/// The client will send the body only once told to.
bool AwaitsContinue(const Head& head);

}  // namespace online::head
