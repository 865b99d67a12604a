/*
 * Runs each kind of ad through loading, showing and logging. Load and Show hand the ad source
 * callbacks that carry the kind; what happens during a showing comes back through OnNotice, which
 * loads interstitial and rewarded ads again once they close or fail to open. The first frame
 * starts the source, whose callback loads those two kinds, while LoadAdBanner and DestroyAd govern
 * the banner through hasBanner. A reward goes from its notice to the count of watched ads, and
 * after the delay to the asker.
 */
#include "foundation/services/AdMobManager.h"

#include <array>
#include <utility>

#include "engine/Log.h"
#include "engine/scene/Guarded.h"
#include "foundation/core/GameSettings.h"
#include "foundation/core/Keys.h"
#include "foundation/save/DailyTasks.h"
#include "online/Services.h"

namespace foundation {
namespace {

namespace log = engine::log;
using online::AdKind;
using Event = online::AdNotice::Event;

/// How the log speaks of a kind of ad.
struct Wording {
    const char* name;
    const char* loading;
    const char* loaded;
    const char* loadFailed;
    /// Set for the kinds that are loaded again after each showing.
    const char* reloading;
};

const Wording& WordingOf(AdKind kind) {
    // The rows must stand in the order of AdKind's values, which are the index below. A new kind
    // needs its row here, since at() throws on an index beyond the table.
    static constexpr std::array<Wording, 4> kWordings{{
        {"Interstitial ad", "Loading the interstitial ad.", "Interstitial ad loaded",
         "interstitial ad failed to load an ad", "Interstitial Ad full screen content closed."},
        {"Rewarded ad", "Loading the rewarded ad.", "Rewarded ad loaded", "Rewarded ad failed to load an ad",
         "Rewarded Ad full screen content closed."},
        {"App open ad", "Loading the app open ad.", "App open ad loaded", "app open ad failed to load an ad", nullptr},
        {"Banner view", "Loading banner ad.", "Banner view loaded an ad", "Banner view failed to load an ad", nullptr},
    }};
    return kWordings.at(static_cast<size_t>(kind));
}

std::string UnitOf(AdKind kind) {
    const settings::AdUnitIds units = settings::AdUnits();
    const bool isTest = settings::TestAds();
    switch (kind) {
        case AdKind::Interstitial: return isTest ? units.inter : units.interReal;
        case AdKind::Rewarded: return isTest ? units.reward : units.rewardReal;
        case AdKind::Banner: return isTest ? units.banner : units.bannerReal;
        // App-open ads have a single id, test mode or not, returned after the switch.
        case AdKind::AppOpen: break;
    }
    return units.appOpen;
}

void LogNotice(const char* name, const online::AdNotice& notice) {
    switch (notice.event) {
        case Event::Opened: return log::Info("{} full screen content opened.", name);
        case Event::Impression: return log::Info("{} recorded an impression.", name);
        case Event::Clicked: return log::Info("{} was clicked.", name);
        case Event::Paid: return log::Info("{} paid {} {}.", name, notice.amount, notice.text);
        case Event::Rewarded:
            return log::Info("{} rewarded the user. Type: {}, amount: {}.", name, notice.text, notice.amount);
        case Event::Closed: return log::Info("{} full screen content closed.", name);
        case Event::FailedToOpen:
            return log::Error("{} failed to open full screen content with error : {}", name, notice.text);
    }
}

online::Ads& Source() { return *online::Services::Get().ads; }

}  // namespace

void AdMobManager::OnFirstFrame() {
    const auto loadBoth = [this] {
        Load(AdKind::Interstitial);
        Load(AdKind::Rewarded);
    };
    Source().Initialize({this, loadBoth});
}

void AdMobManager::OnPause(bool paused) {
    log::Info("App State changed to : {}", paused ? "Background" : "Foreground");
    // Readiness is tested here as well because ShowAppOpenAd logs an error when it has no ad,
    // which a plain return to the game should not cause.
    if (!paused && IsReady(AdKind::AppOpen)) ShowAppOpenAd();
}

bool AdMobManager::IsReady(AdKind kind) const { return Source().CanShow(kind); }

void AdMobManager::Load(AdKind kind) {
    // Points into a static table, so it still holds when the answer comes after this call has
    // returned.
    const Wording* words = &WordingOf(kind);
    const auto answered = [this, kind, words](const online::Outcome& outcome) {
        if (!outcome.ok) return log::Error("{} with error : {}", words->loadFailed, outcome.text);
        log::Info("{} with response : {}", words->loaded, outcome.text);
        // A banner is on show for as long as it is held.
        if (kind == AdKind::Banner && hasBanner) Show(kind);
    };
    Source().Discard(kind);
    log::Info("{}", words->loading);
    Source().Load(kind, UnitOf(kind), {this, answered});
}

void AdMobManager::Show(AdKind kind, std::function<void()> rewarded) {
    // Only the notices of this one showing can reach `rewarded`, and only the first reward does.
    const auto notified = [this, kind, rewarded](const online::AdNotice& notice) mutable {
        OnNotice(kind, notice);
        // The exchange empties `rewarded` before the call runs, which is why the lambda has to be
        // mutable.
        if (notice.event == Event::Rewarded && rewarded) std::exchange(rewarded, nullptr)();
    };
    Source().Show(kind, {this, notified});
}

void AdMobManager::OnNotice(AdKind kind, const online::AdNotice& notice) {
    const Wording& words = WordingOf(kind);
    LogNotice(words.name, notice);
    // App-open ads and banners have no such text, so they stop here and are not loaded again.
    if (!words.reloading) return;
    if (notice.event == Event::Closed) log::Info("{}", words.reloading);
    // Either event ends the showing, and without a new load this kind would have no ad for the
    // next request.
    if (notice.event == Event::Closed || notice.event == Event::FailedToOpen) Load(kind);
}

bool AdMobManager::ShowRewardedAd(engine::Component& asker, std::function<void()> grant, float delay) {
    if (!IsReady(AdKind::Rewarded)) return false;
    // Holds a Ref instead of the plain reference, because the asker may be destroyed while the ad
    // plays or the delay runs. Paying then does nothing.
    const auto pay = [asker = engine::Ref<engine::Component>(asker), grant = std::move(grant)] {
        if (asker && grant) engine::Guarded(*asker, grant);
    };
    Show(AdKind::Rewarded, [this, pay, delay] {
        // The ad is counted as soon as the reward comes, whether or not the asker still exists. It
        // takes one route only: the bus if something listens for daily tasks, otherwise the
        // hotel's own count.
        if (bus::IsHeard(keys::NameDailyTask)) {
            bus::Send(keys::NameDailyTask, keys::task::kWatchAds, 1);
        } else {
            CountWatchedAdForHotel();
        }
        // Scheduled on this manager and not on the asker, which may go first; `pay` checks for
        // that when it runs.
        Invoke("Grant", delay, pay);
    });
    return true;
}

void AdMobManager::ShowInterstitialAd() {
    if (!IsReady(AdKind::Interstitial)) return log::Error("Interstitial ad is not ready yet.");
    log::Info("Showing interstitial ad.");
    Show(AdKind::Interstitial);
}

void AdMobManager::ShowAppOpenAd() {
    if (!isShowedAOA) return;
    if (!IsReady(AdKind::AppOpen)) return log::Error("App open ad is not ready yet.");
    log::Info("Showing app open ad.");
    Show(AdKind::AppOpen);
}

void AdMobManager::LoadAdBanner() {
    // The flag must be set before Load, whose answer shows the banner only while it is set. A
    // repeated call skips the log line but still loads a fresh banner.
    if (!std::exchange(hasBanner, true)) log::Info("Creating banner view");
    Load(AdKind::Banner);
}

void AdMobManager::DestroyAd() {
    // Clearing the flag also covers a banner that is still loading: an answer that arrives
    // afterwards does not show it.
    if (!std::exchange(hasBanner, false)) return;
    log::Info("Destroying banner view.");
    Source().Discard(AdKind::Banner);
}

}  // namespace foundation
