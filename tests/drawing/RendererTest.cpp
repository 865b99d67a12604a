/*
 * Draws small scenes into an offscreen window and checks the colour of the pixel where the camera
 * says a world point lies. The fixture lays a white floor, so a bare spot reads as white, a shaded
 * one as pale purple and anything put on top as its own colour. Some tests also read the
 * renderer's counters, which tell whether cached shadows were reused and how much was drawn.
 */
#include "engine/render/Renderer.h"

#include <filesystem>
#include <fstream>

#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/storage/Files.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

/// A white floor under the game's camera, on a black background.
class RendererTest : public EngineTest {
protected:
    RendererTest() {
        Input::Get().SetScreenSize({180, 320});
        camera.background = Color::Black();
        LookAt({0, 0, 0});
        ModelBuilder ground;
        ground.Quad({0, 0, 0}, {400, 400}, floor);
        Show(ground, {0, 0, 0});
    }

    // The offset fits the pitch, as 15.8 / 12.3 is about tan(52 degrees), so `point` comes to the
    // middle of the picture.
    void LookAt(Vec3 point) { camera.Self().SetPose(point + Vec3(0, 15.8f, 12.3f), Euler(52, 180, 0)); }

    static ModelRenderer& Show(const ModelBuilder& builder, Vec3 position) {
        return Object::Create("Shown", position).Add<ModelRenderer>(builder.Build());
    }

    /// A slab two metres above the floor whose shadow falls on `spot`.
    ModelRenderer& ShadeOver(Vec3 spot) {
        ModelBuilder slab;
        slab.Box({0, 0, 0}, {1, 0.1f, 1}, kGreen);
        // Dividing by towardSun.y makes the offset rise by exactly 2 along the line to the sun: a
        // direction of (1, 4, 0) would give (0.5, 2, 0). The sun has to stand above the horizon
        // for this.
        return Show(slab, spot + camera.lighting.towardSun / camera.lighting.towardSun.y * 2.0f);
    }

    // Each call draws a new frame without stepping the game, so counters read afterwards tell of
    // that frame.
    Vec3 ColorAt(Vec3 point) {
        renderer.Draw();
        const Bitmap picture = Screenshot();
        const glm::ivec2 at(camera.WorldToScreen(point));
        const std::uint8_t* pixel = PixelAt(picture, at);
        return Vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
    }

    // The tolerance is wide because lighting shifts a surface's colour. The two below are narrow,
    // and their reds lie 0.24 apart, so no pixel passes as both sunlit and shaded.
    static auto Looks(Color color) { return IsNear(Vec3(color.r, color.g, color.b), 0.3f); }
    static auto IsSunlit() { return IsNear(Vec3(1.0f), 0.06f); }
    static auto IsPurpleShadow() { return IsNear(Vec3(0.76f, 0.73f, 0.92f), 0.06f); }

    Window window{Window::Offscreen{}};
    Renderer renderer;
    Material floor;
    Camera& camera = Object::Create("Camera").Add<Camera>();
};

TEST_F(RendererTest, DrawsEveryShapeWhereTheCameraSaysItIsEvenWhenMirrored) {
    ModelBuilder shapes;
    // These pointers are taken while further parts are still being added and are read after that,
    // so the builder must not move its parts as it grows.
    const std::vector<Part*> parts{&shapes.Box({-1.5f, 1, -3}, {1, 1, 1}, kRed).Bevel(0.2f),
                                   &shapes.Box({0, 1, -3}, {1, 1, 1}, kRed).Bevel(0),
                                   &shapes.Ellipsoid({1.5f, 1, -3}, {0.3f, 0.5f, 0.4f}, kRed),
                                   &shapes.Dome({-1.5f, 1, -1}, Vec3(0.5f), kRed),
                                   &shapes.Cylinder({0, 1, -1}, 0.4f, 1, kRed),
                                   &shapes.Cone({1.5f, 1, -1}, 0.6f, 1, kRed),
                                   &shapes.Capsule({-1.8f, 1, 1}, {-1.2f, 1, 1}, 0.3f, kRed),
                                   &shapes.Prism({0, 1, 1}, {1, 1, 1}, kRed),
                                   &shapes.Star({1.5f, 1, 1}, 0.6f, 0.4f, kRed),
                                   &shapes.Disc({0, 1, 3}, 0.4f, kRed)};
    Object& object = Show(shapes, {0, 0, 0}).Self();
    for (const float mirror : {1.0f, -1.0f}) {
        // A negative scale reverses the winding of the triangles, so culling that did not allow
        // for it would drop the front faces.
        object.SetLocalScale({mirror, 1, 1});
        for (const Part* part : parts) {
            EXPECT_THAT(ColorAt(object.ToWorld(part->centre)), Looks(kRed)) << static_cast<int>(part->shape);
        }
    }
    object.layer = 5;
    camera.cullingMask = ~(1u << 5);
    // The object is still mirrored here, but this part sits at x = 0, where its local centre is
    // also its place in the world.
    EXPECT_THAT(ColorAt(parts[1]->centre), IsSunlit());
}

TEST_F(RendererTest, CachedShadowsFollowWhatIsShownHiddenMovedAndSwapped) {
    const Vec3 spot(-1, 0, 0);
    EXPECT_THAT(ColorAt(spot), IsSunlit());
    ModelRenderer& slab = ShadeOver(spot);
    EXPECT_THAT(ColorAt(spot), IsPurpleShadow());
    // The reading above has already drawn the slab's shadow into the cache, so a further frame
    // with nothing changed must not redraw a tile.
    renderer.Draw();
    EXPECT_EQ(renderer.Stats().shadowTiles, 0);

    slab.Self().SetActive(false);
    EXPECT_THAT(ColorAt(spot), IsSunlit());
    slab.Self().SetActive(true);
    // No frame is drawn between showing the slab and moving it, so the next one has to take in
    // both changes at once.
    slab.Self().SetPosition(slab.Position() + Vec3(0, 0, 3));
    EXPECT_THAT(ColorAt(spot), IsSunlit());
    EXPECT_THAT(ColorAt(spot + Vec3(0, 0, 3)), IsPurpleShadow());
    // The object stays active and in place; losing its model alone must clear the shadow.
    slab.model = {};
    EXPECT_THAT(ColorAt(spot + Vec3(0, 0, 3)), IsSunlit());
}

TEST_F(RendererTest, WhatMovesCastsAShadowWithoutDisturbingTheCache) {
    // This slab stands still, so the cache holds a shadow that the runner could disturb.
    ShadeOver({1, 0, -3});
    ModelRenderer& runner = ShadeOver({-1, 0, 0}).Moving();
    EXPECT_THAT(ColorAt({-1, 0, 0}), IsPurpleShadow());
    runner.Self().SetPosition(runner.Position() + Vec3(0, 0, 3));
    EXPECT_THAT(ColorAt({-1, 0, 3}), IsPurpleShadow());
    EXPECT_EQ(renderer.Stats().shadowTiles, 0);
    // The runner's old place must be bright again, and the still slab's shadow must have outlasted
    // the move.
    EXPECT_THAT(ColorAt({-1, 0, 0}), IsSunlit());
    EXPECT_THAT(ColorAt({1, 0, -3}), IsPurpleShadow());
}

TEST_F(RendererTest, ShadowsStayTrueWhileTheCameraCrossesTheWorld) {
    // Nine slabs stand 15 apart, and the camera stops every 3. Stops between slabs are at least 3
    // away from one on both axes, too far for a slab 1 wide to shade them.
    for (int stop = -60; stop <= 60; stop += 15) ShadeOver(Vec3(stop, 0, stop));
    for (int stop = -60; stop <= 60; stop += 3) {
        const Vec3 spot(stop, 0, stop);
        LookAt(spot);
        if (stop % 15 == 0) {
            EXPECT_THAT(ColorAt(spot), IsPurpleShadow()) << stop;
        } else {
            EXPECT_THAT(ColorAt(spot), IsSunlit()) << stop;
        }
    }
}

TEST_F(RendererTest, ASharedMaterialRestylesBuiltModels) {
    // The floor's model was built in the constructor, so the new surface reaches it only through
    // the shared material.
    floor.Set(Surface::Checker(kRed, kBlue, 2));
    const Vec3 one = ColorAt({1, 0, 1});
    EXPECT_THAT(one, testing::AnyOf(Looks(kRed), Looks(kBlue)));
    EXPECT_THAT(ColorAt({-1, 0, -1}), IsNear(one, 0.05f));
    // (1, 1) and (-1, -1) touch corner to corner and share a colour, and (-1, 1) has the other.
    // Whichever is which, red and blue add up to (1, 0, 1).
    EXPECT_THAT(ColorAt({-1, 0, 1}) + one, Looks({1, 0, 1}));
}

TEST_F(RendererTest, TranslucentPartsAndLinesShowOverTheFloor) {
    ModelBuilder pane;
    pane.Quad({0, 1, 0}, {1, 1}, Surface::Glowing(kBlue.WithAlpha(0.5f)));
    Show(pane, {0, 0, 0});
    // Half of blue (0, 0, 1) over half of the white floor gives (0.5, 0.5, 1).
    EXPECT_THAT(ColorAt({0, 1, 0}), IsNear(Vec3(0.5f, 0.5f, 1), 0.06f));

    LineRenderer& line = Object::Create("Line").Add<LineRenderer>();
    line.points = {{-2, 0.2f, 3}, {2, 0.2f, 3}};
    line.color = kGreen;
    line.width = 0.3f;
    EXPECT_THAT(ColorAt({0.5f, 0.2f, 3}), Looks(kGreen));
    line.dotSpacing = 1;
    // Dots 1 apart from x = -2 fall on whole numbers. With a width of 0.3 they reach 0.15 to each
    // side, so x = 0.5 is bare floor and x = 1 is a dot.
    EXPECT_THAT(ColorAt({0.5f, 0.2f, 3}), IsSunlit());
    EXPECT_THAT(ColorAt({1, 0.2f, 3}), Looks(kGreen));
}

TEST_F(RendererTest, TheSceneHidesACanvasBehindItWithEitherKindOfSmoothing) {
    Object& pad = Object::Create("Pad", {0, 0.02f, 0});
    Canvas::InWorld(pad, Canvas::Space::Floor, {400, 400});
    AddImage(pad, "Face", place::Stretch(), Sprite::Box(0, kBlue));
    ModelBuilder crate;
    crate.Box({0, 0.3f, 0}, {1, 0.6f, 1}, kRed);
    Show(crate, {1, 0, 0});
    // The crate must hide its part of the pad in both modes, so the canvas has to be tested
    // against the scene's depth in each.
    for (const bool multisampled : {false, true}) {
        renderer.SetMultisampled(multisampled);
        EXPECT_THAT(ColorAt({-1, 0, 0}), Looks(kBlue));
        EXPECT_THAT(ColorAt({1, 0.6f, 0}), Looks(kRed));
    }
}

TEST_F(RendererTest, PreviewsAndThumbnailsStandUprightOnAClearBackground) {
    ModelBuilder tower;
    tower.Box({0, 0.5f, 0}, {0.8f, 1, 0.8f}, Surface::Glowing(kRed));
    tower.Box({0, -0.5f, 0}, {0.8f, 1, 0.8f}, Surface::Glowing(kBlue));
    // The tower stands 100 below the floor, which hides it from the main camera, and the preview's
    // mask picks out its layer.
    Show(tower, {0, -100, 0}).Self().layer = 3;
    Camera& preview = Object::Create("Preview", {0, -100, -4}).Add<Camera>();
    preview.target = std::make_shared<RenderTexture>(RenderTexture{64, 64});
    preview.cullingMask = 1u << 3;
    preview.background = Color::Clear();

    Object& screen = Object::Create("Screen");
    Canvas::OnScreen(screen);
    Image& image = AddImage(screen, "Picture", place::Stretch(), {});
    for (const Sprite& sprite : {Sprite::Live(preview.target), Sprite::Thumbnail(tower.Build())}) {
        image.sprite = sprite;
        // ColorAt takes a world point, so the screen point is turned into one first. The middle is
        // at y = 160: 200 falls on the red upper half, 120 on the blue lower half, and x = 10
        // beside the tower, where the floor must show through.
        EXPECT_THAT(ColorAt(camera.ScreenToWorld({90, 200}, 5)), Looks(kRed));
        EXPECT_THAT(ColorAt(camera.ScreenToWorld({90, 120}, 5)), Looks(kBlue));
        EXPECT_THAT(ColorAt(camera.ScreenToWorld({10, 160}, 5)), IsSunlit());
    }
}

TEST_F(RendererTest, ThousandsOfPartsCostFewCallsAndWhatIsOutOfViewNone) {
    ModelBuilder row;
    for (int index = 0; index < 50; ++index) row.Box(Vec3(index * 0.05f, 0.5f, 0), Vec3(0.2f), kRed);
    for (int index = 0; index < 40; ++index) {
        Show(row, Vec3(-1, 0, index * -0.1f));
        Show(row, Vec3(50, 0, index));
    }
    renderer.Draw();
    renderer.Draw();
    // The 40 rows in view have 50 boxes each, which makes 2000, and the floor is one more. The 40
    // rows at x = 50 must add nothing.
    EXPECT_EQ(renderer.Stats().parts, 2001);
    EXPECT_LE(renderer.Stats().drawCalls, 5);
}

TEST_F(RendererTest, WritesAPngOrSaysThatItCannot) {
    renderer.Draw();
    Screenshot().SavePng(dataDir.Path() + "/screen.png");
    EXPECT_GT(std::filesystem::file_size(dataDir.Path() + "/screen.png"), 100u);
    EXPECT_THROW(Screenshot().SavePng(dataDir.Path() + "/missing/screen.png"), std::runtime_error);

    // Never through a link planted in its place.
    const std::string target = dataDir.Path() + "/notes";
    std::ofstream(target) << "mine";
    std::filesystem::create_symlink(target, dataDir.Path() + "/linked.png");
    Screenshot().SavePng(dataDir.Path() + "/linked.png");
    EXPECT_EQ(files::Read(target), "mine");
    // file_size follows links, so a link left in place would give the 4 bytes of "mine"; the
    // larger size shows that a real picture has replaced it.
    EXPECT_GT(std::filesystem::file_size(dataDir.Path() + "/linked.png"), 100u);
}

}  // namespace
}  // namespace engine
