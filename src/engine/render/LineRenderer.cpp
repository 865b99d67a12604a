/*
 * Builds a line in each frame from two shared unit models, a ball and a rod, scaled and placed
 * between neighbouring points. A whole line gets a rod per segment with balls at the inner joints;
 * a dotted one gets balls only.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawList.h"

namespace engine {
namespace {

Model BuildBall() {
    ModelBuilder ball;
    ball.Sphere(Vec3(0.0f), 0.5f, Surface::Glowing(Color::White()));
    return ball.Build();
}

Model BuildRod() {
    ModelBuilder rod;
    rod.Rod(Vec3(0.0f), kForward, 0.5f, Surface::Glowing(Color::White()));
    return rod.Build();
}

}  // namespace

void LineRenderer::Draw(DrawList& list) const {
    static const Model ball = BuildBall();
    static const Model rod = BuildRod();
    const auto addBall = [&](Vec3 at) { list.Add({&ball, Compose(at, Quat(), Vec3(width)), color, LayerBit()}); };

    const bool dotted = dotSpacing > 0.0f;
    float nextDot = dotted ? static_cast<float>(glm::mod(Time::Now() * dotSpeed, double{dotSpacing})) : 0.0f;
    for (std::size_t index = 1; index < points.size(); ++index) {
        const Vec3 from = points[index - 1];
        const Vec3 direction = Normalized(points[index] - from);
        const float length = Distance(from, points[index]);
        if (dotted) {
            for (; nextDot <= length; nextDot += dotSpacing) addBall(from + direction * nextDot);
            // Carries the rest past the joint so that the spacing stays even: with dots 0.5 apart
            // from 0.2 on a 1 m segment, the next falls 0.2 into the following one.
            nextDot -= length;
        } else {
            list.Add({&rod, Compose(from, LookRotation(direction), {width, width, length}), color, LayerBit()});
            if (index > 1) addBall(from);
        }
    }
}

}  // namespace engine
