#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <span>

#include "engine/render/Extent.h"
#include "engine/render/Material.h"

namespace engine {

enum class Shape : std::uint8_t { Box, Sphere, Dome, Cylinder, Capsule, Torus, Prism, Star, Quad, Disc, Shade };

/// One painted shape of a model. The setters chain after the `ModelBuilder` call that made it.
struct Part {
    Shape shape = Shape::Box;
    Vec3 centre{0.0f};
    /// The full extent along the part's own axes.
    Vec3 size{1.0f};
    Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Paint paint;
    float bevel = 0.0f;
    float taper = 1.0f;
    bool castsShadow = true;

    /// Rounds the edges of a box or cylinder by a radius in metres (at most half its thinnest side); 0 is sharp.
    Part& Bevel(float radius);
    /// Scales the top against the bottom: 0.6 makes a lamp shade, 1.3 a flower pot.
    Part& Taper(float topScale);
    /// Turns the part about its centre, in degrees: about z, then x, then y. Repeated calls add up.
    Part& Turn(float x, float y, float z);
    /// Stretches the part along its own axes.
    Part& Stretch(Vec3 factors);
    Part& NoShadow();
};

struct PlacedPart;

/// An immutable list of parts, as cheap to copy as a pointer. A default-made model is empty and draws nothing.
class Model {
public:
    Model() = default;

    bool Empty() const;
    std::span<const PlacedPart> Parts() const;
    /// Holds every solid part; shades don't count.
    Extent Bounds() const;
    /// Holds the shades too.
    Extent DrawnBounds() const;
    /// Differs between any two models that were built apart; 0 for a default-made one.
    std::uint64_t Id() const;

    bool operator==(const Model&) const = default;

private:
    friend class ModelBuilder;
    struct Data;
    std::shared_ptr<const Data> data;
};

/// Assembles a model in metres, y up, front toward +z, one part a line:
///
///     ModelBuilder lamp;
///     lamp.Cylinder({0, 0.5f, 0}, 0.03f, 1.0f, kBrass);
///     lamp.Cylinder({0, 1.1f, 0}, 0.25f, 0.3f, Surface::Glowing(kCream)).Taper(0.6f);
///     lamp.Shade({0, 0, 0}, {0.4f, 0.4f});
///     return lamp.Build();
///
/// The number of triangles follows each part's size on the screen, so small details are cheap.
class ModelBuilder {
public:
    /// Boxes and cylinders start with this bevel.
    static constexpr float kDefaultBevel = 0.04f;

    Part& Box(Vec3 centre, Vec3 size, Paint paint);
    Part& Sphere(Vec3 centre, float radius, Paint paint);
    Part& Ellipsoid(Vec3 centre, Vec3 radii, Paint paint);
    /// The upper half of an ellipsoid, closed below; `base` is the middle of its flat side, about which it turns.
    Part& Dome(Vec3 base, Vec3 radii, Paint paint);
    /// Upright.
    Part& Cylinder(Vec3 centre, float radius, float height, Paint paint);
    /// Upright, with its tip at the top.
    Part& Cone(Vec3 centre, float radius, float height, Paint paint);
    /// A cylinder from one point to another.
    Part& Rod(Vec3 from, Vec3 to, float radius, Paint paint);
    /// `from` and `to` are the centres of the two round ends.
    Part& Capsule(Vec3 from, Vec3 to, float radius, Paint paint);
    /// Lies flat; `radius` reaches the middle of the tube.
    Part& Torus(Vec3 centre, float radius, float tubeRadius, Paint paint);
    /// A gable roof: a triangle that points up, drawn out along z.
    Part& Prism(Vec3 centre, Vec3 size, Paint paint);
    /// A faceted five-pointed star that stands upright and faces z.
    Part& Star(Vec3 centre, float radius, float thickness, Paint paint);
    /// A rectangle of `size` (x, z) seen only from above: the cheapest floor, rug or lawn. Keep layers 5 mm apart.
    Part& Quad(Vec3 centre, Vec2 size, Paint paint);
    /// The round counterpart of `Quad`.
    Part& Disc(Vec3 centre, float radius, Paint paint);
    /// A soft contact shadow on the floor around a footprint of `size` (x, z), fading out over `softness` metres.
    Part& Shade(Vec3 centre, Vec2 size, float softness = 0.3f, float strength = 1.0f);

    /// Copies another model in, scaled, then turned about y by `yaw` degrees, then moved.
    void Add(const Model& model, Vec3 position = Vec3(0.0f), float yaw = 0.0f, float scale = 1.0f);
    /// The same with any turn (degrees, as `Part::Turn`) and scale.
    void Add(const Model& model, Vec3 position, Vec3 angles, Vec3 scale = Vec3(1.0f));

    Model Build() const;

private:
    Part& Append(Shape shape, Vec3 centre, Vec3 size, Paint paint);

    struct Nested {
        Model model;
        Mat4 transform;
    };
    std::deque<Part> parts;
    std::deque<Nested> nested;
};

}  // namespace engine
