#pragma once

#include <string>
#include <vector>

#include "foundation/core/Bus.h"

namespace engine {
struct DateTime;
}

namespace foundation {
struct DailyQuestManagerJson;
struct GachaJson;
struct SkinJson;
struct UserJson;
}  // namespace foundation

/// Declares a bus key whose text is its name. A key that carries one mode's own type is declared in that mode.
#define BELLHOP_KEY(name, ...) \
    inline constexpr ::bus::Key<__VA_ARGS__> name { #name }

/// What the bus carries, and the values that go with each key.
namespace keys {

// Hotel: zones, staff and their pads.
BELLHOP_KEY(CheckEnoughToExpand);
BELLHOP_KEY(IsUpgraded);
BELLHOP_KEY(OpenRoom, int /*zone index*/, int /*room id*/);
BELLHOP_KEY(UnlockBuyPointCleaner, int /*zone id*/);
BELLHOP_KEY(NotUnlockBuyPointCleaner, int /*zone id*/);
BELLHOP_KEY(UnlockBuyPointReceptionist);
BELLHOP_KEY(ActiveBuyPointReceptionist);
BELLHOP_KEY(ActiveBuyPointToilet, int /*toilet index*/);
BELLHOP_KEY(OpenBuyPointLoader, int /*loader index*/);
BELLHOP_KEY(ActiveBuyPointLoader, int /*loader index*/);
BELLHOP_KEY(DeActivateBuyPointLoader, int /*loader index*/);
BELLHOP_KEY(OpenUpgradeLoader);

// Hotel: the car park.
BELLHOP_KEY(OpenBuyPointParking);
BELLHOP_KEY(ActiveBuyPointParking);
BELLHOP_KEY(NotOpenBuyPointParking);
BELLHOP_KEY(OpenUpgradeParking);
BELLHOP_KEY(OpenBuyPointParkingMan);
BELLHOP_KEY(CloseBuyPointParkingMan);

// Tutorials and guidance.
BELLHOP_KEY(Tutorial, std::string /*one of keys::step*/);
BELLHOP_KEY(CloseTutorial, std::string /*one of keys::step*/);
BELLHOP_KEY(DoingTutorialGamemanager, int /*step index*/);
BELLHOP_KEY(DoneClean);
BELLHOP_KEY(DestinationArrowDone);
BELLHOP_KEY(DirectionArrowDone);

// The avatar and the camera.
BELLHOP_KEY(PlayerStopMove);
BELLHOP_KEY(PlayerCanMove);
BELLHOP_KEY(SetCamFollow, engine::Object&);
BELLHOP_KEY(SetCamDelay, engine::Object&);

// Sound and vibration.
BELLHOP_KEY(MuteMusic);
BELLHOP_KEY(OpenMusic);
BELLHOP_KEY(MuteSound);
BELLHOP_KEY(OpenSound);
BELLHOP_KEY(OpenVibrate);
BELLHOP_KEY(CloseVibrate);

// Currencies.
BELLHOP_KEY(SaveCash, int /*cash to add*/);
BELLHOP_KEY(SaveGem, int /*gems to add*/);
BELLHOP_KEY(SaveLevelExp);
BELLHOP_KEY(AddCashByNameSpace, std::string /*name space*/, int /*amount*/);
BELLHOP_KEY(AddGemByNameSpace, std::string /*name space*/, int /*amount*/);
BELLHOP_KEY(SetCoinAmount, int /*ability coins*/);
BELLHOP_KEY(AddCoinAmount, int /*ability coins to add; negative to spend*/);

// Abilities. The numbers are percentages.
BELLHOP_KEY(SetValueAbility, int /*ability level*/, int /*ability coins*/);
BELLHOP_KEY(SaveLevelAbility, int /*ability level*/);
BELLHOP_KEY(Ab_Hotel_income, int);
BELLHOP_KEY(Ab_Increases_the_number_of_transferred_products);
BELLHOP_KEY(Ab_Movement_speed, int);
BELLHOP_KEY(Ab_Increases_the_cash_collection_radius, int);
BELLHOP_KEY(Ab_Increases_the_tip_income, int);
BELLHOP_KEY(Ab_Increase_the_cleaning_speed, int);
BELLHOP_KEY(Ab_Increase_the_cleaning_radius, int);

// Skins and the profile.
BELLHOP_KEY(SetSkin, int /*skin id*/);
BELLHOP_KEY(ChangeImageSkin, int /*skin id*/);
BELLHOP_KEY(SetSkinWhenOpenGame, int /*skin id*/);
BELLHOP_KEY(SetListSkinWhenOpenGame, std::vector<foundation::SkinJson>&);
BELLHOP_KEY(SetDetailProfile, const foundation::UserJson&);

// The gacha.
BELLHOP_KEY(SetGachaJson, foundation::GachaJson&);
BELLHOP_KEY(SetManyGachaCoin, int /*tickets*/);
BELLHOP_KEY(AddOrDeducGachaAmount, int /*tickets to add; negative to spend*/);
BELLHOP_KEY(SaveGachaJson);
BELLHOP_KEY(SaveGachaInsurance, int /*gacha box id*/);
BELLHOP_KEY(SaveResetGachaInsurance, int /*gacha box id*/);

// Daily quests.
BELLHOP_KEY(NameDailyTask, std::string /*one of keys::task*/, int /*amount*/);
BELLHOP_KEY(SaveDateTimeLogin, const engine::DateTime& /*the next reset*/);
BELLHOP_KEY(SaveDateTime, foundation::DailyQuestManagerJson&);

// The restaurant.
BELLHOP_KEY(UnlockFood, std::string /*the dish's name*/);
BELLHOP_KEY(SetCustomerWillDanceOrCheer);
BELLHOP_KEY(SetCustomerWillNotDanceOrCheer);
BELLHOP_KEY(DoneDanceOrCheer);

// The pool and spa.
BELLHOP_KEY(SetMoneyText, std::string);
BELLHOP_KEY(SetGemText, std::string);
BELLHOP_KEY(ActiveMap);
BELLHOP_KEY(DeactiveMap);

/// The panels of the hotel's tutorial, as `Tutorial` and `CloseTutorial` name them.
namespace step {
inline constexpr char kWelcome[] = "Welcome";
inline constexpr char kGoReceptionDesk[] = "GoReceptionDesk";
inline constexpr char kGoToBuyPoint[] = "GoToBuyPoint";
inline constexpr char kGoToBuyPointRoom3[] = "GoToBuyPointRoom3";
inline constexpr char kGoToMoneyCollector[] = "GoToMoneyCollector";
inline constexpr char kGoToBuyPointRoom3Part2[] = "GoToBuyPointRoom3Part2";
}  // namespace step

/// The kinds of daily quest, as `NameDailyTask` names them.
namespace task {
inline constexpr char kOpenEatTable[] = "OpenEatTable";
inline constexpr char kCollectMoney[] = "CollectMoney";
inline constexpr char kWelcomeGuests[] = "WelcomeGuests";
inline constexpr char kCompleteQuests[] = "CompleteQuests";
inline constexpr char kOpenSkin[] = "OpenSkin";
inline constexpr char kWatchAds[] = "WatchAds";
}  // namespace task

}  // namespace keys
