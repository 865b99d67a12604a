#pragma once

#include <string>

#include "online/Reply.h"

namespace online {

/// The store's prompt to review the game.
class Review {
public:
    virtual ~Review() = default;

    /// The text of a successful outcome is the ticket that `LaunchFlow` takes.
    virtual void RequestFlow(Reply<Outcome> done) = 0;
    virtual void LaunchFlow(const std::string& ticket, Reply<> done) = 0;
};

}  // namespace online
