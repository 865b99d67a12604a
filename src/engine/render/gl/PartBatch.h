#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/RenderStats.h"
#include "engine/render/gl/ShapeMeshes.h"

namespace engine {

/// What the vertex shader knows of one part.
struct PartInstance {
    glm::mat4x3 transform;
    Vec3 rounding;
    float taper;
    std::uint32_t color;
    std::uint32_t second;
    float glow;
    float pattern;
    float cellsPerMetre;
    /// 1 when the pattern is laid out on the part and moves with it.
    float carriesPattern;
};

/// Gathers parts and draws each run of equal meshes in one instanced call. Unit meshes are built on first use.
class PartBatch {
public:
    PartBatch();
    ~PartBatch();
    PartBatch(const PartBatch&) = delete;
    PartBatch& operator=(const PartBatch&) = delete;

    /// Groups are drawn in rising order; within a group and a mesh, parts keep the order of adding.
    void Add(std::uint16_t group, MeshKind mesh, PartInstance instance);
    /// Draws and forgets what was added, calling `beginGroup` to set the GL state of each group.
    void Flush(RenderStats& stats, const std::function<void(std::uint16_t)>& beginGroup);

private:
    struct Mesh {
        GLuint layout = 0;
        std::array<GLuint, 2> buffers{};
        GLsizei indexCount = 0;
    };

    const Mesh& BindMesh(int index);

    std::array<Mesh, MeshKind::kCount> meshes{};
    GLuint instanceBuffer = 0;
    /// Group, mesh and place in `added`, from the highest bits down.
    std::vector<std::uint64_t> keys;
    std::vector<PartInstance> added;
    std::vector<PartInstance> sorted;
};

}  // namespace engine
