#include <algorithm>
#include <utility>
#include <vector>

#include "foundation/services/UIInterManager.h"
#include "playtest/HotelSaves.h"
#include "playtest/Hotelier.h"
#include "playtest/Registry.h"
#include "playtest/Walk.h"
#include "pool/tutorial/TutorialPool.h"

namespace playtest {
namespace {

/// A stretch of play, and no more interstitials in it than a player who came to play would sit through.
constexpr float kStretchMinutes = 40;
constexpr int kMostInStretch = 4;
/// A beginner reads each step's words, and looks about, before going where they point.
constexpr float kBeginnersPause = 35;
/// The spa's tutorial takes a beginner about this long.
constexpr double kTutorialMinutes = 6;

/// Counts the countdowns that come, for as long as it lives.
class CountdownCount {
public:
    explicit CountdownCount(Bot& bot) : bot(bot), aroundBefore(std::exchange(bot.aroundStep, nullptr)) {
        bot.aroundStep = [this](const std::function<void()>& step) {
            aroundBefore ? aroundBefore(step) : step();
            const auto countdown = foundation::UIInterManager::Existing();
            const bool isShown = countdown && countdown->uiInter && countdown->uiInter->ActiveSelf();
            if (isShown && !wasShown) times.push_back(this->bot.Seconds());
            wasShown = isShown;
        };
    }
    ~CountdownCount() { bot.aroundStep = std::move(aroundBefore); }
    CountdownCount(const CountdownCount&) = delete;
    CountdownCount& operator=(const CountdownCount&) = delete;

    /// Those that came before that game time.
    int Before(double seconds) const {
        return static_cast<int>(std::ranges::count_if(times, [&](double time) { return time < seconds; }));
    }
    int Count() const { return static_cast<int>(times.size()); }

private:
    Bot& bot;
    std::function<void(const std::function<void()>&)> aroundBefore;
    std::vector<double> times;
    bool wasShown = false;
};

/// A new player in the spa, at a beginner's pace: no interstitial comes before the tutorial is over.
void SpaTutorial(Bot& bot) {
    bot.LaunchInto("Pool");
    const CountdownCount countdowns(bot);
    const double start = bot.Seconds();
    Worker beginner(bot);
    const auto tutorial = pool::TutorialPool::Instance();
    while (pool::TutorialPool::IsPending()) {
        beginner.WaitUntil("the tutorial points somewhere",
                           [&] { return tutorial->Goal() || !pool::TutorialPool::IsPending(); });
        const engine::Ref<engine::Object> goal = tutorial->Goal();
        if (!goal) break;
        beginner.Wait(kBeginnersPause);
        beginner.GoTo(*goal, [&] { return tutorial->Goal() != goal; });
        beginner.WaitUntil("the step is done", [&] { return tutorial->Goal() != goal; });
    }
    const double minutes = (bot.Seconds() - start) / 60;
    bot.Say(fmt::format("the spa's tutorial took {:.1f} minutes", minutes));
    bot.Expect(minutes >= kTutorialMinutes, "the tutorial lasts as long as a beginner's");
    bot.ExpectEqual(countdowns.Count(), 0, "the interstitials inside the spa's tutorial");
}

/// Past the lessons, a stretch of ordinary play in the hotel.
void HotelStretch(Bot& bot) {
    PrepareBuiltHotel(bot, 1);
    bot.LaunchInto("Game");
    const CountdownCount countdowns(bot);
    Hotelier hotelier(bot);
    const double end = bot.Seconds() + kStretchMinutes * 60;
    while (bot.Seconds() < end) {
        if (!hotelier.BuyNext()) hotelier.Wait(5);
    }
    const int shown = countdowns.Before(end);
    bot.Say(fmt::format("{} interstitials in {} minutes", shown, kStretchMinutes));
    bot.Expect(shown >= 1, "the interstitials still come");
    bot.Expect(shown <= kMostInStretch,
               fmt::format("{} interstitials came in {} minutes of play, where a casual game shows at most {}", shown,
                           kStretchMinutes, kMostInStretch));
}

void Play(Bot& bot) {
    SpaTutorial(bot);
    bot.Quit();
    HotelStretch(bot);
}

const Register<Scenario> kAdSpacing("ad-spacing",
                                    {"Interstitials come seldom, and never inside the spa's tutorial", Play});

}  // namespace
}  // namespace playtest
