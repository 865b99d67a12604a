/*
 * Runs a particle effect: `Play` arms the flags, and each late update moves, ages and removes the
 * living particles before it emits new ones, which thus start at age 0. Drawing changes nothing
 * and works out size, alpha and turn from each one's age. Attached particles live in the object's
 * space and follow it; the others are put into the world once, at emission.
 */
#include "engine/render/Particles.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace engine {
namespace {

/// The shares of its life that a particle spends popping in and going away.
constexpr float kPopShare = 0.12f;
constexpr float kVanishShare = 0.35f;

Model BuildBall() {
    ModelBuilder ball;
    ball.Sphere(Vec3(0.0f), 0.5f, Surface{.glow = 0.5f});
    return ball.Build();
}

}  // namespace

void Particles::Play() {
    // The burst waits for the late update, since an effect is often shown first and put in its place afterwards.
    emitting = burstDue = true;
    elapsed = owed = 0.0f;
}

void Particles::Stop() { emitting = burstDue = false; }

// Up to the end of the longest life: 2 s of emission and lives up to 1.5 s make 3.5 s, a lone
// burst 1.5 s.
float Particles::Duration() const { return (style.rate > 0.0f ? style.emitSeconds : 0.0f) + style.life.most; }

void Particles::OnEnable() {
    Drawable::OnEnable();
    dice += static_cast<std::uint32_t>(Time::Frame()) * 2654435761u;
    if (playOnEnable) Play();
}

void Particles::OnDisable() {
    Drawable::OnDisable();
    Stop();
    particles.clear();
}

void Particles::OnLateUpdate() {
    const float seconds = Time::Delta();
    // Held at 0, since a drag of 3 over half a second would give -0.5 and throw particles
    // backwards.
    const float kept = std::max(1.0f - style.drag * seconds, 0.0f);
    for (Particle& particle : particles) {
        particle.velocity = (particle.velocity - kUp * (style.gravity * seconds)) * kept;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (emitting) EmitDue(seconds);
}

void Particles::EmitDue(float seconds) {
    if (burstDue) Emit(style.burst);
    burstDue = false;
    owed += style.rate * seconds;
    Emit(static_cast<int>(owed));
    // Keeps the fraction for later: at 20 a second and 0.02 s a frame, 0.4 is added each time, so
    // the third frame emits one and keeps 0.2.
    owed -= std::floor(owed);

    elapsed += seconds;
    // A lone burst is over at once; a looped one waits out `emitSeconds` for its next.
    if (!style.loop && style.rate <= 0.0f) Stop();
    if (!Time::Reached(elapsed, style.emitSeconds)) return;
    elapsed = 0.0f;
    emitting = burstDue = emitting && style.loop;
}

void Particles::Emit(int count) {
    for (int index = 0; index < count; ++index) {
        const float around = 360.0f * static_cast<float>(index) / static_cast<float>(count);
        // Each takes its own slice of the circle, so that no burst comes out lopsided.
        const float yaw = around + Roll({0.0f, 360.0f / static_cast<float>(count)});
        const Vec3 direction = style.ring ? Yaw(around) * kForward : RollDirection(style.spread, yaw);
        Particle particle{.position = style.area * Vec3{Roll({-1, 1}), Roll({-1, 1}), Roll({-1, 1})},
                          .velocity = direction * Roll(style.speed),
                          .spinAxis = style.faceCamera ? kForward : RollDirection(180.0f, Roll({0.0f, 360.0f})),
                          .spin = Roll({-style.spin, style.spin}),
                          .size = Roll(style.size),
                          .life = Roll(style.life)};
        // Reuses the last roll; its high bits vary better than the low ones, which repeat in short
        // cycles.
        if (!style.colors.empty()) particle.color = style.colors[(dice >> 16) % style.colors.size()];
        if (!style.attached) {
            const float scale = Self().WorldScale().x;
            particle.position = Self().ToWorld(particle.position);
            particle.velocity = Self().Rotation() * particle.velocity * scale;
            particle.size *= scale;
        }
        particles.push_back(particle);
    }
}

float Particles::Roll(ParticleStyle::Range range) {
    dice = dice * 1664525u + 1013904223u;
    return Lerp(range.least, range.most, static_cast<float>(dice >> 8) / (1 << 24));
}

Vec3 Particles::RollDirection(float spreadDegrees, float yaw) {
    // An even roll of the height, not of the angle, spreads directions evenly over the cap; 180
    // degrees covers the whole sphere.
    const float up = Roll({std::cos(glm::radians(spreadDegrees)), 1.0f});
    return Yaw(yaw) * Vec3(0.0f, up, std::sqrt(std::max(1.0f - up * up, 0.0f)));
}

void Particles::Draw(DrawList& list) const {
    if (particles.empty()) return;
    static const Model ball = BuildBall();
    const Camera* camera = style.faceCamera ? Camera::Main() : nullptr;
    Quat facing = camera ? camera->Self().Rotation() * Yaw(180.0f) : Quat();
    // Cancels the object's rotation, which the pose is multiplied by below.
    if (camera && style.attached) facing = glm::inverse(Self().Rotation()) * facing;

    for (const Particle& particle : particles) {
        const float progress = particle.age / particle.life;
        // Falls from 1 to 0 over the last 35% of life, and is 0.5 at 82.5%.
        const float left = Clamp01((1.0f - progress) / kVanishShare);
        const float size = particle.size * Lerp(1.0f, style.growth, progress) *
                           Lerp(0.4f, 1.0f, Clamp01(progress / kPopShare)) * (style.fade ? 1.0f : left);
        // The added second gives particles different angles from the start.
        const Quat turn = glm::angleAxis(glm::radians(particle.spin * (particle.age + 1.0f)), particle.spinAxis);
        const Mat4 pose = Compose(particle.position, facing * turn, Vec3(size));
        list.Add({style.model.Empty() ? &ball : &style.model, style.attached ? Self().LocalToWorld() * pose : pose,
                  particle.color.WithAlpha(particle.color.a * (style.fade ? left : 1.0f)), LayerBit()});
    }
}

}  // namespace engine
