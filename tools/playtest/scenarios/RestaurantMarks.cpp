#include "content/scenes/shared/PricedFace.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "playtest/Controls.h"
#include "playtest/Registry.h"
#include "playtest/RestaurantSights.h"
#include "playtest/Walk.h"
#include "restaurant/tutorial/Tutorial.h"

namespace playtest {
namespace {

using namespace sights;
using engine::Vec3;

/// Long enough for a pad's first payment, a welcome's timer or a pickup to begin, and far too short to be waited out.
constexpr float kAnswer = 1.5f;

Object& Step(Bot& bot) {
    const auto tutorial = Tutorial::Instance();
    bot.WaitUntil("the tutorial points somewhere", [&] { return static_cast<bool>(tutorial->Target()); });
    return *tutorial->Target();
}

/// Pushes the avatar down the screen, toward +z, until whatever stands there holds it.
void PressForward(Bot& bot) {
    const engine::Vec2 grip = engine::Input::ScreenSize() * engine::Vec2(0.5f, 0.4f);
    bot.Press(grip);
    bot.DragTo(grip - engine::Vec2(0, 16));
    bot.Wait(0.3f);
    bot.Release();
}

/// Whether the whole of a square this far round `middle` on the floor lies inside the screen.
bool IsOnScreen(Vec3 middle, float reach) {
    const engine::Camera& lens = *engine::Camera::Main();
    const engine::Vec2 screen = engine::Input::ScreenSize();
    for (const float x : {-reach, reach}) {
        for (const float z : {-reach, reach}) {
            const Vec3 corner = lens.WorldToScreen(middle + Vec3(x, 0, z));
            if (corner.x < 0 || corner.y < 0 || corner.x > screen.x || corner.y > screen.y) return false;
        }
    }
    return true;
}

void AwaitNextStep(Bot& bot, const Object& step) {
    bot.WaitUntil("the next step", [&] { return Tutorial::Instance()->Target().Get() != &step; });
}

/// Where a player lets go is where the mark looks covered, not where its trigger begins: at the edge of the ring that
/// the tutorial draws, or with the figure over a spot while the feet are still a step in front of it. Each stop below
/// is one where a player stood in the window and waited in vain.
void StopAtTheEdges(Bot& bot) {
    bot.LaunchInto("Restaurant");
    WaitUntilHidden(bot, "Loading");

    // Once the camera's glance is over, the first pad that the words speak of still shows, price and all.
    Object& bar = Step(bot);
    bot.WaitUntil("the camera is back on the avatar", [] { return Watched().Get() == &Player().Self(); });
    bot.Wait(1);
    bot.Expect(IsOnScreen(bar.Position(), content::kPadSide / 2), "the first pad is seen beside the avatar");
    WalkTo(bot, bar);
    AwaitNextStep(bot, bar);

    // Along the lane between the pad and the next table's planter, pressed against the planter under the pad's face.
    Object& table = Step(bot);
    const auto& pad = *table.Get<SpendPoint>();
    WalkTo(bot, table.Position() + Vec3(0, 0, 1.35f));
    PressForward(bot);
    const int price = pad.PurchaseAmount();
    bot.Milestone("under the table's pad");
    bot.WaitUntil(
        "the pad takes payment from the lane in front of it", [&] { return pad.PurchaseAmount() < price; }, kAnswer);
    AwaitNextStep(bot, table);

    // Inside the ring round the desk, on the side that the tables lie.
    Object& desk = Step(bot);
    bot.WaitUntil(
        "the guests wait at the desk", [] { return Lobby().deskManager->CheckEatTimeAvailable(); }, 60);
    WalkTo(bot, desk.Position() - Vec3(0, 0, 0.9f));
    bot.Milestone("inside the desk's ring");
    bot.WaitUntil(
        "the welcome begins", [] { return Lobby().deskManager->fillKey->IsEnabled(); }, kAnswer);
    AwaitNextStep(bot, desk);

    // The figure stands over the dish's spot, its feet a step in front of it.
    Object& dish = Step(bot);
    WalkTo(bot, dish.Position() + Vec3(0, 0, 0.95f), {.within = 0.05f});
    bot.Milestone("over the dish's spot");
    bot.WaitUntil(
        "the dish is taken", [] { return Hands().ItemsHoldCount() > 0; }, kAnswer);
}

const Register<Scenario> kRestaurantMarks("restaurant-marks",
                                          {"The tutorial's pads and spots answer a player who stops at their edges",
                                           StopAtTheEdges});

}  // namespace
}  // namespace playtest
