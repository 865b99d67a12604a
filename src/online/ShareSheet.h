#pragma once

#include <string>

#include "online/Reply.h"

namespace online {

/// A file to pass on to another app, and the words that go with it.
struct Share {
    std::string file;
    std::string subject;
    std::string text;
    std::string url;
};

struct ShareResult {
    std::string result;
    /// The app that the player chose, if any.
    std::string target;
};

/// The device's way of handing something to another app.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;

    virtual void Open(const Share& share, Reply<ShareResult> done) = 0;
};

}  // namespace online
