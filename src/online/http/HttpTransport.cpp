/*
 * Carries protocol requests over HttpClient: one transport posts them with a token loaded at first
 * need, the other visits a page and composes the answer itself.
 */
#include "online/http/HttpTransport.h"

#include <fmt/core.h>

#include "online/http/DeviceToken.h"

namespace online {

protocol::Answer HttpTransport::Send(const protocol::Request& request) {
    if (token.empty() && !tokenPath.empty()) token = token::LoadOrCreate(tokenPath);
    return client.Post(fmt::format("{}{}", protocol::kPathPrefix, request.call), token, request.body);
}

protocol::Answer PageTransport::Send(const protocol::Request&) {
    const int status = client.Visit();
    // A redirect counts as success: 302 becomes 200, while 404 stays.
    return {status < 400 ? 200 : status, fmt::format(R"({{"service":"{}"}})", protocol::kServiceName)};
}

}  // namespace online
