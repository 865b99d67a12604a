#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Signal.h"

namespace engine {

class AnimatorController;
class Skeleton;

/// Plays a controller's states on its object: `body.Add<Animator>().SetController(CharacterAnimations())`.
///
/// States, events and a clip's drivers advance on every step. Bones are moved only before drawing, so gameplay must
/// not read them (or hang a collider on one) unless `posesEveryStep` is set.
/// Disabling the animator pauses it. Deactivating its object resets the state and the parameters.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    float speed = 1;
    bool posesEveryStep = false;

    Animator& SetController(std::shared_ptr<const AnimatorController> controller);

    /// All of these throw if the controller has no parameter of that name and kind.
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const;

    /// A state counts as current from the moment that the fade into it begins.
    const std::string& StateName() const;
    bool IsInState(std::string_view name) const { return StateName() == name; }
    /// How far through its clip the current state is, from 0 to 1.
    float Phase() const;

    /// Starts a state from its beginning. `loops` overrules the clip until the state is left.
    void Play(std::string_view state, float fade = 0, std::optional<bool> loops = std::nullopt);
    /// Back to the first frame of the first state, parameters kept. Works while disabled and from its own events.
    void Rewind();

    /// Calls `listener` for each clip event of this name for as long as `owner` exists.
    void Listen(std::string event, Component& owner, std::function<void()> listener);
    template <class Owner>
    void Listen(std::string event, Owner* owner, void (Owner::*method)()) {
        Listen(std::move(event), *owner, [owner, method] { (owner->*method)(); });
    }

    /// Moves the bones to where they should be by now.
    void ApplyPose();

private:
    friend class Animation;

    struct Playback {
        int state = 0;
        float time = 0;
        bool loops = false;
        float weight = 1;
    };
    struct OverlayFade {
        bool wanted = false;
        float weight = 0;
    };

    void OnCreate() override;
    void OnDisable() override { ResetIfDeactivated(); }

    const AnimatorController& Controller() const;
    void SetValue(int parameter, float value);
    void ResetIfDeactivated();
    void ResetParameters();
    void ResetPlayback();
    void Enter(int state, float fade);
    void Step(float seconds);
    void Evaluate();
    bool TakeTransition();
    float SpeedOf(const Playback& playback) const;
    void AdvanceFades(float seconds);
    void AdvanceClip(float seconds);
    void RunDrivers();

    std::shared_ptr<const AnimatorController> controller;
    std::unique_ptr<Skeleton> skeleton;
    std::vector<float> values;
    std::vector<OverlayFade> overlays;
    Signal<const std::string&> events;

    Playback current;
    std::vector<Playback> outgoing;  ///< Their weights share what `current` does not have yet.
    float fadeSeconds = 0;
    std::size_t nextEvent = 0;
    unsigned entries = 0;  ///< Counts states entered, so that a step notices when a listener has moved playback.
    bool playedThrough = false;
    bool needsEvaluation = true;
    bool poseIsStale = true;
    bool driversAreStale = true;
    uint32_t deactivations = 0;
};

}  // namespace engine
