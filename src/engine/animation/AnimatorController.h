#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"

namespace engine {

/// The parameters, states and transitions that many Animators share. Build one once and hand it out as a
/// `std::shared_ptr<const AnimatorController>`:
///
///     auto door = std::make_shared<AnimatorController>();
///     door->Trigger("open").Trigger("close");
///     door->AddState("Closed", Clip::Rest());
///     door->AddState("Open", Clip::Once(0).Rotate("Leaf", {{0, {0, 95, 0}}}));
///     door->FromAny("Open").On("open").Fade(0.3f);
///     door->FromAny("Closed").On("close").Fade(0.3f);
///
/// Declare parameters and states before the transitions that name them: an unknown name throws.
class AnimatorController {
public:
    /// Conditions, choosers and weights are asked again only when a parameter or the state changes or a clip ends.
    using Condition = std::function<bool(const Animator&)>;
    using Chooser = std::function<std::string_view(const Animator&)>;

    static constexpr float kDefaultFade = 0.15f;

    /// A clip and how it is played.
    class State {
    public:
        State(const AnimatorController& owner, std::string name, Clip clip)
            : owner(owner), name(std::move(name)), clip(std::move(clip)) {}

        /// Multiplies the playing speed by a float parameter.
        State& SpeedFrom(std::string_view parameter);
        /// Only a transition leaves this state: the chooser is not asked while it plays.
        State& Held();

    private:
        friend class Animator;
        friend class AnimatorController;

        const AnimatorController& owner;
        std::string name;
        Clip clip;
        int speedParameter = -1;
        bool held = false;
    };

    /// A change of state, taken when all of its conditions hold. The first one declared wins.
    class Transition {
    public:
        Transition(const AnimatorController& owner, int from, int to) : owner(owner), from(from), to(to) {}

        Transition& When(std::string_view boolParameter, bool value = true);
        Transition& If(Condition condition);
        /// Needs the trigger set, and clears it.
        Transition& On(std::string_view triggerParameter);
        /// Waits until the clip has played through once.
        Transition& AtEnd();
        Transition& Fade(float seconds);
        /// Lets a transition from any state start its target again. Otherwise it only uses up its trigger there.
        Transition& Restarts();

    private:
        friend class Animator;

        const AnimatorController& owner;
        int from;
        int to;
        std::vector<Condition> conditions;
        int trigger = -1;
        bool atEnd = false;
        bool restarts = false;
        float fade = kDefaultFade;
    };

    AnimatorController() = default;
    AnimatorController(const AnimatorController&) = delete;
    AnimatorController& operator=(const AnimatorController&) = delete;

    AnimatorController& Bool(std::string name, bool initial = false);
    AnimatorController& Float(std::string name, float initial = 0);
    AnimatorController& Int(std::string name, int initial = 0);
    /// A flag that stays set until a transition uses it or it is reset.
    AnimatorController& Trigger(std::string name);

    /// The first state added is the one that an animator starts in.
    State& AddState(std::string name, Clip clip);
    Transition& From(std::string_view from, std::string_view to);
    Transition& FromAny(std::string_view to);

    /// Names the state to be in whenever no transition applies, or "" to stay. It saves a web of transitions:
    /// `Choose([](const Animator& a) { return a.GetBool("Walk") ? "Walk" : "Idle"; })`.
    AnimatorController& Choose(Chooser chooser, float fade = kDefaultFade);

    /// While `when` holds, the bones that `clip` poses follow it and not the state: arms that carry, over legs that
    /// walk. It is sampled at the state's phase, and later overlays cover earlier ones.
    AnimatorController& Overlay(Clip clip, Condition when, float fade = kDefaultFade);

private:
    friend class Animator;

    enum class Kind { Bool, Float, Int, Trigger };
    struct Parameter {
        std::string name;
        Kind kind;
        float initial;
    };
    struct OverlayLayer {
        Clip clip;
        Condition when;
        float fade;
    };

    static constexpr int kAnyState = -1;

    int ParameterIndex(std::string_view name, Kind kind) const;
    int StateIndex(std::string_view name) const;

    std::vector<Parameter> parameters;
    std::deque<State> states;  // Deques, so that the references handed out while building stay valid.
    std::deque<Transition> transitions;
    std::vector<OverlayLayer> overlays;
    Chooser chooser;
    float chooserFade = kDefaultFade;
};

}  // namespace engine
