/*
 * Opens the panels around the hotel and checks what they show, what they pay and that they hold
 * the avatar only while open. The functions outside the unnamed namespaces are shared steps for
 * opening, closing, arriving and checking payments, on which the longer visits are built. Prepare
 * writes a save with known cash and gems before the first real launch. From there the visits
 * follow one another, each leaving the game in the hotel with its panels closed for the next.
 */
#include "playtest/scenarios/MetaPanels.h"
#include "engine/storage/SaveFiles.h"

#include <algorithm>

#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/save/SharedSave.h"
#include "meta/offers/Shop.h"
#include "playtest/HotelSaves.h"
#include "playtest/Registry.h"

namespace playtest::panels {
namespace {

/// What a panel shows, but for its countdowns: the path of everything in it, and every text.
std::string Looks(const engine::Object& element) {
    // Countdowns differ from one opening to the next, so elements named Time are left out along
    // with the inactive ones.
    if (!element.ActiveSelf() || element.name == "Time") return "";
    std::string looks = element.name;
    if (const auto* text = element.Get<engine::Text>())
        looks += "=" + text->Value().substr(text->Value().find('/') + 1);
    for (const engine::Object* child : element.Children()) looks += "(" + Looks(*child) + ")";
    return looks;
}

}  // namespace

void Open(Bot& bot, std::string_view opener) {
    DismissInterstitial(bot);
    // An opener with a slash lies in a drawer, which has to be opened first: "Gifts/Wheel" taps
    // "Gifts" and then "Gifts/Wheel", while "Quests" is a single tap.
    if (const size_t slash = opener.find('/'); slash != opener.npos) TapButton(bot, opener.substr(0, slash));
    TapButton(bot, opener);
}

void Close(Bot& bot, const std::string& panel) {
    TapButton(bot, panel + "/Close");
    WaitUntilHidden(bot, panel, 1);
}

void OpenTwice(Bot& bot, std::string_view opener, const std::string& panel) {
    std::string firstLooks;
    for (const bool again : {false, true}) {
        Open(bot, opener);
        bot.Wait(1.5f);
        bot.Expect(IsHeld(), panel + " holds the avatar");
        // Kept as a string because the panel is closed before the second opening is compared with
        // it.
        const std::string looks = Looks(WaitUntilShown(bot, panel));
        // Shows that a visit leaves nothing behind in the panel, which would appear as a changed
        // element or text.
        if (again) bot.ExpectEqual(looks, firstLooks, panel + " when it opens again");
        bot.Milestone(again ? panel + " again" : panel);
        firstLooks = looks;
        Close(bot, panel);
        bot.Expect(!IsHeld(), panel + " frees the avatar");
    }
}

void Picture(Bot& bot, std::string_view name, float after) {
    bot.Wait(after);
    bot.Milestone(name);
}

void Arrive(Bot& bot) {
    bot.WaitForScene("Game");
    bot.Step();
    WaitUntilHidden(bot, "Opening");
    for (const char* greeting : {"WelcomeBack", "DailyOffer"}) {
        // Closes just those greetings that are up at this moment, so Arrive works whether or not
        // the game has one to show.
        if (IsShown(greeting)) Close(bot, greeting);
    }
}

void ComeBackAfter(Bot& bot, int seconds) {
    // The time is skipped while the program is closed, so the game meets it as an absence. With 0
    // seconds this is a plain restart.
    bot.Quit();
    bot.SkipTime(seconds);
    bot.LaunchInto("Game");
    Arrive(bot);
}

void ExpectPaid(Bot& bot, std::string_view what, int cash, int gems, int coins, const std::function<void()>& act) {
    // The arguments come in as changes and become the expected totals, which has to happen before
    // act runs. With 100 in the purse, 50 expects 150 and -30 expects 70. A 0 demands that the
    // amount stays as it is.
    cash += Purse().Cash();
    gems += Purse().Gems();
    coins += Purse().AbilityCoins();
    act();
    bot.ExpectEqual(Purse().Cash(), cash, fmt::format("the cash after {}", what));
    bot.ExpectEqual(Purse().Gems(), gems, fmt::format("the gems after {}", what));
    bot.ExpectEqual(Purse().AbilityCoins(), coins, fmt::format("the coins after {}", what));
}

void TapAndWatch(Bot& bot, std::string_view button) {
    TapButton(bot, button);
    WatchAd(bot);
}

namespace {

// The ranked cash in RankUnderANewName is this figure in its short form, so the two have to change
// together.
constexpr int kLifetimeCash = 12345;

void Prepare(Bot& bot) {
    PrepareBuiltHotel(bot, 1);
    bot.LaunchInto("Game");
    const auto save = foundation::SharedSave::Current();
    auto& record = save->userJson.hotelList.at(0);
    record.totalCashAmount = kLifetimeCash;
    record.gemAmount = 40;
    save->userJson.CheckUser();
    save->SaveGameUserHotel();
    engine::Prefs::SetInt("TutPool", 1);
    engine::Prefs::SaveInt("WelcomeBack", 1);
    // Both the record and the preferences are set by now; the commit comes last, before the kill.
    engine::SaveFiles::Get().Commit();
    bot.Kill();
}

void OpenEveryPanelTwice(Bot& bot) {
    for (const char* drawer : {"Gifts", "Shop", "Social"}) {
        TapButton(bot, drawer);
        Picture(bot, fmt::format("the drawer {}", drawer));
        // The second tap shuts the drawer, since Open taps it again and counts on finding it shut.
        TapButton(bot, drawer);
    }
    const std::vector<std::pair<std::string, std::string>> panels{
        {"Quests", "DailyQuests"},    {"Gifts/Login", "LoginCalendar"},  {"Gifts/Streak", "StreakCalendar"},
        {"Gifts/PiggyBank", "Piggy"}, {"Gifts/Wheel", "LuckyWheel"},     {"FreeOffer", "AdRewards"},
        {"Shop/Packs", "PackShop"},   {"Shop/Trade", "Exchange"},        {"Shop/Deal", "DailyOffer"},
        {"Shop/Parcels", "Packages"}, {"Social/Leaderboard", "Ranking"}, {"Social/Chat", "Lobby"},
        {"Social/Me", "PlayerCard"},
    };
    for (const auto& [opener, panel] : panels) OpenTwice(bot, opener, panel);
}

/// However often and whenever the exchange opens, its figures stand in full on named stands: the figures change every
/// few seconds, so the visits fall at different points of that round.
void MeetTheShowcase(Bot& bot) {
    for (int visit = 0; visit < 4; ++visit) {
        Open(bot, "Shop/Trade");
        const auto showcase = bot.See<meta::SkinChangeByTime>();
        bot.Wait(1);
        for (const auto& figure : showcase->skinImages) {
            // Waiting a second lets the panel settle; a figure caught shrunk in the middle of a
            // change would fail here.
            bot.Expect(figure->Self().LocalScale().x > 0.95f, "a figure of the showcase is in full view");
        }
        for (const engine::Object* stand : WaitUntilShown(bot, "Exchange/Showcase").Children()) {
            if (stand->name != "Stand") continue;
            bot.Expect(!stand->Child("Name").Require<engine::Text>().Value().empty(),
                       "a stand of the showcase has a name");
        }
        Close(bot, "Exchange");
        bot.Wait(1.5f);
    }
}

void RankUnderANewName(Bot& bot) {
    Open(bot, "Social/Me");
    // The name has a letter outside ASCII and a word in angle brackets. Both must come back from
    // the board unchanged, not be lost or taken for markup.
    TypeInto(bot, "PlayerCard/NameField", "Zoë <gem>");
    TapButton(bot, "PlayerCard/Apply");
    TapButton(bot, "PlayerCard/More");
    Picture(bot, "Options");
    bot.Expect(IsHeld() && !IsShown("PlayerCard"), "the card has handed over to the options");
    // Leaves the options in another state than they opened in, so that the check of the remark
    // below has something to find if they aren't reset.
    TapButton(bot, "Options/About");
    Close(bot, "Options");
    Open(bot, "Social/Me");
    TapButton(bot, "PlayerCard/More");
    Picture(bot, "Options again");
    bot.ExpectEqual(ReadText(bot, "Options/Remark"), "Enjoying your stay?", "the options when they open again");
    Close(bot, "Options");

    // The board is read after a restart, so the new name has to have outlived the program.
    ComeBackAfter(bot, 0);
    Open(bot, "Social/Leaderboard");
    bot.WaitUntil("the board has the new name",
                  [&] { return IsShown("Ranking/Row1") && ReadText(bot, "Ranking/Row1/Name") == "Zoë <gem>"; });
    // 12345 is 12.345 thousand, shown with one decimal and a comma.
    bot.ExpectEqual(ReadText(bot, "Ranking/Row1/Amount"), "12,3K", "the ranked cash");
    bot.ExpectEqual(ReadText(bot, "Ranking/Mine/Rank"), "1", "the player's own rank");
    bot.Expect(IsShown("Ranking/Alone") && !IsShown("Ranking/Row2"), "a board with nobody else says why");
    Close(bot, "Ranking");
}

namespace {

/// Creating the listed room again, and entering it by name, leave it listed once.
void ListsOnce(Bot& bot, std::string_view room) {
    TapButton(bot, "Lobby/Create");
    TypeInto(bot, "CreateRoom/Field", room);
    TapButton(bot, "CreateRoom/Confirm");
    TapButton(bot, "Lobby/Enter");
    TypeInto(bot, "JoinRoom/Field", room);
    TapButton(bot, "JoinRoom/Confirm");
    bot.Wait(3);
    // The parent of a shown button is the list itself. Only active rows are counted, so a hidden
    // one doesn't add to the number.
    const engine::Object& rooms = *WaitUntilShown(bot, "Lobby/RoomButton").Parent();
    const auto listed = std::ranges::count_if(
        rooms.Children(), [](const engine::Object* row) { return row->ActiveSelf() && row->name == "RoomButton"; });
    bot.ExpectEqual(static_cast<int>(listed), 1, "the rooms listed after a name was given again");
}

}  // namespace

void VisitARoom(Bot& bot) {
    Open(bot, "Social/Chat");
    TapButton(bot, "Lobby/Create");
    TypeInto(bot, "CreateRoom/Field", "Night shift");
    Picture(bot, "creating a room");
    TapButton(bot, "CreateRoom/Confirm");
    WaitUntilShown(bot, "Lobby/RoomButton");
    ListsOnce(bot, "Night shift");
    TapButton(bot, "Lobby/Enter");
    // No room has this name, so the lobby must answer with a message and stay open.
    TypeInto(bot, "JoinRoom/Field", "Nowhere");
    TapButton(bot, "JoinRoom/Confirm");
    Picture(bot, "the listed room", 2);
    bot.ExpectEqual(ReadText(bot, "Lobby/NotFound"), "There is no room called Nowhere", "the answer to a wrong name");
    Close(bot, "Lobby");
    Open(bot, "Social/Chat");
    WaitUntilShown(bot, "Lobby/RoomButton");
    // The message belongs to the visit in which the wrong name was given, and must be gone at the
    // next.
    bot.ExpectEqual(ReadText(bot, "Lobby/NotFound"), "", "the lobby when it opens again");

    TapButton(bot, "Lobby/RoomButton");
    bot.WaitForScene("Room");
    Picture(bot, "Room", 2);
    bot.ExpectEqual(ReadText(bot, "Room/Title"), "Night shift", "the room's name");
    TapButton(bot, "Room/Back");
    // Coming back from the room loads the hotel again, so its opening and greetings have to be got
    // through before a panel can be opened.
    Arrive(bot);
    Open(bot, "Social/Chat");
    WaitUntilShown(bot, "Lobby/RoomButton");
    Close(bot, "Lobby");
}

void VisitTheProfile(Bot& bot) {
    // Read while the hotel is still open, to be compared with what the profile's own scene shows.
    const int experience = foundation::SharedSave::Current()->userJson.hotelList.at(0).expAmount;
    Open(bot, "Social/Me");
    TapButton(bot, "PlayerCard/Statistics");
    bot.WaitForScene("Profile");
    Picture(bot, "Profile");
    bot.ExpectEqual(ReadText(bot, "Profile/Experience"), fmt::format("Experience: {}", experience), "the experience");
    bot.ExpectEqual(ReadText(bot, "Profile/TimePlay"), "Time Play: **:**:**", "a statistic that is zero");
    TapButton(bot, "Profile/Back");
    Arrive(bot);
}

void Play(Bot& bot) {
    Prepare(bot);
    bot.LaunchInto("Game");
    Arrive(bot);
    MeetTheShowcase(bot);
    OpenEveryPanelTwice(bot);
    RankUnderANewName(bot);
    VisitARoom(bot);
    VisitTheProfile(bot);
    PlayWheel(bot);
    PlayOffers(bot);
    PlayPiggyBank(bot);
    PlayQuests(bot);
    PlayCalendars(bot);
    PlayRestaurantQuests(bot);
}

const Register<Scenario> kMetaPanels("meta-panels",
                                     {"Quests, calendars, piggy bank, wheel, offers, leaderboard, lobby and profile",
                                      Play});

}  // namespace
}  // namespace playtest::panels
