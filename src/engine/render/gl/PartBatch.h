#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/RenderStats.h"
#include "engine/render/gl/Driver.h"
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

/// Halves the cost of a sphere by spinning it inside its transform until its +y half faces the eye, and dropping the
/// other half. Leaves other shapes alone. With w = 0, `eye` is the direction to an eye at infinity.
void KeepNearHalf(MeshKind& mesh, PartInstance& instance, const Vec4& eye);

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
    bool software = IsSoftwareDriver();
    /// Group, mesh and place in `added`, from the highest bits down.
    std::vector<std::uint64_t> keys;
    std::vector<PartInstance> added;
    std::vector<PartInstance> sorted;
};

}  // namespace engine
