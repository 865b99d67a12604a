/*
 * Walks the object tree under each canvas and collects its images and text in a batch, parents
 * before children. A `Pen` carries the transform, tint and cuts down the tree, while the clip is
 * state of the batch that `PaintBranch` sets and puts back. `PaintWorld` and `PaintScreen` differ
 * in the pen they start from and in `onScreen`, which decides whether rectangles clip. Both end in
 * `Finish`, which flushes the batch and adds up its cost.
 */
#include "engine/render/canvas/CanvasPainter.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/render/View.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "engine/ui/SpriteData.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using Space = Canvas::Space;

// Limits the pen to the filled part of an image centred on its origin. For `Rightward` at 0.25 and
// a width of 100, `edge.x` is -25, so the line -x - 25 > 0 keeps the left quarter.
void CutToFill(Pen& pen, Fill fill, float amount, Vec2 size) {
    const Vec2 edge = (amount - 0.5f) * size;
    const float angle = 2 * kPi * amount;
    // Each line is (a, b, c), with a x + b y + c positive on the side that is painted.
    Vec3 first(0, 0, 1);
    Vec3 second(0, 0, 1);
    switch (fill) {
        // `PaintImage` narrows a bar instead of cutting it.
        case Fill::Bar: return;
        case Fill::Rightward: first = {-1, 0, edge.x}; break;
        case Fill::Leftward: first = {1, 0, edge.x}; break;
        case Fill::Upward: first = {0, -1, edge.y}; break;
        case Fill::Downward: first = {0, 1, edge.y}; break;
        case Fill::Clockwise:
        case Fill::Anticlockwise:
            const float side = fill == Fill::Clockwise ? 1 : -1;
            first = {side, 0, 0};
            second = {-side * std::cos(angle), std::sin(angle), 0};
            // The first line keeps the half where the sweep from the top begins, and the second
            // follows the angle. Clockwise at 0.25 they are x > 0 and y > 0, which together leave
            // the upper right quarter. Beyond one half a point need only satisfy one of them: at
            // 0.75 they are x > 0 or y < 0.
            pen.eitherSide = amount > 0.5f;
    }
    // Transposed, the matrix takes (x, y, 1) to the values of both lines at once.
    pen.toCuts = glm::transpose(glm::mat2x3(first, second));
}

// Intersects with `outer`, so a nested clip can only narrow the one around it. There is no
// division by w, since clips are set only for screen canvases, whose pens start with a w of 1.
QuadBatch::Bounds Within(QuadBatch::Bounds outer, const Pen& pen, Vec2 size) {
    const Vec2 reach = glm::abs(Vec2(pen.toClip * Vec3(size / 2.0f, 0)));
    const Vec2 centre(pen.toClip[2]);
    return {glm::max(outer.min, centre - reach), glm::min(outer.max, centre + reach)};
}

bool HasSolidBackdrop(const Object& object) {
    const Rect* rect = object.Get<Rect>();
    // A see-through or clipping rectangle affects its children too, so the whole branch is ruled
    // out.
    if (!object.ActiveSelf() || (rect && (rect->alpha < 1 || rect->clips))) return false;
    const Image* image = rect && rect->CoversWindow() ? object.Get<Image>() : nullptr;
    if (image && image->IsEnabled() && image->sprite && image->color.a >= 1 && image->fillAmount >= 1) {
        const SpriteData& data = image->sprite.Data();
        // Two opposite corners, half a unit inside the window, leave some slack for rounding.
        const Vec2 corner = Canvas::WindowSize() / 2.0f - 0.5f;
        if (data.kind == SpriteData::Kind::Box && data.radius == 0 && data.top.a >= 1 && data.bottom.a >= 1 &&
            rect->Contains(corner) && rect->Contains(-corner)) {
            return true;
        }
    }
    return std::ranges::any_of(object.Children(), [](const Object* child) { return HasSolidBackdrop(*child); });
}

}  // namespace

bool CanvasPainter::HidesScene() {
    return std::ranges::any_of(Interface::Canvases(), [](const Canvas* canvas) {
        return canvas->space == Space::Screen && HasSolidBackdrop(canvas->Self());
    });
}

void CanvasPainter::PaintWorld(const View& view, RenderStats& stats) {
    struct Seen {
        const Canvas* canvas;
        Pen pen;
        float depth;
    };
    const Mat4 worldToClip = view.projection * view.worldToEye;
    const Mat4 eyeToWorld = glm::inverse(view.worldToEye);
    const Frustum frustum(worldToClip);
    std::vector<Seen> seen;
    for (const Canvas* canvas : Interface::Canvases()) {
        if (canvas->space == Space::Screen || (view.layers >> canvas->Self().layer & 1) == 0) continue;
        const auto [right, up] = canvas->Axes(eyeToWorld);
        // Twice what the rectangle needs: labels and icons often overhang it.
        const float reach = glm::length(canvas->Self().Require<Rect>().Size()) * glm::length(right);
        if (!frustum.Touches(canvas->Position(), reach)) continue;
        // Takes (x, y, 1) to clip space: x along `right`, y along `up`, from the canvas's
        // position. The third column is therefore the position itself, and its z serves as the
        // depth.
        const Pen pen{worldToClip * glm::mat3x4(Vec4(right, 0), Vec4(up, 0), Vec4(canvas->Position(), 1))};
        seen.push_back({canvas, pen, pen.toClip[2].z});
    }
    // False sorts before true, so floor canvases come first within each group, then lower `order`,
    // then the farther ones, for nearer canvases to blend over them. Equal keys keep the order of
    // `Interface::Canvases`.
    std::ranges::stable_sort(seen, {}, [](const Seen& each) {
        const Canvas& canvas = *each.canvas;
        return std::tuple(canvas.alwaysOnTop, canvas.space != Space::Floor, canvas.order, -each.depth);
    });

    onScreen = false;
    // The two groups begin their batches differently, so each has its own, and those on top are
    // flushed last.
    for (const bool onTop : {false, true}) {
        sprites.Batch().Begin(!onTop);
        for (const Seen& each : seen) {
            if (each.canvas->alwaysOnTop == onTop) PaintBranch(each.canvas->Self(), each.pen);
        }
        Finish(stats);
    }
}

void CanvasPainter::PaintScreen(RenderStats& stats) {
    // Screen canvases measure from the window's middle: in a window 1280 wide, x = 640 becomes 1,
    // the right edge.
    const Vec2 scale = 2.0f / Canvas::WindowSize();
    const Pen window{glm::mat3x4(Vec4(scale.x, 0, 0, 0), Vec4(0, scale.y, 0, 0), Vec4(0, 0, 0, 1))};
    onScreen = true;
    sprites.Batch().Begin(false);
    for (const Canvas* canvas : Interface::Canvases()) {
        if (canvas->space != Space::Screen) continue;
        const Mat4& pose = canvas->Self().LocalToWorld();
        // The pose's z axis is left out, as a canvas is flat.
        PaintBranch(canvas->Self(), window.Transformed(pose[0], pose[1], pose[3]));
    }
    Finish(stats);
}

void CanvasPainter::Finish(RenderStats& stats) {
    sprites.Batch().Flush();
    stats.drawCalls += sprites.Batch().DrawCalls();
    stats.triangles += sprites.Batch().Triangles();
}

// The pen is a copy, so tint and grey reach this object and its descendants but not its siblings.
// An object without a `Rect` paints nothing itself and passes the pen on.
void CanvasPainter::PaintBranch(const Object& object, Pen pen) {
    const Rect* rect = object.Get<Rect>();
    if (!rect) return PaintChildren(object, pen);
    if (rect->alpha <= 0) return;
    pen.tint.a *= rect->alpha;
    if (rect->greyed) pen.grey = 1;
    const Vec2 size = rect->Size();
    // The middle as seen from the pivot: with pivot (0, 0) and size 100 by 40 it is (50, 20).
    // Squashing happens around it.
    const Vec2 centre = (0.5f - rect->Pivot()) * size;
    const Pen centred = pen.Transformed({rect->squash.x, 0}, {0, rect->squash.y}, centre);

    const Image* image = object.Get<Image>();
    if (image && image->IsEnabled()) PaintImage(*image, centred, size);

    const QuadBatch::Bounds outer = sprites.Batch().Clip();
    const bool clips = rect->clips && onScreen;
    // Set after the image, so that a rectangle clips its text and children but not its own
    // picture.
    if (clips) sprites.Batch().SetClip(Within(outer, centred, size));
    const Text* text = object.Get<Text>();
    if (text && text->IsEnabled()) PaintText(*text, centred, size);
    // Children are placed from the pivot, so the origin moves back there, still squashed.
    PaintChildren(object, centred.Moved(-centre));
    if (clips) sprites.Batch().SetClip(outer);
}

void CanvasPainter::PaintChildren(const Object& object, const Pen& pen) {
    for (const Object* child : object.Children()) {
        const Vec3 scale = child->LocalScale();
        if (!child->ActiveSelf() || scale.x * scale.y == 0) continue;
        // Depth is dropped, so a turn about y reads as a card being flipped.
        const glm::mat3 axes = glm::mat3_cast(child->LocalRotation());
        // Turned 60 degrees about y, the x axis becomes (0.5, 0), and the child is drawn at half
        // its width.
        PaintBranch(*child, pen.Transformed(axes[0] * scale.x, axes[1] * scale.y, child->LocalPosition()));
    }
}

void CanvasPainter::PaintImage(const Image& image, Pen pen, Vec2 size) {
    // Written as a negation so that a NaN amount is skipped as well.
    if (!(image.fillAmount > 0) || image.color.a <= 0) return;
    pen.tint = pen.tint * image.color;
    if (image.fillAmount < 1 && image.fill == Fill::Bar) {
        // It starts as a dot, since anything narrower would leave the round end of its track.
        const float width = Lerp(std::min(size.x, size.y), size.x, image.fillAmount);
        // Keeps the left end in place. At 200 by 20 and a quarter full, the width is 20 + 180 *
        // 0.25 = 65, and the centre moves by -67.5, so the bar still starts at -100.
        pen = pen.Moved({(width - size.x) / 2, 0});
        size.x = width;
    } else if (image.fillAmount < 1) {
        CutToFill(pen, image.fill, image.fillAmount, size);
    }
    sprites.Paint(pen, image.sprite, size);
}

void CanvasPainter::PaintText(const Text& text, const Pen& pen, Vec2 size) {
    // The layout is kept on the text between frames. Only an empty one or a changed box is noticed
    // here, so a new value or style shows once `layout` has been cleared.
    if (!text.layout || text.layout->box != size) {
        text.layout = std::make_shared<const TextLayout>(sprites.Set(text.Value(), text.Style(), size));
    }
    const TextLayout& layout = *text.layout;
    sprites.Paint(pen, layout, text.Style(), text.color);
    if (!text.showsCaret) return;
    // Measured in the laid-out size: at 50 the caret is 4 wide and 52 tall, with its middle 4
    // beyond the end of the text.
    sprites.Batch().Add(pen.Moved(layout.end + Vec2(0.08f * layout.size, 0)),
                        {.half = Vec2(0.04f, 0.52f) * layout.size, .top = text.color, .bottom = text.color});
}

}  // namespace engine
