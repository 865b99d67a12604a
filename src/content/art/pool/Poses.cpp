/*
 * Builds the animator controllers of the guests, the thieves and the cleaners. The game sets
 * bools, floats and triggers; a chooser turns them into the name of a state, and the state's clip
 * poses the bones. A guest's resting places come in pairs from `kRests`: a hop that plays once,
 * and the pose that it ends in. The resting clips are shifted back by the `kBefore` distances, so
 * they only fit a guest who stopped that far in front of the furniture and turned round.
 */
#include "content/art/pool/Poses.h"

#include <utility>

#include "content/art/characters/Bones.h"
#include "content/art/pool/Spa.h"
#include "content/art/pool/Sunbeds.h"
#include "content/art/pool/Waters.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

namespace content::resort::poses {
using namespace bones;
using engine::Animator;
using engine::AnimatorController;
using engine::Clip;
using engine::Pose;

namespace {

// The guest has its back to the bench by now, so the seat lies behind it, at negative z.
constexpr Vec3 kBench{0, anatomy::kSeatHeight, -kBeforeBench};

Clip Sunbathe() { return clips::Lie({0, kSunbedHips.y, kSunbedHips.z - kBeforeSunbed}); }

Clip SitOnBench() { return clips::Sit(kBench); }

/// Fans the face with one hand.
Clip Sweat() {
    return SitOnBench().Bones([](Pose& pose) {
        pose[kHead].rotation.x = -8;
        PoseArm(pose, 1, 112, 22, 12 + 24 * pose.Wave(9));
    });
}

/// Up to the chest in mud, with the arms toward the rim.
Clip Soak() {
    return clips::Sit({0, kMudLevel - 0.33f, -kBeforeTub - 0.05f}).Bones([](Pose& pose) {
        pose[kBody].position.y += 0.02f * pose.Wave();
        pose[kBody].rotation.x = -16;
        pose[kHead].rotation.x = 12;
        for (float side : kSides) {
            PoseArm(pose, side, 0, 72 + 6 * pose.Wave(2));
            // `side` is -1 or 1, so the legs paddle in turn: when one is at 117 degrees the other
            // is at 99.
            PoseLeg(pose, side, 108 + side * 9 * pose.Wave(2), 12);
        }
    });
}

/// Stands for as long as turning round takes, and then jumps into the first frame of `rest`.
Clip HopInto(const Clip& rest) {
    return Clip::Once(0.75f).Bones([rest](Pose& pose) {
        // Stays 0 for the first 45% of the clip, about a third of a second, and then eases to 1 at
        // the end.
        const float share = glm::smoothstep(0.45f, 1.0f, pose.phase);
        // `rest` is sampled at its very first frame, whatever the hop's own phase is, and the
        // phase is put back afterwards. The hop thus ends exactly where the resting state begins.
        const float phase = std::exchange(pose.phase, 0.0f);
        rest.Sample(pose);
        pose.phase = phase;
        for (std::string_view bone : {kBody, kHead, Arm(-1), Arm(1), Leg(-1), Leg(1)}) {
            pose[bone].position *= share;
            pose[bone].rotation *= share;
        }
        // An arc that is 0 at both ends and 0.5 high halfway, where `share` is 0.5.
        pose[kBody].position.y += 2.0f * share * (1 - share);
        pose[kShadow].scale = Vec3(1 - share);
    });
}

Clip Dive() {
    return Clip::Once(0.7f).Bones([](Pose& pose) {
        const float t = pose.phase;
        // Rises to about 0.63 halfway and ends 0.55 below the start and 0.5 ahead of it, while the
        // body tips from 15 to 110 degrees.
        pose[kBody].position = {0, 3.6f * t * (1 - t) - 0.55f * t, 0.5f * t};
        pose[kBody].rotation.x = 15 + 95 * t;
        pose[kHead].rotation.x = -45 * t;
        pose[kShadow].scale = Vec3(0.0f);
        for (float side : kSides) PoseArm(pose, side, 165 * glm::smoothstep(0.0f, 0.3f, t), 25);
    });
}

/// A pose on a piece of furniture, and the "IdleBlend" that asks for it.
struct Rest {
    float blend;
    const char* hop;
    const char* state;
    Clip (*clip)();
};

// `blend` is compared with `==`. That works because these values are exact in a float, so a new
// one should be a multiple of a half or a quarter, too.
constexpr Rest kRests[] = {{0.5f, "ToLie", "Lie", Sunbathe},
                           {2.0f, "ToSweat", "Sweat", Sweat},
                           {2.5f, "ToSoak", "Soak", Soak},
                           {3.5f, "ToWait", "Wait", SitOnBench}};
constexpr float kChanging = 3;
constexpr float kCarrying = 0.5f;

// The order of the tests matters: water comes before walking, and walking before "IdleBlend", so a
// guest who sets off gets up even if the blend still names a bed.
std::string_view ChooseForGuest(const Animator& a) {
    if (a.GetBool("InWater")) return a.GetBool("walk") ? "Swim" : "Tread";
    if (a.GetBool("walk")) return "Walk";
    const float blend = a.GetFloat("IdleBlend");
    for (const Rest& rest : kRests) {
        // Asks for the hop until the transition at its end has led to the resting state, and from
        // then on for that state, so the hop isn't played again.
        if (blend == rest.blend) return a.IsInState(rest.state) ? rest.state : rest.hop;
    }
    return blend == kChanging ? "Change" : "Idle";
}

std::shared_ptr<AnimatorController> Visitor(Clip gait) {
    auto visitor = controllers::Walker("walk", std::move(gait));
    visitor->Bool("idle").Float("IdleBlend").Float("WalkBlend");
    return visitor;
}

}  // namespace

controllers::Shared Guest() {
    auto guest = Visitor(clips::Walk());
    guest->Bool("InWater").Trigger("JumpToSwim");
    guest->AddState("Change", clips::Dance(1));
    guest->AddState("Swim", clips::Swim(kWaterLevel + 0.04f));
    guest->AddState("Tread", clips::TreadWater(kWaterLevel));
    // `ChooseForGuest` never names this state. It is entered by the trigger alone and left at its
    // end, for "Swim".
    guest->AddState("Dive", Dive()).Held();
    guest->FromAny("Dive").On("JumpToSwim").Fade(0.05f);
    guest->From("Dive", "Swim").AtEnd().Fade(0.3f);
    for (const Rest& rest : kRests) {
        guest->AddState(rest.hop, HopInto(rest.clip()));
        guest->AddState(rest.state, rest.clip());
        // No fade is needed, as the hop's last frame is the first one of the pose.
        guest->From(rest.hop, rest.state).AtEnd().Fade(0);
    }
    guest->Choose(ChooseForGuest, 0.2f);
    guest->Overlay(clips::Carry(),
                   [](const Animator& a) { return a.GetFloat("WalkBlend") == kCarrying && a.GetBool("walk"); });
    return guest;
}

controllers::Shared Thief() {
    const auto flees = [](const Animator& a) { return a.GetFloat("WalkBlend") > 0.5f; };
    auto thief = Visitor(clips::Sneak());
    thief->AddState("Flee", clips::Run());
    thief->Choose([flees](const Animator& a) { return !a.GetBool("walk") ? "Idle" : flees(a) ? "Flee" : "Walk"; });
    // Depends on "WalkBlend" alone, so the thief keeps its arms in the carrying pose while
    // standing, too, and drops it only to flee.
    thief->Overlay(clips::Carry(), std::not_fn(flees));
    return thief;
}

controllers::Shared Cleaner() {
    auto cleaner = controllers::Walker("idle");
    cleaner->Float("clean");
    cleaner->AddState("Clean", clips::Clean());
    cleaner->Choose([](const Animator& a) {
        // "idle" is tested first, so a cleaner with a job still walks until it gets there.
        return a.GetBool("idle") ? "Walk" : a.GetFloat("clean") > 0 ? "Clean" : "Idle";
    });
    cleaner->Overlay(clips::HoldUpright(), [](const Animator& a) { return !a.IsInState("Clean"); });
    return cleaner;
}

}  // namespace content::resort::poses
