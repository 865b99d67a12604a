/*
 * Checks where elements end up when the window, their anchors or their siblings change. Tests
 * build rects under a full-screen canvas, take a step so that layouts can settle, and compare
 * centres and sizes in canvas units. The origin is the middle of the window with y pointing up, so
 * a window 1920 high has its top edge at 960.
 */
#include "engine/ui/Layout.h"

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ElementTweens.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using namespace place;

auto Is(float x, float y) { return IsNear(Vec2(x, y), 0.01f); }

class LayoutTest : public EngineTest {
protected:
    Object& screen = Canvas::OnScreen(Object::Create("Screen")).Self();
};

TEST_F(LayoutTest, ElementsFollowTheWindowEvenWhileHidden) {
    const Rect& corner = AddRect(screen, "Corner", TopRight(-100, -50, 80, 80));
    Object& panel = AddRect(screen, "Panel", Stretch(40, 200, 40, 0)).Self();
    const Rect& footer = AddRect(panel, "Footer", BottomLeft(10, 10, 20, 20));
    Rect& dimmer = AddRect(screen, "Dimmer", Window());
    panel.SetActive(false);
    dimmer.Self().SetActive(false);

    const struct {
        Vec2 pixels, window;
        float top;
    } cases[] = {{{540, 960}, {1080, 1920}, 960}, {{540, 1200}, {1080, 2400}, 1200}, {{1920, 960}, {3840, 1920}, 960}};
    for (const auto& [pixels, window, top] : cases) {
        Input::Get().SetScreenSize(pixels);
        Step();
        // Stays at 540 - 100 = 440 even in the window 3840 wide, because the canvas area keeps its
        // width of 1080. Only the rect placed with Window() spans the full width.
        EXPECT_THAT(corner.Centre(), Is(440, top - 50));
        EXPECT_THAT(corner.AnchoredPosition(), Is(-100, -50));
        // The panel's left inset of 40 and the footer's 10 give -540 + 50 = -490. The panel is
        // hidden, yet its child must follow.
        EXPECT_THAT(footer.Centre(), Is(-490, 10 - top));
        EXPECT_THAT(dimmer.Size(), Is(window.x, window.y));
        EXPECT_THAT(Vec2(Canvas::FromScreen(pixels)), Is(window.x / 2, top));
    }
}

TEST_F(LayoutTest, AnchoredAndWorldPositionsAreOneAndTheSame) {
    Rect& star = AddRect(screen, "Star", Top(0, -100, 50, 50));
    star.Play(tween::Move(star.Self(), {200, 0, 0}, 0.1f));
    Run(0.2f);
    // World height 0 lies 960 below the top anchor. The other way round, 60 below the top is 960 -
    // 60 = 900.
    EXPECT_THAT(star.AnchoredPosition(), Is(200, -960));
    star.Play(tween::AnchoredMove(star, {0, -60}, 0.1f));
    Run(0.2f);
    EXPECT_THAT(star.Position(), IsAt({0, 900, 0}));
}

TEST_F(LayoutTest, ASpanCoversItsLineAndNoMore) {
    Rect& line = AddRect(screen, "Line", At(0, 0));
    line.Span({-100, -100}, {200, 300}, 20);
    for (const Vec2& point : {Vec2(-100, -100), Vec2(50, 100), Vec2(200, 300)}) EXPECT_TRUE(line.Contains(point));
    // The line runs along (3, 4) and reaches 10 to either side. The first point lies 25 to its
    // side, the second 25 beyond its end, and the third in a corner of its bounding box.
    for (const Vec2& point : {Vec2(70, 85), Vec2(215, 320), Vec2(200, -100)}) EXPECT_FALSE(line.Contains(point));
}

TEST_F(LayoutTest, AGridClosesRanksWhenItsChildrenChange) {
    Rect& grid = AddRect(screen, "Grid", At(0, 0, 400, 0).Pivot(0.5f, 1));
    grid.Self().Add<Layout>(
        Arrangement{.columns = 2, .spacing = {10, 10}, .padding = {5, 5}, .align = {0, 1}, .fitsHeight = true});
    std::vector<Rect*> cells;
    cells.reserve(4);
    for (int i = 0; i < 4; ++i) cells.push_back(&AddRect(grid.Self(), "Cell", Sized(100, 50)));
    // The grid's top left corner is (-200, 0). Padding 5 and half a cell give (-145, -30); the
    // next column is 100 + 10 further right, the next row 50 + 10 lower.
    const auto first = Is(-145, -30), second = Is(-35, -30), third = Is(-145, -90);

    Step();
    EXPECT_THAT(cells[2]->Centre(), third);
    EXPECT_THAT(grid.Size(), Is(400, 120));

    cells[0]->Self().SetActive(false);
    Step();
    EXPECT_THAT(cells[2]->Centre(), second);

    cells[3]->Self().SetSiblingIndex(0);
    Step();
    // The order is now 3, 0, 1, 2 with cell 0 hidden, so destroying cell 1 moves cell 2 up to
    // second place and leaves one row: 5 + 50 + 5 = 60.
    EXPECT_THAT(cells[3]->Centre(), first);

    cells[1]->Self().Destroy();
    Step();
    EXPECT_THAT(cells[2]->Centre(), second);
    EXPECT_THAT(grid.Size(), Is(400, 60));
}

TEST_F(LayoutTest, NestedLayoutsSettleInOneStepAndThenRest) {
    Object& column = AddRect(screen, "Column", At(0, 0)).Self();
    Layout& outer = column.Add<Layout>(Arrangement{.columns = 1});
    Object& row = AddRect(column, "Row", {}).Self();
    Layout& inner = row.Add<Layout>(Arrangement{.fitsWidth = true, .fitsHeight = true});
    Rect& item = AddRect(row, "Item", Sized(100, 100));
    const Rect& below = AddRect(column, "Below", Sized(100, 100));
    Step();

    item.SetSize({100, 300});
    Step();
    // The column is 300 + 100 high and centred, so it starts at 200: the item's centre is 200 -
    // 150 = 50, the one below -100 - 50 = -150. The row must take its new height before the column
    // places it, all in one step.
    EXPECT_THAT(item.Centre(), Is(0, 50));
    EXPECT_THAT(below.Centre(), Is(0, -150));
    // Layouts at rest must report no further change.
    EXPECT_FALSE(outer.Settle() || inner.Settle());
}

TEST(SpriteTest, SpritesDescribedAlikeAreEqual) {
    const auto badge = [](float border) { return Sprite::Icon({{Sprite::Emoji("⭐").Bordered(border, {})}}); };
    EXPECT_EQ(badge(2), badge(2));
    EXPECT_NE(badge(2), badge(3));
    EXPECT_NE(badge(2), Sprite());
}

}  // namespace
}  // namespace engine
