/*
 * Computes signed distances to a shape's edge, positive outside, and stores them as bytes.
 * Pictures are measured by `SquaredDistances`, which lets `Spread` pass along columns and then
 * rows; paths are measured exactly, pixel by pixel. Squares are kept until the end because they
 * can be added axis by axis. `Outlined` uses the outer distances alone and returns an ordinary
 * picture, not a field.
 */
#include "engine/render/canvas/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace engine::distance_field {
namespace {

constexpr float kFar = 1e9f;

void Store(std::uint8_t* pixel, float distance) {
    // On the edge this gives 0.5, stored as 128; 7 pixels outside gives 0.25, stored as 64.
    // Anything past the reach is clamped.
    const float value = std::clamp(0.5f - distance / (2.0f * kReach), 0.0f, 1.0f);
    std::fill_n(pixel, 4, static_cast<std::uint8_t>(std::lround(value * 255.0f)));
}

/// Replaces each squared distance by the least that a neighbour along the line offers. Nothing beyond the reach can
/// be stored, so the search stops there.
void Spread(std::vector<float>& grid, int first, int stride, int count, std::vector<float>& line) {
    line.resize(static_cast<size_t>(count));
    // The grid is overwritten in place, so the search reads a copy; otherwise lowered values would
    // spread further along the same line.
    for (int i = 0; i < count; ++i) line[i] = grid[first + i * stride];
    for (int i = 0; i < count; ++i) {
        float best = line[i];
        // Distances are never negative, so once the square of the step alone reaches `best`, no
        // farther neighbour can improve on it.
        for (int step = 1; step <= kReach && static_cast<float>(step * step) < best; ++step) {
            const float nearer = std::min(i >= step ? line[i - step] : kFar, i + step < count ? line[i + step] : kFar);
            best = std::min(best, nearer + static_cast<float>(step * step));
        }
        grid[first + i * stride] = best;
    }
}

/// Squared distances to the covered part of the picture, or to the uncovered part.
std::vector<float> SquaredDistances(const Pixels& picture, bool toCovered) {
    std::vector<float> grid(static_cast<size_t>(picture.width * picture.height));
    for (size_t i = 0; i < grid.size(); ++i) {
        const float alpha = static_cast<float>(picture.rgba[i * 4 + 3]) / 255.0f;
        const float coverage = toCovered ? alpha : 1.0f - alpha;
        // A partly covered pixel tells how far from its centre the edge passes.
        const float gap = std::max(0.0f, 0.5f - coverage);
        // A coverage of 0.2 puts the edge 0.3 away, stored as 0.09; from one half upward the
        // distance is 0. Uncovered pixels start far away and get their value from `Spread`.
        grid[i] = coverage <= 0.0f ? kFar : gap * gap;
    }
    std::vector<float> line;
    // For covered ground 4 rows down and 3 columns across, this pass leaves 16 in its column, and
    // the next adds 9 to make 25, a distance of 5.
    for (int x = 0; x < picture.width; ++x) Spread(grid, x, picture.width, picture.height, line);
    for (int y = 0; y < picture.height; ++y) Spread(grid, y * picture.width, 1, picture.width, line);
    return grid;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // The floor avoids dividing by zero when both ends coincide; the share is then 0 and the
    // distance is to that point.
    const float share = glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-6f);
    return glm::distance(point, from + along * std::clamp(share, 0.0f, 1.0f));
}

float DistanceToPath(Vec2 point, const std::vector<Vec2>& path, bool filled) {
    float distance = kFar;
    bool inside = false;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec2 from = path[i];
        // The last point joins the first when filled. Otherwise it forms a segment with itself, so
        // a path of a single point still makes a dot.
        const Vec2 to = i + 1 < path.size() ? path[i + 1] : filled ? path.front() : from;
        distance = std::min(distance, DistanceToSegment(point, from, to));
        // Counts the edges to the right of the point; an odd number means inside. Testing both
        // ends with the same strict comparison counts a shared corner once and skips level edges,
        // which would divide by zero below.
        const bool crosses = (from.y > point.y) != (to.y > point.y);
        if (crosses && point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) inside = !inside;
    }
    return filled && inside ? -distance : distance;
}

}  // namespace

Pixels FromCoverage(const Pixels& picture) {
    Pixels field = picture.Padded(kReach);
    const std::vector<float> outside = SquaredDistances(field, true);
    const std::vector<float> inside = SquaredDistances(field, false);
    // At least one of the two distances is 0 at any pixel, so the difference is the signed
    // distance. An alpha of 0.7 gives 0 - 0.2 = -0.2, just inside.
    for (size_t i = 0; i < outside.size(); ++i) Store(&field.rgba[i * 4], std::sqrt(outside[i]) - std::sqrt(inside[i]));
    return field;
}

Pixels FromPaths(const std::vector<std::vector<Vec2>>& paths, bool filled, float radius, int side) {
    Pixels field(side + 2 * kReach, side + 2 * kReach);
    const float pixelsPerUnit = static_cast<float>(side) / 100.0f;
    const float middle = static_cast<float>(field.width - 1) / 2.0f;
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            // Rows run downward and the paths' y upward, hence the swapped subtraction. With a
            // side of 50, column 14 is at (14 - 38.5) / 0.5 = -49, half a pixel inside the left
            // border.
            const Vec2 point = Vec2(static_cast<float>(x) - middle, middle - static_cast<float>(y)) / pixelsPerUnit;
            float distance = kFar;
            // The least distance unites the paths, so where filled ones overlap they stay filled.
            for (const auto& path : paths) distance = std::min(distance, DistanceToPath(point, path, filled));
            // The radius is in path units, so it comes off before scaling to pixels.
            Store(field.At(x, y), (distance - radius) * pixelsPerUnit);
        }
    }
    return field;
}

Pixels Outlined(const Pixels& picture, float width, Color color) {
    Pixels result = picture.Padded(kReach);
    const std::vector<float> outside = SquaredDistances(result, true);
    const float channels[] = {color.r, color.g, color.b, 1.0f};
    // Stops a pixel short of the padding, leaving room for the soft edge.
    const float reach = std::min(width, kReach - 1.0f);
    for (size_t i = 0; i < outside.size(); ++i) {
        std::uint8_t* pixel = &result.rgba[i * 4];
        // Fades over one pixel: for a width of 3 it is 1 at distance 2.5, one half at 3, and 0 at
        // 3.5.
        const float outline = std::clamp(reach + 0.5f - std::sqrt(outside[i]), 0.0f, 1.0f) * color.a;
        // The outline fills only what the picture leaves uncovered, and is worked out before the
        // loop changes alpha. Colours must be premultiplied, which keeps the sums within 255: an
        // alpha of 155 over a solid outline gains 100.
        const float showing = outline * static_cast<float>(255 - pixel[3]);
        for (int c = 0; c < 4; ++c) pixel[c] = static_cast<std::uint8_t>(pixel[c] + channels[c] * showing);
    }
    return result;
}

}  // namespace engine::distance_field
