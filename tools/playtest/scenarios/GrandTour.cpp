/*
 * Travels between the game's scenes by map, carousel, lift, pads and buttons, and checks that the
 * ways out open, stay shut or can be called off as they should. PrepareMagnate writes a rich save
 * and stops the game; GrandTour then launches it and chains trips, with each trip starting in the
 * scene where the last one ended. FindTheWaysBarred does the opposite with young hotels, where the
 * ways are still closed. ChangeScenes skips the controls, loads scenes directly and compares
 * object counts to find what they leave behind.
 */
#include <algorithm>

#include "content/scenes/Catalogue.h"
#include "content/scenes/hotel/FloorPlan.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFiles.h"
#include "foundation/core/RunningMode.h"
#include "foundation/player/Avatar.h"
#include "foundation/save/SharedSave.h"
#include "foundation/travel/DeparturePad.h"
#include "foundation/travel/Lift.h"
#include "foundation/travel/TravelPanels.h"
#include "hotel/cash/MoneyCollector.h"
#include "hotel/tutorial/HowToPlay.h"
#include "playtest/Controls.h"
#include "playtest/HotelSaves.h"
#include "playtest/Pilot.h"
#include "playtest/PoolSaves.h"
#include "playtest/Registry.h"
#include "playtest/RestaurantSaves.h"
#include "playtest/Traveller.h"
#include "playtest/Walk.h"
#include "pool/cash/Pile.h"
#include "restaurant/cash/MoneyCollector.h"

namespace playtest {
namespace {

namespace plan = content::plan;
using engine::Scenes;
using engine::Vec2;
using engine::Vec3;
using foundation::RunningMode;

// A spot clear of both the map pad and the lift. Walking here ends a visit to either, so the next
// approach counts as a new one.
constexpr Vec3 kInTheHall{9.6f, 0, 3.9f};

/// The island's map keeps its width on a taller screen, so a drag of so many pixels on a 540x960 one covers the same
/// ground as this many on the screen in use.
Vec2 Scaled(Vec2 pixels) {
    const Vec2 screen = engine::Input::ScreenSize();
    // The smaller ratio wins. On 1080x1920 both are 2 and 60 pixels become 120; on 540x1200 they
    // are 1 and 1.25, so 60 stay 60.
    return pixels * std::min(screen.x / 540, screen.y / 960);
}

// Also handed to WalkTo as its end condition, because a panel that opens stops the avatar before
// it can reach its goal.
bool IsHeld() { return foundation::Avatar::Current()->IsStopped(); }

/// A player who runs all three modes, with something of everything to lose.
void PrepareMagnate(Bot& bot) {
    PrepareBuiltRestaurant(bot);
    PrepareBuiltPool(bot);
    PrepareBuiltHotel(bot, 3);
    // The amounts below are set through the running game on top of the three prepared saves.
    bot.LaunchInto("Game");
    foundation::SharedSave& save = *foundation::SharedSave::Current();
    save.SaveGemAmount(400);
    save.SaveCoinUpgradeAbility(7);
    save.SaveGachaAmount(3);
    save.SaveUnlockSkin(1);
    // The game is killed right after this, so the amounts have to be written now. Callers find no
    // game running and must launch it themselves.
    engine::SaveFiles::Get().Commit();
    bot.Kill();
}

/// Goes on by every route, and earns or spends something in each mode on the way.
class GrandTour : Traveller {
public:
    using Traveller::Traveller;

    void Play() {
        bot.Launch();
        // Nothing to do for this trip: the first scene goes on to the hotel by itself.
        Travel("Game", [] {});
        TryTheMapPad();
        LookRoundTheIsland();
        TravelToPlace("Restaurant");
        WorkInTheRestaurant();
        // The carousel trips all start from the restaurant, and their counts depend on it. To the
        // right come the pool, the closing card and the hotel; to the left come the island and the
        // hotel. That makes a ring of five, so -2 and 3 both end at the hotel.
        TravelByCarousel("Pool", 1);
        WorkAtThePool();
        Travel("Island", "Map");
        TravelToPlace("Game");

        Collect<hotel::MoneyCollector>(&hotel::MoneyCollector::SumMoney);
        ThrowSwitches();
        TryTheLift();
        TravelByLift("Restaurant", "Right");
        TravelByCarousel("Island", -1);
        TravelToPlace("Pool");
        ThrowSwitches();
        TapButton(bot, "Settings");
        Travel("Tutorial1", "HowToPlay");
        Travel("Game", "Skip");

        TryThePoolEntrance();
        TravelByLift("Restaurant", "Right");
        ThrowSwitches();
        TravelByCarousel("Game", -2);
        TravelByLift("Pool", "Left");
        ThrowSwitches();
        Travel("Island", "Map");
        // The island was entered from the pool, yet its Back button leads to the hotel.
        Travel("Game", "Back");
        // With no arrow the lift stays on the page it opens with, the hotel's own, and the trip
        // loads the hotel again from within.
        TravelByLift("Game", "");

        VisitThePuzzle();
        // The small scenes are visited muted, so that their silence is checked too.
        ThrowSwitches();
        VisitTheParlours();
        Practise();
        TravelByLift("Restaurant", "Right");
        TravelByCarousel("Game", 3);
        bot.Milestone("home again");
    }

private:
    template <class Pile, class Amount>
    void Collect(Amount amountOf) {
        // The mark to beat: the pile counts as collected once the mode's cash is above this.
        const int cash = RunningMode::Current()->Cash();
        const auto piles = engine::FindAll<Pile>();
        // Going through std::invoke lets the callers pass a pointer to a member function, which
        // differs between the modes.
        const auto amount = [&](const Pile& pile) { return static_cast<float>(std::invoke(amountOf, pile)); };
        // Best gives nothing while no pile is worth going to, and this waits for that to change.
        // It is asked again for the walk, as the fullest pile may be another one by then.
        WaitUntil("guests have paid", [&] { return static_cast<bool>(Best(piles, amount)); });
        const auto hasEarned = [cash] { return RunningMode::Current()->Cash() > cash; };
        GoTo(Best(piles, amount)->Self(), hasEarned);
        WaitUntil("the cash is in hand", hasEarned);
    }

    void TryTheMapPad() {
        const auto pad = bot.See<foundation::LoadPoolPoint>();
        // The fill is read from the height of the pad's filling, where 0 is empty.
        const auto filled = [pad] { return pad->fillAmount->LocalPosition().y; };
        WalkTo(bot, kInTheHall);
        bot.Milestone("the travel hall");
        WalkTo(bot, plan::kMapPad);
        // Short of the two seconds that a full pad takes, so the avatar can still walk off without
        // travelling.
        bot.Wait(1.3f);
        bot.Expect(filled() > 0.8f, "the pad fills");
        WalkTo(bot, kInTheHall);
        bot.Wait(1);
        bot.ExpectEqual(filled(), 0.0f, "the fill of a pad that was left after 1.5 s");

        // Steering toward it, and then holding the stick still.
        WalkTo(bot, plan::kMapPad + Vec3(0, 0, 1.3f));
        const Vec2 stick{270, 250};
        bot.Press(stick);
        bot.DragTo(stick + Vec2(0, 10));
        bot.WaitUntil("the pad is reached", [&] { return DistanceTo(*pad) < 0.3f; });
        // The finger returns to where it went down but isn't lifted, so the avatar stands still
        // while the touch goes on. Three seconds would fill the pad if touching didn't hold it
        // back.
        bot.DragTo(stick);
        bot.Wait(3);
        bot.ExpectEqual(filled(), 0.0f, "the fill while the screen is touched");
        // Lifting the finger is what starts the filling, so it belongs to the trip. The pad's
        // reference turns false when the pad goes away with its scene, and the time until then is
        // the wait being measured.
        Travel("Island", [&] {
            bot.Release();
            bot.ExpectNear(bot.WaitUntil("the pad is full", [&] { return !pad; }), 2, 0.05, "the wait on the pad");
        });
    }

    void LookRoundTheIsland() {
        bot.Milestone("the island");
        const engine::Ref<engine::Camera> camera = engine::Camera::Main();
        const Vec3 start = camera->Position();
        // Four fifths across and about half way up, beside the places, so this drag doesn't begin
        // on one.
        const Vec2 meadow = engine::Input::ScreenSize() * Vec2(0.8f, 0.51f);
        bot.Wheel(3);
        bot.Swipe(meadow, meadow + Scaled({-60, 150}), 0.3f);
        bot.Expect(camera->orthographicSize < 6 && engine::Distance(camera->Position(), start) > 1,
                   "the wheel zooms, and a drag beside the places pans");
        bot.Milestone("the island from nearby");

        // A finger that goes down on a place may still move the map, and then goes nowhere.
        const Vec2 pool = LabelOf("Pool");
        const Vec3 before = camera->Position();
        bot.Swipe(pool, pool - Scaled({0, 120}), 0.3f);
        // A trip set off by the drag would need a step to show, so the scene's name is checked
        // after one.
        bot.Step();
        bot.ExpectEqual(Scenes::ActiveName(), "Island", "the scene after a drag from a place");
        bot.Expect(engine::Distance(camera->Position(), before) > 1, "a drag from a place pans");
        const float size = camera->orthographicSize;
        // The second finger has index 1 and lands 60 pixels to the right. Moving it to 160 spreads
        // the pinch, and a smaller orthographic size means a closer view.
        bot.Press(pool);
        bot.Press(pool + Scaled({60, 0}), 1);
        bot.DragTo(pool + Scaled({160, 0}), 1);
        bot.Release(1);
        bot.Release();
        bot.Step();
        bot.ExpectEqual(Scenes::ActiveName(), "Island", "the scene after a pinch from a place");
        bot.Expect(camera->orthographicSize < size, "a pinch from a place zooms");
        // Backs away again, by more than the wheel came in because the pinch zoomed too. The next
        // trip taps a place's label, which has to be on the screen.
        bot.Wheel(-4);
    }

    static Vec2 LabelOf(const char* scene) {
        // Holds for the camera as it is at the call, so the result is stale once the map moves.
        return Vec2(engine::Camera::Main()->WorldToScreen(engine::FindByName(scene)->Child("Label").Position()));
    }

    void TravelToPlace(const char* scene) {
        // The label is looked up inside the action, at the moment of the tap.
        Travel(scene, [&] { bot.Tap(LabelOf(scene)); });
    }

    void WorkInTheRestaurant() {
        Wait(60);
        Collect<restaurant::MoneyCollector>(&restaurant::MoneyCollector::SumCash);
        TapButton(bot, "Gacha");
        for (const char* draw : {"Machine0/ByTicket", "Machine1/ByGem"}) {
            TapButton(bot, draw);
            // Each draw must be opened and accepted before the next machine can be used, and both
            // buttons take a while to appear.
            for (const char* button : {"OpenBox", "Prize/GotIt"}) {
                WaitUntilShown(bot, button);
                TapButton(bot, button);
            }
        }
        for (const char* button : {"GachaHall/Close", "Skins", "Skin1", "SkinShop/Select", "SkinShop/Close"}) {
            TapButton(bot, button);
        }
    }

    /// Turns that many cards to the right, or to the left if negative.
    void TravelByCarousel(std::string_view scene, int cards) {
        TapButton(bot, "Map");
        for (int turned = 0; turned < std::abs(cards); ++turned) {
            TapButton(bot, cards < 0 ? "MapPopup/Left" : "MapPopup/Right");
            // Lets the card finish turning before the next tap or check.
            bot.Wait(0.6f);
            // Two cards to the right of the restaurant is the one card that leads nowhere, so
            // Continue must be missing there and present on the others. This holds for trips from
            // the restaurant alone.
            const bool isClosingCard = cards > 0 && turned == 1;
            bot.ExpectEqual(IsShown("MapPopup/Continue"), !isClosingCard, "a way on from this card");
        }
        bot.Milestone(fmt::format("the carousel at {}", scene));
        Travel(scene, "MapPopup/Continue");
    }

    void WorkAtThePool() {
        Collect<pool::MoneyManager>(&pool::MoneyManager::Count);
        TapButton(bot, "SpeedUp");
        // Nothing here turns the speed down again, so the trip to the island starts with time
        // still running fast.
        bot.Expect(engine::Time::Scale() > 1, "the pool is left at speed");
    }

    void EnterTheLift() {
        // Needs the avatar outside the lift, because the panel opens once per visit.
        WalkTo(bot, plan::kLift, {.until = IsHeld});
        WaitUntilShown(bot, "LiftPanel", 2);
    }

    void TryTheLift() {
        const auto doors = bot.See<foundation::MapChange>()->Self().Get<engine::Animator>();
        // The second round shows that leaving for the hall closes the doors and readies the lift
        // for another visit.
        for (int visit = 0; visit < 2; ++visit) {
            bot.Expect(doors->IsInState("Closed"), "the empty lift is closed");
            EnterTheLift();
            bot.Expect(doors->IsInState("Open") && IsHeld(), "the lift opens, and its panel holds the avatar");
            TapButton(bot, "LiftPanel/Close");
            // Standing in the lift for three seconds after closing the panel must not open it
            // again.
            bot.Wait(3);
            bot.Expect(!IsShown("LiftPanel") && !IsHeld(), "the panel opens once per visit, and frees the avatar");
            WalkTo(bot, kInTheHall);
        }
    }

    void TravelByLift(std::string_view scene, std::string_view arrow) {
        EnterTheLift();
        if (!arrow.empty()) TapButton(bot, fmt::format("LiftPanel/{}", arrow));
        // Time for the page to turn. Its Go button is found under the name of the scene it leads
        // to.
        bot.Wait(0.6f);
        Travel(scene, fmt::format("LiftPanel/{}/Go", scene));
    }

    void TryThePoolEntrance() {
        WalkTo(bot, plan::kPoolEntrance, {.until = IsHeld});
        // The panel opens without a way to close it, and the time until the button appears is
        // measured from the moment the avatar is held.
        const float wait = bot.WaitUntil("the panel can be closed", [] { return IsShown("PoolPanel/Close"); });
        bot.ExpectNear(wait, 1.5, 0.1, "the wait for the close button");
        bot.Wait(0.5f);
        bot.Milestone("the pool's panel");
        TapButton(bot, "PoolPanel/Close");
        bot.Wait(1);
        bot.Expect(!IsHeld(), "closing the panel frees the avatar");
        bot.Milestone("the pool's entrance");

        TapButton(bot, "ButtonRight/Pool");
        bot.Expect(!IsShown("PoolPanel/Close"), "the close button waits at every opening");
        // This trip begins and ends in the hotel, which loads again and puts the avatar back
        // outside the entrance for the next walk.
        Travel("Game", "PoolPanel/Hotel");
        WalkTo(bot, plan::kPoolEntrance, {.until = IsHeld});
        Travel("Pool", "PoolPanel/Go");
        Travel("Island", "Map");
        Travel("Game", "Back");
        EnterTheLift();
        Travel("Island", "LiftPanel/Map");
        Travel("Game", "Back");
    }

    void VisitThePuzzle() {
        // The walk is the action itself, since stepping on the pad starts the trip. The scene it
        // loads then moves on to the puzzle's home without a tap.
        Travel("Init", [this] { WalkTo(bot, plan::kCasinoPad); });
        Travel("Home", [] {});
        Travel("Gameplay", "Play");
        WinLevel(bot);
        // The amount has to be read while the win panel is up, before the trip home takes it away.
        ExpectMoreCoins(std::stoi(ReadText(bot, "Win/Amount")));
        Travel("Home", "Win/Home");
        Travel("Game", "Hotel");
    }

    void VisitTheParlours() {
        for (const char* button : {"Social", "Social/Me"}) TapButton(bot, button);
        Travel("Profile", "PlayerCard/Statistics");
        Travel("Game", "Back");

        for (const char* button : {"Social", "Social/Chat", "Lobby/Create"}) TapButton(bot, button);
        TypeInto(bot, "CreateRoom/Field", "Travellers");
        TapButton(bot, "CreateRoom/Confirm");
        Travel("Room", "Lobby/RoomButton");
        Travel("Game", "Back");
    }

    void Practise() {
        TapButton(bot, "Settings");
        Travel("Tutorial1", "HowToPlay");
        // Walking to a lesson's place completes it and brings up the next dialogue, so the lessons
        // must be taken in their listed order. After the last one the Complete panel shows
        // instead.
        for (const auto& lesson : bot.See<hotel::HowToPlay>()->lessons) {
            WaitUntilShown(bot, "TutorialPanels/" + lesson.dialogue);
            bot.Wait(1.5f);
            bot.Milestone("the lesson " + lesson.dialogue);
            WalkTo(bot, lesson.place->Position());
        }
        WaitUntilShown(bot, "Complete");
        Travel("Game", "Complete/Done");
        // Play left this tutorial once before by skipping it; here it is finished, and that must
        // be remembered.
        bot.ExpectEqual(engine::Prefs::GetInt("IsDoneTutorial"), 1, "IsDoneTutorial");
    }
};

/// Before the second zone nothing leads out; before level 5 nothing leads to the restaurant.
void FindTheWaysBarred(Bot& bot) {
    PrepareBuiltHotel(bot, 1);
    bot.LaunchInto("Game");
    Worker(bot).Wait(2);
    for (const Vec3& place : {plan::kPoolEntrance, plan::kMapPad, plan::kLift}) {
        WalkTo(bot, place);
        // Longer than the two seconds in which an open pad fills, so one that wrongly worked would
        // have left the hotel by now.
        bot.Wait(2.5f);
        bot.Expect(Scenes::ActiveName() == "Game" && !IsHeld(), "a young hotel can't be left");
    }
    bot.Expect(!IsShown("ButtonRight/Pool"), "the pool's button waits too");
    bot.Quit();

    PrepareBuiltHotel(bot, 2);
    bot.LaunchInto("Game");
    Worker(bot).Wait(2);
    // With two zones the lift does answer, so the walk ends when its panel holds the avatar.
    WalkTo(bot, plan::kLift, {.until = IsHeld});
    TapButton(bot, "LiftPanel/Right");
    bot.Wait(0.6f);
    bot.Expect(IsShown("Restaurant/Locked") && !IsShown("Restaurant/Go"), "the lift's restaurant page is locked");
    bot.Milestone("the locked page");
    TapButton(bot, "LiftPanel/Map");
    bot.Wait(0.5f);
    // The map leaves out the restaurant altogether, while the lift shows it as a locked page.
    bot.Expect(engine::FindByName("Pool") && !engine::FindByName("Restaurant"), "only the pool is on the map");
    bot.Milestone("a young island");
    bot.Quit();
}

void Play(Bot& bot) {
    FindTheWaysBarred(bot);
    PrepareMagnate(bot);
    GrandTour(bot).Play();
}

/// Ten rounds of the ten scenes after the first. Each must be built of as many objects as in the round before.
void ChangeScenes(Bot& bot) {
    PrepareMagnate(bot);
    bot.LaunchInto("Game");
    std::map<std::string, int> objects;
    // The pause after each count grows with the round, from 0 steps through 1, 4 and 9 to 81, so
    // scenes are torn down at different stages of their life.
    for (int round = 0; round < 10; ++round) {
        for (const engine::SceneInfo& scene : content::SceneCatalogue()) {
            if (scene.name == content::kFirstScene) continue;
            Scenes::Load(scene.index);
            bot.Step();
            // Counted one step after loading, before the pause, so that guests who arrive later
            // don't blur the comparison.
            const int count = engine::World::Get().ObjectCount();
            // The first round creates the services that outlive their scenes.
            if (round > 1) bot.ExpectEqual(count, objects[scene.name], "the objects of " + scene.name);
            // Rounds 0 and 1 only record. Round 2 is compared with round 1, and later ones with
            // the round before, so a scene that grows by a single object fails too.
            objects[scene.name] = count;
            // From no time at all to long enough for loading bars, guests and greetings to be under way.
            bot.Step(round * round);
        }
    }
    bot.Quit();
}

const Register<Scenario> kGrandTour("grand-tour",
                                    {"Every scene is reached and left, with nothing lost on the way", Play});
const Register<Scenario> kSceneChanges("scene-changes", {"A hundred scene changes leave nothing behind", ChangeScenes});
// Makes the same rich save available as the preparation for the island.
const Register<Stage> kStage("Island", {PrepareMagnate});

}  // namespace
}  // namespace playtest
