#include "engine/render/Renderer.h"

#include <functional>
#include <optional>

#include "engine/animation/Animation.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Stage.h"
#include "engine/render/canvas/CanvasPainter.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/Studio.h"

namespace engine {
namespace {

/// Behind the interface of a scene that has no camera.
constexpr Color kBackdrop = Color::Hex(0x32285a);

}  // namespace

struct Renderer::Pipeline {
    void Resize(glm::ivec2 newSize) {
        if (size == newSize) return;
        size = newSize;
        scene.emplace(size.x, size.y, Target::Depth::Own);
        frame.emplace(size.x, size.y, Target::Depth::None);
        // Canvases in the world are painted after the smoothing, to stay crisp, and still hide behind the scene.
        frame->ShareDepthOf(*scene);
    }

    void SmoothEdges() const {
        frame->Bind();
        glDisable(GL_DEPTH_TEST);
        smoothing.Use();
        smoothing.Set("pixel", 1.0f / Vec2(size));
        glBindTexture(GL_TEXTURE_2D, scene->Texture());
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }

    DrawList list;
    ScenePainter painter;
    Studio studio{painter};
    CanvasPainter canvases{std::bind_front(&Studio::Thumbnail, &studio)};
    Program smoothing{shaders::kSmoothVertex, shaders::kSmoothFragment};
    glm::ivec2 size{0};
    std::optional<Target> scene;
    std::optional<Target> frame;
};

Renderer::Renderer() : pipeline(std::make_unique<Pipeline>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw() {
    Pipeline& p = *pipeline;
    p.Resize(glm::max(glm::ivec2(Input::ScreenSize()), 1));
    Animation::Get().ApplyPoses();
    p.list.Clear();
    for (const Drawable* drawable : Stage::Get().Drawables()) drawable->Draw(p.list);

    const auto seconds = static_cast<float>(Time::Now());
    for (const Camera* camera : Stage::Get().Cameras()) {
        if (camera->target) p.studio.DrawPreview(p.list, camera->CurrentView(), camera->target, seconds);
    }

    const Camera* camera = Camera::Main();
    const View view = camera ? camera->CurrentView() : View{.layers = 0, .background = kBackdrop};
    p.painter.Paint(p.list, view, *p.scene, camera ? ScenePainter::Shadows::Cast : ScenePainter::Shadows::None,
                    seconds);
    p.SmoothEdges();

    stats = p.painter.TakeStats();
    stats.drawCalls += 1;
    if (camera) p.canvases.PaintWorld(view, stats);
    p.canvases.PaintScreen(stats);
}

void Renderer::CopyToWindow() const { pipeline->frame.value().CopyTo(0, pipeline->size.x, pipeline->size.y); }

void Renderer::Finish() const { glFinish(); }

Bitmap Renderer::Capture() const { return pipeline->frame.value().Read(); }

}  // namespace engine
