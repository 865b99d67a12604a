#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/timing/Ease.h"

namespace engine {

class Object;

enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

/// A change over time, made by the functions of `engine::tween` and started by `Component::Play`:
///
///     Play(tween::Scale(icon, 1.1f, 0.05f).Then(tween::Scale(icon, 1, 0.05f)).OnComplete([this] { Pay(); }));
///
/// Each part reads its starting value when its turn comes, and eases out-quad unless told otherwise.
class [[nodiscard]] Tween {
public:
    /// Shows the state at an eased progress, 0 at the start and 1 at the end.
    using Apply = std::function<void(float progress)>;

    /// An empty sequence, to be extended with Then and With.
    Tween() = default;
    /// `begin` is called when the tween's turn comes. The tween ends early if `target` (optional) is destroyed.
    Tween(Ref<Object> target, float seconds, std::function<Apply()> begin);

    Tween WithEase(Ease value) &&;
    Tween Delay(float value) &&;
    /// Plays `count` times in all, or kForever.
    Tween Loops(int count, Loop kind = Loop::Restart) &&;
    /// Ignores the time scale. Say it of the whole sequence.
    Tween RealTime() &&;
    Tween OnUpdate(std::function<void()> action) &&;
    /// Not called when the tween is killed.
    Tween OnComplete(std::function<void()> action) &&;

    /// A sequence in which `next` follows all of this.
    Tween Then(Tween next) &&;
    Tween Then(std::function<void()> action) &&;
    /// A sequence in which `other` starts together with the part added last.
    Tween With(Tween other) &&;

private:
    friend class Tweens;

    float TotalSeconds() const;
    bool Targets(const Object& object) const;
    bool HasLostTarget() const;
    Tween AsSequence() &&;
    /// Moves on to `time` seconds after the start. `killed` may turn true in any callback.
    void Advance(float time, const bool& killed);
    void Show(float time, const bool& killed);
    void Rewind(float time);
    void Rearm();

    Ref<Object> target;
    bool hasTarget = false;
    std::function<Apply()> begin;
    Apply apply;
    std::vector<Tween> parts;

    float startsAt = 0;  // Within the sequence that holds it.
    float delay = 0;
    float seconds = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    Loop loop = Loop::Restart;
    bool realTime = false;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    int lap = 0;
    bool done = false;
};

/// Names a playing tween. Harmless to use after it has ended.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(uint64_t id) : id(id) {}

    /// Stops it where it is, without its completion callback.
    void Kill() const;
    bool IsPlaying() const;

private:
    uint64_t id = 0;
};

namespace tween {

Tween Move(Ref<Object> object, Vec3 to, float seconds);
Tween LocalMove(Ref<Object> object, Vec3 to, float seconds);
/// Along a smooth curve from where the object is through the world points, at an even pace.
Tween Path(Ref<Object> object, std::vector<Vec3> points, float seconds);
/// To a world point, in an arc `height` above the straight line.
Tween Jump(Ref<Object> object, Vec3 to, float height, float seconds);
Tween Scale(Ref<Object> object, Vec3 to, float seconds);
Tween Scale(Ref<Object> object, float to, float seconds);
/// The shortest way round to the Euler angles.
Tween Rotate(Ref<Object> object, Vec3 toDegrees, float seconds);
Tween LocalRotate(Ref<Object> object, Vec3 toDegrees, float seconds);
/// By these angles about the object's own axes, whole turns included.
Tween Spin(Ref<Object> object, Vec3 byDegrees, float seconds);
Tween Value(float from, float to, float seconds, std::function<void(float)> set);
Tween Wait(float seconds);

/// Kills every tween, whoever plays it, that moves this object.
void Kill(const Object& target);

}  // namespace tween
}  // namespace engine
