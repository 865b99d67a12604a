/*
 * Draws a frame in a fixed order. Poses are applied first, then the drawables on the stage fill
 * one list that serves both the previews and the main view. Cameras with a target are painted
 * before the scene, which goes into an offscreen frame, and the canvases come last. `CopyToWindow`
 * and `Capture` read that finished frame, so they need a `Draw` before them.
 */
#include "engine/render/Renderer.h"

#include <functional>
#include <optional>
#include <stdexcept>

#include "engine/animation/Animation.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Stage.h"
#include "engine/render/canvas/CanvasPainter.h"
#include "engine/render/gl/Driver.h"
#include "engine/render/gl/Frame.h"
#include "engine/render/gl/Studio.h"

namespace engine {
namespace {

/// Behind the interface of a scene that has no camera.
constexpr Color kBackdrop = Color::Hex(0x32285a);

}  // namespace

struct Renderer::Pipeline {
    DrawList list;
    ScenePainter painter;
    Studio studio{painter};
    // The callback holds a pointer to `studio`, so `studio` is declared first, and the pipeline
    // must stay at one address.
    CanvasPainter canvases{std::bind_front(&Studio::Thumbnail, &studio)};
    std::optional<Frame> frame;

    /// What the last `Draw` made. Asking before the first one is a fault of the caller.
    const Frame& Drawn() const {
        if (!frame) throw std::logic_error("Nothing has been drawn yet");
        return *frame;
    }
};

Renderer::Renderer() : multisampled(!IsSoftwareDriver()), pipeline(std::make_unique<Pipeline>()) {}

// Defined here because `unique_ptr` can only delete a `Pipeline` where that type is complete.
Renderer::~Renderer() = default;

void Renderer::Draw() {
    Pipeline& p = *pipeline;
    // A screen size of 0 still gives a frame of one pixel a side.
    const glm::ivec2 size = glm::max(glm::ivec2(Input::ScreenSize()), 1);
    if (!p.frame || p.frame->Size() != size) p.frame.emplace(size, multisampled);

    Animation::Get().ApplyPoses();
    p.list.Clear();
    for (const Drawable* drawable : Stage::Get().Drawables()) drawable->Draw(p.list);

    const auto seconds = static_cast<float>(Time::Now());
    for (const Camera* camera : Stage::Get().Cameras()) {
        if (camera->target) p.studio.DrawPreview(p.list, camera->CurrentView(), camera->target, seconds);
    }

    const Camera* camera = CanvasPainter::HidesScene() ? nullptr : Camera::Main();
    // Without a camera the view selects no layers, leaving only the background.
    const View view = camera ? camera->CurrentView() : View{.layers = 0, .background = kBackdrop};
    const auto shadows = camera ? ScenePainter::Shadows::Cast : ScenePainter::Shadows::None;
    p.painter.Paint(p.list, view, p.frame->Scene(), shadows, seconds);
    p.frame->Smooth();

    stats = p.painter.TakeStats();
    // Added to whatever the painter counted, it also makes `HasDrawn` true after a frame with an
    // empty scene.
    stats.drawCalls += 1;
    if (camera) p.canvases.PaintWorld(view, stats);
    p.canvases.PaintScreen(stats);
}

void Renderer::CopyToWindow() const {
    const Frame& frame = pipeline->Drawn();
    frame.Finished().CopyTo(0, frame.Size().x, frame.Size().y);
}

void Renderer::SetMultisampled(bool value) {
    multisampled = value;
    // The frame takes its sampling when it is built, so the next `Draw` has to build another.
    // Until then the cleared stats keep `HasDrawn` false, and `Screenshot` stays away from
    // `Drawn`, which would throw.
    pipeline->frame.reset();
    stats = {};
}

void Renderer::Finish() const { glFinish(); }

Bitmap Renderer::Capture() const { return pipeline->Drawn().Finished().Read(); }

}  // namespace engine
