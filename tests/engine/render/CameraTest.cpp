/*
 * Checks that the camera's conversions between world and screen agree with its projection matrix,
 * that the portrait view survives any window shape, and which camera counts as the main one. The
 * fixture's camera is the oldest in each test, and the window size is changed through Input
 * between measurements.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Input.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class CameraTest : public EngineTest {
protected:
    // The camera looks down and towards -z, so -x appears on the right. The member below is
    // initialised before this body runs.
    CameraTest() { camera.Self().SetPose({0, 16, 12}, Euler(52, 180, 0)); }

    Camera& camera = Make<Camera>();
};

TEST_F(CameraTest, RaysScreenPointsAndTheProjectionAgreeForEveryLensAndWindow) {
    const Vec3 point(-1.5f, 0.5f, -2);
    for (const bool orthographic : {false, true}) {
        for (const Vec2& screen : {Vec2(540, 960), Vec2(1600, 900), Vec2(300, 1000)}) {
            camera.orthographic = orthographic;
            Input::Get().SetScreenSize(screen);
            const Vec3 seen = camera.WorldToScreen(point);
            EXPECT_GT(seen.x, screen.x / 2) << "-x is to the right";
            EXPECT_GT(seen.y, screen.y / 2) << "-z is up the screen";
            // The z that WorldToScreen returns is the depth that ScreenToWorld needs to find the
            // point again.
            EXPECT_THAT(camera.ScreenToWorld(seen, seen.z), IsAt(point));
            const Ray ray = camera.ScreenRay(seen);
            EXPECT_THAT(ray.At(Distance(ray.origin, point)), IsAt(point));
            const Vec4 clip = camera.Projection() * camera.WorldToEye() * Vec4(point, 1);
            // Does the conversion by hand: dividing by w gives -1 to 1, which is brought to 0 to 1
            // and scaled by the screen.
            EXPECT_THAT((Vec2(clip) / clip.w * 0.5f + 0.5f) * screen, IsNear(Vec2(seen), 0.01f));
        }
    }
}

TEST_F(CameraTest, ThePortraitViewStaysVisibleInAWindowOfAnyShape) {
    // Taken before the window changes, this is the world point at the top right of the 540 by 960
    // view.
    const Vec3 corner = camera.ScreenToWorld({540, 960}, 20);
    Input::Get().SetScreenSize({1920, 960});
    // A wider window keeps the vertical scale, so the corner stays 270 from the centre at 960. A
    // taller one keeps the horizontal scale, and the corner stays 480 above the centre at 600.
    EXPECT_THAT(Vec2(camera.WorldToScreen(corner)), IsNear(Vec2(960 + 270, 960), 0.1f));
    Input::Get().SetScreenSize({540, 1200});
    EXPECT_THAT(Vec2(camera.WorldToScreen(corner)), IsNear(Vec2(540, 600 + 480), 0.1f));
}

TEST_F(CameraTest, MainIsTheLastEnabledCameraThatDrawsTheScreen) {
    // Newer than the fixture's camera, but it draws into a texture and so must be passed over.
    Make<Camera>([](Camera& preview) { preview.target = std::make_shared<RenderTexture>(); });
    EXPECT_EQ(Camera::Main(), &camera);
    Camera& second = Make<Camera>();
    EXPECT_EQ(Camera::Main(), &second);
    second.Self().Destroy();
    Step();
    EXPECT_EQ(Camera::Main(), &camera);
    camera.Self().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace engine
