/*
 * Checks how a remembered window place is fitted to the current screens and how it survives a
 * round trip through a file. Position and size are judged separately, so a window may keep its
 * size yet be placed anew.
 */
#include "engine/platform/WindowPlace.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/platform/TempDir.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

TEST(WindowPlaceTest, APlaceOffEveryScreenLosesItsPositionAndATooLargeOneItsSize) {
    // Each box is a position and a size: the second screen stands to the right of the first, from
    // x = 1920 to 3200, and is only 720 high.
    const ScreenBox screens[] = {{{0, 0}, {1920, 1080}}, {{1920, 0}, {1280, 720}}};
    const glm::ivec2 smallest{300, 500};
    struct Case {
        WindowPlace place;
        bool keepsPosition;
        bool keepsSize;
    };
    // The place at x = 1800 would straddle both screens up to 2400, so it loses its position only.
    // One of 2400 by 1100 fits neither screen and one of 100 by 100 is below the smallest size, so
    // both lose everything.
    const Case cases[] = {
        {{100, 50, 540, 960}, true, true},      {{2000, 10, 600, 700}, true, true},
        {{1800, 10, 600, 700}, false, true},    {{-4000, 300, 540, 960}, false, true},
        {{0, 0, 1920, 1080, true}, true, true}, {{0, 0, 2400, 1100}, false, false},
        {{0, 0, 100, 100}, false, false},
    };
    for (const Case& each : cases) {
        const FittedPlace fitted = FitOnScreens(each.place, screens, smallest);
        const WindowPlace& at = each.place;
        SCOPED_TRACE(fmt::format("{}x{} at {},{}", at.width, at.height, at.x, at.y));
        EXPECT_EQ(fitted.position.has_value(), each.keepsPosition);
        EXPECT_EQ(fitted.size.has_value(), each.keepsSize);
        EXPECT_EQ(fitted.fullscreen, each.place.fullscreen);
    }
    EXPECT_FALSE(FitOnScreens({0, 0, 540, 960}, {}, smallest).position) << "no screen known";
}

TEST(WindowPlaceTest, IsKeptInAFileThatMayBeMissingOrDamaged) {
    const TempDir folder;
    const std::string path = folder.Path() + "/window.json";
    EXPECT_FALSE(ReadWindowPlace(path));
    const WindowPlace place{12, -30, 640, 900, true};
    WriteWindowPlace(path, place);
    EXPECT_EQ(ReadWindowPlace(path), place);
    // The text is damaged twice over: the object isn't closed and x isn't a number.
    files::Replace(path, "{\"x\": \"left\"");
    EXPECT_FALSE(ReadWindowPlace(path));
    // The folder doesn't exist. The test passes if the failed write doesn't throw.
    WriteWindowPlace(folder.Path() + "/missing/window.json", place);
}

}  // namespace
}  // namespace engine
