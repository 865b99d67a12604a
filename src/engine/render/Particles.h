#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Model.h"

namespace engine {

/// What an effect throws, and how. Name only what differs: `{.colors = {kGold}, .burst = 20, .gravity = 9}`.
struct ParticleStyle {
    /// Each particle draws its own value between the two.
    struct Range {
        float least = 0.0f;
        float most = least;
    };

    /// Left empty, a white ball one metre across.
    Model model{};
    /// Each particle is tinted by one of these.
    std::vector<Color> colors{};
    /// Thrown at once when the effect starts.
    int burst = 0;
    /// Thrown each second, for `emitSeconds` or, with `loop`, until stopped.
    float rate = 0.0f;
    float emitSeconds = 1.0f;
    bool loop = false;
    Range life{0.6f, 0.9f};
    Range speed{1.0f, 2.0f};
    /// The model's scale.
    Range size{0.15f, 0.25f};
    /// The size at the end against that at the start. Every particle also pops in and shrinks away.
    float growth = 1.0f;
    /// Degrees from the object's up: 0 is a jet, 90 a dome, 180 all round.
    float spread = 30.0f;
    /// Throws level instead, evenly all round, like a shock wave.
    bool ring = false;
    /// Half the size of the box around the object in which particles start.
    Vec3 area{0.0f};
    /// Downward, in metres a second squared; below 0 particles rise.
    float gravity = 0.0f;
    /// How quickly the air slows a particle, per second.
    float drag = 0.0f;
    /// The fastest tumbling, in degrees a second. With 0 particles stay upright.
    float spin = 0.0f;
    /// Turns the model's front to the camera and spins it only in the picture's plane.
    bool faceCamera = false;
    /// Fades out instead of shrinking away.
    bool fade = false;
    /// Particles move with the object instead of staying behind in the world.
    bool attached = false;
};

/// A particle effect: `object.Add<Particles>(style)`. It starts afresh whenever it is enabled, runs on game time and
/// draws nothing from the game's random numbers.
class Particles : public Drawable {
public:
    Particles() = default;
    explicit Particles(ParticleStyle initial) : style(std::move(initial)) {}

    ParticleStyle style;
    bool playOnEnable = true;

    /// Starts emitting from the beginning; particles in the air stay.
    void Play();
    /// Stops emitting; particles in the air live on.
    void Stop();
    /// Throws some more at once.
    void Emit(int count);
    /// Seconds from the start until the last particle is gone; one round of a looping effect.
    float Duration() const;
    bool IsPlaying() const { return emitting || !particles.empty(); }
    int Count() const { return static_cast<int>(particles.size()); }

    void Draw(DrawList& list) const override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Vec3 spinAxis;
        float spin;
        float size;
        float life;
        float age;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void EmitDue(float seconds);
    float Roll(ParticleStyle::Range range);
    Vec3 RollDirection(float spreadDegrees, float yaw);

    std::vector<Particle> particles;
    bool emitting = false;
    bool burstDue = false;
    float elapsed = 0.0f;
    float owed = 0.0f;
    std::uint32_t dice = 1;
};

}  // namespace engine
