/*
 * Plays the restaurant's first visit from launch to the claimed reward, then serves a couple by
 * hand and earns a new dish from an ad. These three parts share one running game: the second needs
 * the tutorial finished, and the third needs the pizza still locked. WaitForACouplesOrder links
 * the last two by doing the restaurant's chores until the watched table has an open order. The
 * chapters after that each start from a quit game and launch it again themselves.
 */
#include "playtest/scenarios/RestaurantTutorial.h"

#include <utility>

#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "playtest/Ads.h"
#include "playtest/AdviceWatch.h"
#include "playtest/Controls.h"
#include "playtest/Legs.h"
#include "playtest/OrderBubbles.h"
#include "playtest/Registry.h"
#include "playtest/Walk.h"
#include "restaurant/guests/Muiltiple.h"
#include "restaurant/tutorial/Tutorial.h"

namespace playtest::dining {

using namespace sights;

void Enter(Bot& bot) {
    bot.LaunchInto("Restaurant");
    WaitUntilHidden(bot, "Loading");
}

void Picture(Bot& bot, std::string_view name, float after) {
    bot.Wait(after);
    bot.Milestone(name);
}

namespace {

// LaunchInto is called directly because Enter would wait out the loading bar, which the first
// picture is meant to catch.
void PlayTheTutorial(Bot& bot) {
    AdviceWatch advice(bot);
    bot.LaunchInto("Restaurant");
    Picture(bot, "loading");
    bot.ExpectEqual(ReadText(bot, "UITop/Cash"), "200", "a new player's cash");
    int steps = 0;
    // The callback does the walking itself, so it can check the camera and take the picture before
    // the avatar sets off.
    Restaurateur(bot).FollowTutorial([&](Object& target) {
        bot.Expect(Watched().Get() == &target, "the camera shows the step's target");
        Picture(bot, fmt::format("step {}", ++steps));
        if (steps == 3) Picture(bot, "the desk, seen from the table", 1.5f);
        if (steps == 4) {
            const MenuOrderCtrl& order = *Table().menuOrderCtrl;
            bot.Expect(order.Orders().size() == 2 && order.Wanted("Beef") == 1 && order.Wanted("Beer") == 1,
                       "the order is one Beef and one Beer");
        }
        // Taken before the walk, as the leg also ends when the hands go from empty to holding or
        // back. Going from one item to two does not end it.
        const bool wasHolding = Hands().ItemsHoldCount() > 0;
        WalkLeg(bot, target, {.isOver = [&] {
                    return Tutorial::Instance()->Target().Get() != &target ||
                           wasHolding != (Hands().ItemsHoldCount() > 0);
                }});
    });
    advice.Expect(10);
    bot.ExpectEqual(steps, 10, "the number of steps");
    // The flag must still be 0 here and read 1 once the reward is claimed, so finishing the steps
    // alone does not set it.
    bot.ExpectEqual(engine::Prefs::GetInt("TutRestaurant"), 0, "the flag while the menu is open");
    Picture(bot, "the menu");

    TapButton(bot, "MenuPopup/Close");
    Picture(bot, "the reward");
    bot.ExpectEqual(ReadText(bot, "RewardCash/Amount"), "+300", "the reward");
    // Read with the reward on show but unclaimed, so the difference is what the claim itself pays.
    const int cash = Game().Cash();
    TapButton(bot, "RewardCash/Claim");
    bot.ExpectEqual(Game().Cash(), cash + 300, "the cash with the reward");
    bot.ExpectEqual(engine::Prefs::GetInt("TutRestaurant"), 1, "the flag");
    Picture(bot, "open for business");
}

/// In pixels from the bottom of the screen.
float BottomOf(const Object& element) {
    // Half the height below the centre, in canvas units, then turned into pixels: a centre at 100
    // and a height of 40 give 80 before the conversion.
    const auto& rect = element.Require<engine::Rect>();
    return engine::Canvas::ToScreen(rect.Centre() - engine::Vec2(0, rect.Size().y / 2)).y;
}

/// Whether the whole of an order's bubble shows between the top bar and the bottom of the screen.
bool IsInView(const MenuOrderCtrl& order) {
    const engine::Camera& lens = *engine::Camera::Main();
    const Object& sign = order.Self().Child("Sign");
    const auto& bubble = sign.Child("Bubble").Require<engine::Rect>();
    // The bubble is measured in canvas units but hangs in the world, so its height is turned into
    // metres and laid along the camera's up. With a pivot of 0.25 and a height of 2 m, it reaches
    // 0.5 m below the sign's position and 1.5 m above.
    const float height = bubble.Size().y / engine::Canvas::kUnitsPerMetre;
    const Vec3 up = lens.Self().Rotation() * engine::kUp;
    const float bottom = lens.WorldToScreen(sign.Position() - bubble.Pivot().y * height * up).y;
    const float top = lens.WorldToScreen(sign.Position() + (1 - bubble.Pivot().y) * height * up).y;
    return bottom > 0 && top < BottomOf(*FindShown("UITop/Cash"));
}

// Returns at once if an order is already open. Otherwise each round does the first chore that has
// work, in the order written, and half a second passes only when none has.
void WaitForACouplesOrder(Restaurateur& player) {
    while (!Table().menuOrderCtrl->IsRunning()) {
        if (!player.CleanTable() && !player.ServeDesk() && !player.ServeOldestOrder()) player.Wait(0.5f);
        // Without this wait the loop could send the player off while the couple still chooses, and
        // ServeACouple expects them at the desk. A dirty table ends it too, for a couple whose
        // order is already served; the next round then cleans up.
        if (Table().IsFill() && !Table().IsDirty()) {
            player.WaitUntil("the couple has ordered, or eaten",
                             [] { return Table().menuOrderCtrl->IsRunning() || Table().IsDirty(); });
        }
    }
}

void ServeACouple(Bot& bot) {
    Restaurateur player(bot);
    WaitForACouplesOrder(player);
    bot.Expect(engine::Distance(Player().Position(), Tutorial::Instance()->deskPlace->Position()) < 1,
               "the player has seated them");
    player.Wait(1);
    bot.Expect(IsInView(*Table().menuOrderCtrl), "the far table's order can be seen from the desk");
    const auto bubble = BubbleOnScreen(*Table().menuOrderCtrl);
    bot.Expect(bubble && IsClearOfSideButtons(*bubble), "the far table's order shows clear of the buttons");
    Picture(bot, "an order seen from the desk", 0);
    // Clears the pile first, so that what lies on it later can be compared with this couple's bill
    // alone.
    player.Collect(*Table().moneyCollector);
    player.ThrowLeftovers();
    Picture(bot, "a couple orders");

    MenuOrderCtrl& order = *Table().menuOrderCtrl;
    const int beers = order.Wanted("Beer");
    const int dishes = order.Wanted("Beef");
    bot.Expect(beers >= 1 && beers <= 2 && dishes >= 1 && dishes <= 2, "they order one or two of each");
    // Worked out before serving, because the wanted counts fall with every plate. Two beers and
    // one dish make twice the beer's moneyErn plus the Beef's.
    const int bill = beers * Menu().Find("Beer")->Profile().moneyErn + dishes * Menu().Find("Beef")->Profile().moneyErn;

    bool isFirst = true;
    for (const Order& line : order.Orders()) {
        // `line` refers to the live order, while `left` holds what it should say: an amount of 2
        // must read x2, then x1, and end at 0 with the tick.
        for (int left = line.amount; left > 0; --left) {
            bot.ExpectEqual(line.text->text->Value(), fmt::format("x{}", left), "the line's count");
            player.Fetch(*line.food, 1);
            if (std::exchange(isFirst, false)) {
                // Sideways onto the edge of the serving spot's ring, where a player may well stop.
                const Vec3 edge = Table().posToGetFoodByWaiter->Position() + Vec3(0, 0, 0.8f);
                WalkTo(bot, edge - Vec3(2.2f, 0, 0));
                WalkTo(bot, edge);
            } else {
                player.GoTo(*Table().posToGetFoodByWaiter);
            }
            player.WaitUntil("one more is served", [&] { return line.amount == left - 1; });
        }
        bot.Expect(line.text->tick->ActiveSelf(), "a served line is ticked");
        Picture(bot, "served the " + line.food->Name());
    }
    bot.Expect(!order.IsRunning(), "the bubble is gone");

    player.GoTo(*Tutorial::Instance()->deskPlace);
    player.WaitUntil("they have eaten", [] { return Table().IsDirty(); });
    player.Wait(10);
    bot.ExpectEqual(Table().moneyCollector->SumCash(), bill, "the bill on the pile");
    // GetEatTime is null only when no table at all can be offered, so this relies on there being
    // no other free one.
    bot.Expect(Table().IsDirty() && !Dining().GetEatTime(), "the dirty table is refused");
    player.GoTo(*Table().cleanIndicator);
    Picture(bot, "cleaning", 0.4f);
    player.CleanTable();
    bot.Expect(Dining().GetEatTime().Get() == &Table(), "the clean table is offered");
}

void UnlockADish(Bot& bot) {
    WalkTo(bot, Menu().Self());
    TapButton(bot, "MenuPopup/Pizza/Unlock");
    // Closing the ad early leaves the menu open, so the button can be tapped again without another
    // walk.
    CloseAd(bot);
    bot.Expect(!Menu().Find("Pizza")->isUnlock, "an ad that was skipped unlocks nothing");
    TapButton(bot, "MenuPopup/Pizza/Unlock");
    WatchAd(bot);
    Picture(bot, "a new dish", 0.5f);
    bot.Expect(Menu().Find("Pizza")->isUnlock && !IsShown("MenuPopup"), "the ad has unlocked the dish");

    Restaurateur player(bot);
    const double start = bot.Seconds();
    // Orders without a pizza are served as well, so that the table frees up for the next couple.
    // The limit is looked at between orders, not during one.
    for (;;) {
        bot.Expect(bot.Seconds() - start < 900, "a later order includes the new dish");
        WaitForACouplesOrder(player);
        if (Table().menuOrderCtrl->Wanted("Pizza") > 0) break;
        player.Serve(*Table().menuOrderCtrl, *Table().posToGetFoodByWaiter);
    }
    player.Fetch(*Menu().Find("Beer"), 2);
    player.Fetch(*Menu().Find("Pizza"), 2);
    Picture(bot, "two plates", 0);
    player.Serve(*Table().menuOrderCtrl, *Table().posToGetFoodByWaiter);
    bot.ExpectEqual(Table().menuOrderCtrl->Wanted("Pizza"), 0, "the pizzas still wanted");
}

void Play(Bot& bot) {
    PlayTheTutorial(bot);
    ServeACouple(bot);
    UnlockADish(bot);
    // Every chapter prepares its own save before it launches, so the game has to be closed first.
    for (const auto chapter : {LeaveAndReturn, RepairAToilet, WatchTheBarman, ServeAheadOfTheStaff, PutOnAShow}) {
        bot.Quit();
        chapter(bot);
    }
}

const Register<Scenario> kRestaurantTutorial(
    "restaurant-tutorial", {"The restaurant's first visit, and then its staff, toilets, show and panels", Play});

}  // namespace

}  // namespace playtest::dining
