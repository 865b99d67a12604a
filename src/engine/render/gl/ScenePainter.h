#pragma once

#include <array>
#include <optional>

#include "engine/render/gl/PartBatch.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/ShadowMap.h"
#include "engine/render/gl/Target.h"

namespace engine {

/// Draws a list of models as a view sees it: culled, lit, and each part as finely as its size on the screen asks.
class ScenePainter {
public:
    /// The shadow map serves one view, so previews and thumbnails go without.
    enum class Shadows { None, Cast };

    /// Clears the target and leaves premultiplied colour in it. `seconds` moves the water.
    void Paint(const DrawList& list, const View& view, const Target& target, Shadows shadows, float seconds);

    /// What was drawn since the last call.
    RenderStats TakeStats();

private:
    void Gather(const DrawList& list, const View& view);
    const Program& UseProgram(int variant);

    std::array<std::optional<Program>, 4> programs;
    PartBatch batch;
    RenderStats stats;
    ShadowMap shadowMap{batch, stats};
};

}  // namespace engine
