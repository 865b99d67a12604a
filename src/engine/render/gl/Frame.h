#pragma once

#include <optional>

#include "engine/render/gl/Program.h"
#include "engine/render/gl/Target.h"

namespace engine {

/// The two targets behind the screen: the scene is drawn into one and reaches the other with smooth edges. The
/// interface is painted on the second, so that it stays crisp and can still hide behind the scene.
class Frame {
public:
    /// Without multisampling the edges are smoothed by a filter, which a software driver runs much faster.
    Frame(glm::ivec2 pixels, bool multisampled);

    const Target& Scene() const { return scene; }
    const Target& Finished() const { return finished; }
    glm::ivec2 Size() const { return size; }
    /// Carries the scene's colour and depth over and leaves the finished target bound.
    void Smooth() const;

private:
    glm::ivec2 size;
    Target scene;
    Target finished;
    std::optional<Program> filter;
};

}  // namespace engine
