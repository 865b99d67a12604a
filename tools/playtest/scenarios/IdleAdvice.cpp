#include <string_view>

#include "engine/scene/Find.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFiles.h"
#include "engine/ui/Text.h"
#include "foundation/save/SharedSave.h"
#include "hotel/tables/ExpSO.h"
#include "hotel/tutorial/Concierge.h"
#include "playtest/AdviceWatch.h"
#include "playtest/Registry.h"

namespace playtest {
namespace {

using engine::Object;
using engine::Ref;

/// The save of a player who is past the first lesson at level 2, with `rooms` of the first zone open and `cash` to
/// spend, and closes the program.
void PrepareHotel(Bot& bot, int rooms, int cash) {
    bot.LaunchInto("Game");
    const auto save = foundation::SharedSave::Current();
    auto& record = save->userJson.hotelList.at(0);
    for (auto& room : record.zones.at(0).rooms) {
        if (room.id < rooms) room = {.id = room.id, .level = 1, .isOpened = 1};
    }
    record.level = 2;
    record.expAmount = hotel::ExpSO::Load().Row(record.level - 1).expNeedToUp;
    record.cashAmount = cash;
    save->SaveGameUserHotel();
    engine::Prefs::SetInt("Tut", 1);
    engine::Prefs::Save();
    engine::SaveFiles::Get().Commit();
    bot.Kill();
}

/// A player who stands still where the game starts hears what to do next, and is shown what it speaks of.
void StandAndListen(Bot& bot, std::string_view words) {
    AdviceWatch advice(bot, [] {
        const auto concierge = engine::Find<hotel::Concierge>();
        return concierge && concierge->Subject() ? std::vector<Ref<Object>>{concierge->Subject()}
                                                 : std::vector<Ref<Object>>{};
    });
    bot.LaunchInto("Game");
    const auto concierge = bot.See<hotel::Concierge>();
    bot.WaitUntil(
        fmt::format("\"{}\"", words), [&] { return concierge->text->Value().starts_with(words); }, 20);
    bot.Wait(3);
    bot.Milestone(words);
    advice.Expect(1);
    bot.Quit();
}

void Play(Bot& bot) {
    PrepareHotel(bot, 2, 55);
    StandAndListen(bot, "You can afford another room.");
    PrepareHotel(bot, 99, 60);
    StandAndListen(bot, "Open a washroom!");
}

const Register<Scenario> kIdleAdvice("idle-advice",
                                     {"A hotel player who stands idle is told what to buy next and shown where it is",
                                      Play});

}  // namespace
}  // namespace playtest
