/*
 * Obtains a ticket first and launches the review prompt with its text; a failed ticket ends the
 * request silently.
 */
#include "foundation/services/ReviewClient.h"

#include "online/Services.h"

namespace foundation {

void ReviewClient::RequestReview() {
    const auto launch = [this](const online::Outcome& ticket) {
        if (ticket.ok) online::Services::Get().review->LaunchFlow(ticket.text, {this, [] {}});
    };
    online::Services::Get().review->RequestFlow({this, launch});
}

}  // namespace foundation
