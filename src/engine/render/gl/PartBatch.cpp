/*
 * Turns the added parts into as few instanced draws as their order allows. Add only records a part
 * and a sort key; Flush sorts the keys, uploads all instances in that order into one buffer and
 * draws each run of equal group and mesh with one call. Meshes are built when first drawn and
 * stay, each with its own vertex array, until the batch goes. A GL context must be current
 * whenever a batch is made, flushed or destroyed.
 */
#include "engine/render/gl/PartBatch.h"

#include <algorithm>
#include <cstddef>

namespace engine {
namespace {

struct Attribute {
    GLint components;
    GLenum type;
    std::size_t offset;
};

// Locations 0 and 1 hold the mesh vertex and 2 to 9 the entries below, in the same order as in
// `kPartVertex`.
constexpr GLuint kFirstInstanceAttribute = 2;
// The entries of four floats read beyond the field they name: `rounding` takes `taper` along, and
// `glow` the three floats after it. Reordering PartInstance would break this.
constexpr std::array<Attribute, 8> kInstanceAttributes{{
    {3, GL_FLOAT, 0},
    {3, GL_FLOAT, sizeof(Vec3)},
    {3, GL_FLOAT, sizeof(Vec3) * 2},
    {3, GL_FLOAT, sizeof(Vec3) * 3},
    {4, GL_FLOAT, offsetof(PartInstance, rounding)},
    {4, GL_UNSIGNED_BYTE, offsetof(PartInstance, color)},
    {4, GL_UNSIGNED_BYTE, offsetof(PartInstance, second)},
    {4, GL_FLOAT, offsetof(PartInstance, glow)},
}};

/// Stands in for no rounding at all, which the shader could not divide by.
constexpr float kSharp = 1e-5f;

/// A software driver works on vertices in this thread and starts on pixels, in others, only when flushed. Handing
/// its work over in helpings of this many triangles keeps both busy at once.
constexpr int kTrianglesPerHelping = 12000;

const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

template <class T>
void Upload(GLenum binding, GLuint buffer, const std::vector<T>& values, GLenum usage) {
    glBindBuffer(binding, buffer);
    glBufferData(binding, static_cast<GLsizeiptr>(values.size() * sizeof(T)), values.data(), usage);
}

}  // namespace

void KeepNearHalf(MeshKind& mesh, PartInstance& instance, const Vec4& eye) {
    // Taper narrows along the part's own y axis, so a tapered sphere would change its shape when
    // spun.
    if (mesh.shape != Shape::Sphere || instance.taper != 1.0f) return;
    const glm::mat3 axes(instance.transform);
    // The inverse takes the way from centre to eye back to the unit sphere, where the visible cap
    // lies around it. With w = 0 the centre drops out.
    const Vec3 pole = glm::normalize(glm::inverse(axes) * (Vec3(eye) - instance.transform[3] * eye.w));
    // Tied to the world, so that facets stand still while the object turns and touching spheres share them.
    const Vec3 across = glm::normalize(glm::cross(pole, Vec3(0.99f, 0.1f, 0.03f) * axes));
    // A pure rotation, applied before the axes stretch the sphere, so neither its surface nor its
    // winding changes.
    const glm::mat3 spun = axes * glm::mat3(across, pole, glm::cross(across, pole));
    for (int axis = 0; axis < 3; ++axis) instance.transform[axis] = spun[axis];
    mesh.edgeSteps = 0;
}

PartBatch::PartBatch() { glGenBuffers(1, &instanceBuffer); }

PartBatch::~PartBatch() {
    for (const Mesh& mesh : meshes) {
        // Meshes that were never drawn still hold the name 0, which GL ignores here.
        glDeleteVertexArrays(1, &mesh.layout);
        glDeleteBuffers(2, mesh.buffers.data());
    }
    glDeleteBuffers(1, &instanceBuffer);
}

void PartBatch::Add(std::uint16_t group, MeshKind mesh, PartInstance instance) {
    if (!mesh.Rounded()) instance.rounding = Vec3(kSharp);
    // Every shape is symmetric in x, so a mirrored one can be flipped back to keep its winding.
    if (glm::determinant(glm::mat3(instance.transform)) < 0) instance.transform[0] *= -1.0f;
    // The size is read before the push, so it is the new part's index. Group 2, mesh 5 and the
    // third part give 0x0002000500000002. No two keys are equal, so a plain sort keeps the order
    // of adding.
    keys.push_back(std::uint64_t{group} << 48 | static_cast<std::uint64_t>(mesh.Index()) << 32 | added.size());
    added.push_back(instance);
}

void PartBatch::Flush(RenderStats& stats, const std::function<void(std::uint16_t)>& beginGroup) {
    if (keys.empty()) return;
    std::ranges::sort(keys);
    sorted.clear();
    for (const std::uint64_t key : keys) sorted.push_back(added[key & 0xffffffff]);
    Upload(GL_ARRAY_BUFFER, instanceBuffer, sorted, GL_STREAM_DRAW);

    int nextHelping = stats.triangles;
    // Keys whose upper halves are A, A, B give the runs 0 to 2 and 2 to 3, ends excluded.
    for (std::size_t first = 0, end = 0; first < keys.size(); first = end) {
        const std::uint64_t key = keys[first];
        while (end < keys.size() && keys[end] >> 32 == key >> 32) ++end;
        if (first == 0 || keys[first - 1] >> 48 != key >> 48) beginGroup(static_cast<std::uint16_t>(key >> 48));

        const Mesh& mesh = BindMesh(static_cast<int>(key >> 32 & 0xffff));
        // Attribute pointers remember the buffer bound at the time of the call, and building a
        // mesh leaves its vertex buffer bound.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
        GLuint location = kFirstInstanceAttribute;
        for (const Attribute& attribute : kInstanceAttributes) {
            // OpenGL ES 3.0 has no first instance to pass to a draw, so the run's start goes into
            // the offsets. Colour bytes are normalized to 0 to 1.
            glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.type != GL_FLOAT,
                                  sizeof(PartInstance), BufferOffset(first * sizeof(PartInstance) + attribute.offset));
        }
        const auto count = static_cast<GLsizei>(end - first);
        const int triangles = count * mesh.indexCount / 3;
        // Flushing before the draw hands over what is already queued. From 0, a first run of 5000
        // triangles exceeds 3000 and flushes, and the next flush waits until a run would pass
        // 15000.
        if (software && stats.triangles + triangles > nextHelping + kTrianglesPerHelping / 4) {
            glFlush();
            nextHelping = stats.triangles + kTrianglesPerHelping;
        }
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr, count);
        stats.drawCalls += 1;
        stats.parts += count;
        stats.triangles += triangles;
    }
    // An element buffer bound later would otherwise replace the one in the last mesh's layout.
    glBindVertexArray(0);
    keys.clear();
    added.clear();
}

const PartBatch::Mesh& PartBatch::BindMesh(int index) {
    Mesh& mesh = meshes.at(static_cast<std::size_t>(index));
    if (mesh.layout != 0) {
        glBindVertexArray(mesh.layout);
        return mesh;
    }
    const ShapeMesh shape = BuildShapeMesh(MeshKind::FromIndex(index));
    mesh.indexCount = static_cast<GLsizei>(shape.indices.size());
    glGenVertexArrays(1, &mesh.layout);
    glBindVertexArray(mesh.layout);
    glGenBuffers(2, mesh.buffers.data());
    Upload(GL_ARRAY_BUFFER, mesh.buffers[0], shape.vertices, GL_STATIC_DRAW);
    // The bound vertex array records this binding, so `layout` has to be bound before.
    Upload(GL_ELEMENT_ARRAY_BUFFER, mesh.buffers[1], shape.indices, GL_STATIC_DRAW);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(ShapeVertex), BufferOffset(offsetof(ShapeVertex, core)));
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(ShapeVertex), BufferOffset(offsetof(ShapeVertex, normal)));
    for (GLuint location = 0; location < kFirstInstanceAttribute + kInstanceAttributes.size(); ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, location < kFirstInstanceAttribute ? 0 : 1);
    }
    return mesh;
}

}  // namespace engine
