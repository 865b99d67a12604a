/*
 * Draws canvases into an offscreen window and reads single pixels back as letters, so that a test
 * compares a short string with what it expects at a list of canvas points. The fixture sets the
 * screen size and the camera that the tests share. Each reading steps the game once before it
 * draws, so a change made between two readings shows in the second.
 */
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Utf8.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"

namespace engine {
namespace {

using place::At;
using place::Sized;
using place::Stretch;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};

/// A screen canvas over a black scene, seen as the game's camera sees it.
class CanvasPainterTest : public EngineTest {
protected:
    CanvasPainterTest() {
        Input::Get().SetScreenSize({270, 480});
        camera.background = Color::Black();
        // 15.8 up and 12.3 along z fit the pitch, as atan(15.8 / 12.3) is about 52 degrees, so the
        // camera looks at the world's origin. The yaw of 180 turns it towards -z, which puts -x on
        // the right of the picture.
        camera.Self().SetPose({0, 15.8f, 12.3f}, Euler(52, 180, 0));
    }

    /// One letter for each canvas point: 'r' for red, 'g' for green, '.' for neither.
    std::string Colors(const std::vector<Vec2>& points) {
        Step();
        renderer.Draw();
        const Bitmap picture = renderer.Capture();
        std::string letters;
        for (const Vec2& point : points) {
            const glm::ivec2 at(Canvas::ToScreen(point));
            const std::uint8_t* pixel = PixelAt(picture, at);
            // One channel must lead the other by more than 80 of 255, so white, black and a red at
            // a tenth of its strength (about 25) all give '.'.
            letters += pixel[0] > pixel[1] + 80 ? 'r' : pixel[1] > pixel[0] + 80 ? 'g' : '.';
        }
        return letters;
    }

    Vec2 Over(Vec3 point) const { return Canvas::FromScreen(camera.WorldToScreen(point)); }

    static Model Cube(Vec3 centre, float side) {
        ModelBuilder builder;
        builder.Box(centre, Vec3(side), kGreen);
        return builder.Build();
    }

    Window window{Window::Offscreen{}};
    Renderer renderer;
    Camera& camera = Object::Create("Camera").Add<Camera>();
    Object& screen = Canvas::OnScreen(Object::Create("Screen")).Self();
};

TEST_F(CanvasPainterTest, FillsGrowTheWayTheyAreNamed) {
    Image& image = AddImage(screen, "Fill", Sized(800, 400), Sprite::Box(0, kRed));
    const std::vector<Vec2> clockwiseFromTopRight{{150, 150}, {150, -150}, {-150, -150}, {-150, 150}};
    // The box runs from x = -400 to 400, so 0.4 rightward ends at -80 and takes in both left
    // points. By the same sum a bar at 0.1 would end at -320, yet it must still cover x = -150: it
    // is no plain cut.
    const std::tuple<Fill, float, const char*> cases[] = {
        {Fill::Rightward, 0.4f, "..rr"}, {Fill::Leftward, 0.4f, "rr.."},      {Fill::Upward, 0.4f, ".rr."},
        {Fill::Downward, 0.4f, "r..r"},  {Fill::Clockwise, 0.25f, "r..."},    {Fill::Clockwise, 0.7f, "rrr."},
        {Fill::Clockwise, 0, "...."},    {Fill::Anticlockwise, 0.2f, "...r"}, {Fill::Bar, 0.1f, "..rr"},
    };
    for (const auto& [fill, amount, expected] : cases) {
        image.fill = fill;
        image.fillAmount = amount;
        EXPECT_EQ(Colors(clockwiseFromTopRight), expected) << static_cast<int>(fill) << " at " << amount;
    }
}

TEST_F(CanvasPainterTest, AMaskCutsOnlyWhatIsInsideIt) {
    Rect& mask = AddRect(screen, "Mask", At(0, 200, 200, 200));
    mask.clips = true;
    AddImage(mask.Self(), "Inside", Sized(900, 900), Sprite::Box(0, kRed));
    AddImage(screen, "After", At(0, -200, 100, 100), Sprite::Emoji("🟥"));
    // The mask spans x from -100 to 100 and y from 100 to 300, so its larger child is cut at (150,
    // 200) and (0, 50). The last point shows that the clipping ends with the mask's own children.
    EXPECT_EQ(Colors({{0, 200}, {150, 200}, {0, 50}, {0, -200}}), "r..r");
    mask.alpha = 0.1f;
    EXPECT_EQ(Colors({{0, 200}}), ".");
}

TEST_F(CanvasPainterTest, AFloorCanvasReadsUprightAndHidesBehindModels) {
    Canvas& canvas = Canvas::InWorld(Object::Create("Pad"), Canvas::Space::Floor, {400, 400});
    AddImage(canvas.Self(), "TopRight", Stretch(200, 0, 0, 200), Sprite::Box(0, kRed));
    const Vec2 spot = Over({-1, 0, -1});
    ASSERT_TRUE(spot.x > 0 && spot.y > 0);
    EXPECT_EQ(Colors({spot, {-spot.x, spot.y}, {spot.x, -spot.y}}), "r..");

    Object::Create("Crate").Add<ModelRenderer>(Cube({-1, 0.5f, -1}, 1));
    EXPECT_EQ(Colors({spot}), "g");
    canvas.alwaysOnTop = true;
    EXPECT_EQ(Colors({spot}), "r");
}

TEST_F(CanvasPainterTest, PicturesSurviveAnAtlasThatOverflowsInMidFrame) {
    AddImage(screen, "First", At(-300, 600, 200, 200), Sprite::Emoji("🟥"));
    for (char32_t emoji = 0x1F400; emoji < 0x1F500; ++emoji) {
        AddImage(screen, "Filler", Sized(20, 20), Sprite::Emoji(utf8::Encode(emoji)));
    }
    AddImage(screen, "Last", At(300, 600, 200, 200), Sprite::Thumbnail(Cube({5, 5, 5}, 3)));
    // The first frame has to make the pictures while it draws them; the second works with whatever
    // the first has left in the atlas.
    for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(Colors({{-300, 600}, {300, 600}}), "rg");
}

TEST_F(CanvasPainterTest, ALivePreviewShowsUprightOnABackdropThatReplacesTheScene) {
    Object::Create("Crate").Add<ModelRenderer>(Cube({0, 1, 0}, 1));
    const auto texture = std::make_shared<RenderTexture>(RenderTexture{64, 64});
    Camera& preview = Make<Camera>([&](Camera& made) { made.target = texture; });
    preview.background = Color::Clear();
    preview.orthographic = true;
    preview.orthographicSize = 2;
    preview.Self().SetPose({0, 0, 10}, Yaw(180));
    Image& backdrop = AddImage(screen, "Backdrop", place::Window(), Sprite::Box(0, kRed));
    AddImage(screen, "Preview", At(0, -500, 400, 400), Sprite::Live(texture));
    // With the size of 2 as half the height, 4 world units fill 400 points: the crate's centre at
    // y = 1 lands 100 above the picture's middle, at -400. At -600 the clear background lets the
    // backdrop through.
    EXPECT_EQ(Colors({{0, -400}, {0, -600}, Over({0, 1, 0})}), "grr");

    backdrop.Area().alpha = 0.1f;
    EXPECT_EQ(Colors({Over({0, 1, 0})}), "g");
}

}  // namespace
}  // namespace engine
