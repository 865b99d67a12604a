/*
 * Feeds touch and wheel events to an orthographic map camera and checks where it ends up and how
 * much it shows. Finger takes a step after each event, so a gesture is handled one event at a
 * time, as it would be over several frames. Panning and zooming depend on each other, because the
 * distance the view may stray shrinks as it zooms out.
 */
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "foundation/travel/ScrollAndPinch.h"
#include "support/EngineTest.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using Kind = engine::InputEvent::Kind;

class MapGestures : public EngineTest {
protected:
    MapGestures() {
        Make<foundation::ScrollAndPinch>([this](auto& gestures) {
            // With a turn of 180 degrees the camera's right is world -x, so dragging to the right
            // moves it towards +x.
            gestures.Self().SetEuler({40, 180, 0});
            gestures.reach = {3, 3};
            camera = gestures.Self().template Add<engine::Camera>();
            camera->orthographic = true;
        });
    }

    void Finger(Kind kind, Vec2 pixel, int finger = 0) {
        engine::Input::Get().Push({.kind = kind, .position = pixel, .finger = finger});
        Step();
    }

    engine::Ref<engine::Camera> camera;
};

TEST_F(MapGestures, TheTouchedPointStaysUnderTheFingerUntilTheEdge) {
    camera->orthographicSize = 1;
    const Vec3 touched = camera->ScreenToWorld({100, 300});
    Finger(Kind::Press, {100, 300});
    Finger(Kind::Move, {180, 420});
    EXPECT_THAT(camera->ScreenToWorld({180, 420}), IsAt(touched));

    // Far more than the reach of 3 allows, so the camera stops at x = 3.
    Finger(Kind::Move, {5000, 300});
    EXPECT_THAT(camera->Position(), IsAt({3, 0, 0}));
    Finger(Kind::Move, {4950, 300});
    EXPECT_LT(camera->Position().x, 2.9f) << "the way back starts at once";
    Finger(Kind::Move, {5000, 300});
    Finger(Kind::Release, {5000, 300});

    // Sizes run from 1 to 8. From 1 this turn gives 4.5, the middle, where half of the reach of 3
    // is left: 1.5.
    engine::Input::Get().Push({.kind = Kind::Wheel, .wheel = -3.5f});
    Step();
    EXPECT_THAT(camera->Position(), IsAt({1.5f, 0, 0})) << "halfway out, the view strays half as far";
    engine::Input::Get().Push({.kind = Kind::Wheel, .wheel = -10});
    Step();
    EXPECT_THAT(camera->Position(), IsAt({})) << "all the way out, it is back where it started";
}

TEST_F(MapGestures, PinchAndWheelZoomWithinTheLimitsAndLeaveTheViewWhereItIs) {
    Finger(Kind::Press, {200, 300});
    Finger(Kind::Press, {300, 300}, 1);
    // The size follows the inverse of the distance between the fingers: from 100 to 200 pixels it
    // halves to 4, and from 200 to 800 it falls to 1.
    Finger(Kind::Move, {100, 300});
    EXPECT_FLOAT_EQ(camera->orthographicSize, 4);
    Finger(Kind::Move, {900, 300}, 1);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 1);
    // Lifting one of two fingers must not make the view jump to the other.
    Finger(Kind::Release, {900, 300}, 1);
    EXPECT_THAT(camera->Position(), IsAt({}));

    // From 1 this would reach 21, but the size stops at 8.
    engine::Input::Get().Push({.kind = Kind::Wheel, .wheel = -20});
    Step(2);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 8);
    EXPECT_THAT(camera->Position(), IsAt({}));
}

}  // namespace
