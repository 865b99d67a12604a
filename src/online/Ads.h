#pragma once

#include <cstdint>
#include <string>

#include "online/Reply.h"

namespace online {

enum class AdKind { Interstitial, Rewarded, AppOpen, Banner };

/// Something that happened to an ad on show.
struct AdNotice {
    enum class Event { Opened, Impression, Clicked, Paid, Rewarded, Closed, FailedToOpen };

    Event event = Event::Opened;
    std::string text = {};    ///< The reward's type, the payment's currency, or the error.
    std::int64_t amount = 0;  ///< The reward's amount, or the payment in micro-units.
};

/// A source of advertisements. It holds at most one loaded ad of each kind, and showing an ad uses it up.
class Ads {
public:
    virtual ~Ads() = default;

    virtual void Initialize(Reply<> done) = 0;

    /// The outcome's text is the source's response, or its error.
    virtual void Load(AdKind kind, const std::string& unit, Reply<Outcome> done) = 0;
    virtual void Discard(AdKind kind) = 0;
    virtual bool CanShow(AdKind kind) const = 0;

    /// `notices` hears all that happens to this one ad; the last is `Closed` or `FailedToOpen`.
    virtual void Show(AdKind kind, Reply<AdNotice> notices) = 0;
};

}  // namespace online
