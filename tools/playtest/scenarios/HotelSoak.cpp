/*
 * Runs the full hotel for half an hour of play and looks at it every two seconds. Each look notes
 * how long couples, cars, rooms, toilets and workers have been in a passing state, and fails when
 * one of them stays there beyond the limit. It also counts the objects that should last, to show
 * that their number levels off. At the end it reports the longest times and checks that every pile
 * of money has earned something.
 */
#include <map>

#include "hotel/cash/Money.h"
#include "hotel/cash/MoneyCollector.h"
#include "hotel/cleaning/CleanerCtrl.h"
#include "hotel/desk/DeskManager.h"
#include "hotel/guests/Multiple.h"
#include "hotel/parking/Cars.h"
#include "hotel/rooms/RoomCtrl.h"
#include "hotel/state/HotelCtrl.h"
#include "hotel/toilets/LoaderCtrl.h"
#include "hotel/toilets/PaperReceiver.h"
#include "hotel/toilets/ToiletController.h"
#include "playtest/HotelSaves.h"
#include "playtest/Hotelier.h"
#include "playtest/Registry.h"
#include "playtest/Walk.h"

namespace playtest {
namespace {

using namespace hotel;
using engine::FindAll;

constexpr int kMinutes = 30;
constexpr int kLooksPerMinute = 30;
// Seven minutes. Exactly this long still passes, as Note asks for more.
constexpr double kStuckSeconds = 420;

/// Fails when something stays in a passing state for too long.
class StuckWatch {
public:
    explicit StuckWatch(Bot& bot) : bot(bot) {}

    void Look() {
        // The keys hold plain pointers, so entries whose component is gone are dropped before
        // anything is noted. A new component at the same address would otherwise inherit the old
        // start.
        std::erase_if(since, [](const auto& entry) { return !entry.second.subject; });
        // The state holds for as long as the couple exists, so its time is the length of the whole
        // stay.
        for (const auto& couple : FindAll<Multiple>()) Note(*couple, "in the hotel", true);
        for (const auto& car : FindAll<CarController>()) Note(*car, "at the car park", true);
        for (const auto& room : HotelCtrl::Instance()->rooms) {
            Note(*room, "dirty", room->IsDirty());
            // A dirty room counts under its own state, so a stay and the wait for cleaning are
            // timed apart.
            Note(*room, "taken", room->isRoomBusy && !room->IsDirty());
        }
        for (const auto& toilet : FindAll<ToiletPoint>()) {
            Note(*toilet, "without paper", !toilet->paperReceiver->IsPaper());
            Note(*toilet, "occupied", toilet->isPeeing);
        }
        for (const auto& cleaner : FindAll<CleanerCtrl>()) NoteWorker(*cleaner);
        for (const auto& loader : FindAll<LoaderCtrl>()) NoteWorker(*loader);
    }

    void Report() const {
        for (const auto& [state, seconds] : longest) bot.Say(fmt::format("longest time {}: {:.0f} s", state, seconds));
    }

private:
    struct Spell {
        Ref<Component> subject;
        double start = 0;
    };

    void Note(Component& subject, const std::string& state, bool holds) {
        const std::pair key(&subject, state);
        if (!holds) return void(since.erase(key));
        // try_emplace keeps the start of a spell that is already running. A state first seen at
        // 100 s gives 0 then and 2 at 102 s; one look at which it doesn't hold erases the entry,
        // and the count begins anew.
        const double seconds =
            bot.Seconds() - since.try_emplace(key, Spell{subject, bot.Seconds()}).first->second.start;
        longest[state] = std::max(longest[state], seconds);
        if (seconds > kStuckSeconds) bot.Fail(fmt::format("{} is stuck {}", subject.Self().Path(), state));
    }

    void NoteWorker(Component& worker) {
        // Compares with the place at the previous look, so the new place may be stored only
        // afterwards. A move of 0.01 or more ends the spell.
        Note(worker, "on one spot", engine::Distance(places[&worker], worker.Position()) < 0.01f);
        places[&worker] = worker.Position();
    }

    Bot& bot;
    std::map<std::pair<const Component*, std::string>, Spell> since;
    std::map<std::string, double> longest;
    std::map<const Component*, Vec3> places;
};

/// Without the guests, who come and go.
int LastingObjects() {
    int count = engine::World::Get().ObjectCount();
    // Takes off the object itself and everything below it. It is a std::function because the
    // lambda has to call itself by name.
    const std::function<void(const Object&)> discount = [&](const Object& branch) {
        --count;
        for (const Object* child : branch.Children()) discount(*child);
    };
    for (const auto& couple : FindAll<Multiple>()) discount(couple->Self());
    return count;
}

void Play(Bot& bot) {
    PrepareBuiltHotel(bot);
    bot.LaunchInto("Game");
    Hotelier hotelier(bot);
    StuckWatch watch(bot);

    // The most objects seen in each third of the run. The first is for the piles and the pools to fill.
    std::array<int, 3> mostObjects{};
    for (int look = 0; look < kMinutes * kLooksPerMinute; ++look) {
        hotelier.Wait(60.0f / kLooksPerMinute);
        watch.Look();
        // Of the 900 looks, 0 to 299 fall in the first third, 300 to 599 in the second and 600 to
        // 899 in the last.
        int& most = mostObjects[3 * look / (kMinutes * kLooksPerMinute)];
        most = std::max(most, LastingObjects());
    }
    // Beside the desk's pile, whose stacks have started again at their feet many times.
    const auto pile = HotelCtrl::Instance()->deskManager->moneyCollector;
    WalkTo(bot, pile->Position() + 4.0f * engine::kForward);
    bot.Milestone("the desk's pile after half an hour");
    watch.Report();
    bot.Say(fmt::format("objects: {}, {}, {}", mostObjects[0], mostObjects[1], mostObjects[2]));
    // The last third may exceed the second by one percent, rounded down: after 5000 objects, 5050
    // pass and 5051 fail. The first third is only reported.
    bot.Expect(mostObjects[2] <= mostObjects[1] + mostObjects[1] / 100, "the number of objects doesn't grow");
    for (const auto& pile : FindAll<MoneyCollector>()) {
        bot.Expect(pile->SumMoney() > 0, fmt::format("{} has earned something", pile->Self().Path()));
    }
}

const Register<Scenario> kHotelSoak("hotel-soak", {"Left alone for half an hour, the full hotel keeps running", Play});

}  // namespace
}  // namespace playtest
