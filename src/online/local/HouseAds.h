#pragma once

#include <optional>
#include <set>

#include "online/Ads.h"

namespace online {

/// Advertising without a network: the game promotes its own modes. This is the ad's logic; the ad card draws it.
/// There are no house banners, so that kind never loads.
class HouseAds : public Ads {
public:
    static constexpr float kRewardedSeconds = 3.0f;
    static constexpr float kUnskippableSeconds = 1.0f;

    /// Faults to provoke: while one is set, every such request fails.
    bool failLoads = false;
    bool failShows = false;

    void Initialize(Reply<> done) override;
    void Load(AdKind kind, const std::string& unit, Reply<Outcome> done) override;
    void Discard(AdKind kind) override;
    bool CanShow(AdKind kind) const override;
    void Show(AdKind kind, Reply<AdNotice> notices) override;

    bool IsShowing() const { return showing.has_value(); }
    bool IsRewarded() const { return showing && showing->kind == AdKind::Rewarded; }

    /// Until a rewarded ad pays and ends, or until another kind may be closed.
    float SecondsLeft() const;

    /// A rewarded ad can be given up at any time, and then pays nothing.
    bool CanClose() const;
    void Close();
    void Advance(float realSeconds);

private:
    struct Showing {
        AdKind kind;
        Reply<AdNotice> notices;
        float secondsLeft;
    };

    std::set<AdKind> loaded;
    std::optional<Showing> showing;
};

}  // namespace online
