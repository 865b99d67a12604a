#pragma once

#include <cstdint>
#include <string_view>

#include "online/store/Protocol.h"

namespace online {

class Store;

/// Who is calling, and when, in seconds since 1970 UTC.
struct Caller {
    /// Empty for one who has shown no token, and may only ping and read the flags.
    std::string_view device;
    std::int64_t time = 0;
};

/// Checks a request and carries it out. A bad one gets a 4xx and changes nothing; a failing store throws.
protocol::Answer Serve(Store& store, const protocol::Request& request, const Caller& caller);

protocol::Answer Refusal(int status, std::string_view reason);

/// The call changes nothing in the store, which can then serve it on its read-only connection; so too a call that
/// doesn't exist.
bool IsRead(std::string_view call);

}  // namespace online
