/*
 * Describes the restaurant's people in two halves that do not depend on each other: functions that
 * return a Look, and functions that return an animator controller. The guests' controllers start
 * from Diner and the staff who carry things start from Carrier, both built on controllers::Walker;
 * the cook and the pianist just loop one clip. Where Choose is given a function, that function
 * reads the parameters from top to bottom and the first match names the state, so the order of its
 * tests is their priority.
 */
#include "content/art/restaurant/Cast.h"

#include "content/art/characters/Bones.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

namespace content::cast {
using namespace bones;
using namespace palette;
using engine::Animator;
using engine::AnimatorController;
using engine::Clip;
using engine::Pose;

namespace {

// Seats are given relative to the character's own origin. A chair's seat is above the feet of
// someone who sits down where he stands, while at the bar the character himself has been raised,
// so the stool's seat is at his origin.
constexpr Vec3 kChair{0, anatomy::kSeatHeight, 0};
constexpr Vec3 kStool{0, 0, 0};
constexpr float kSitDown = 0.2f;

// Reads a float parameter as a flag, with 0.5 as the threshold between 0 and 1.
bool IsSet(const Animator& a, std::string_view parameter) { return a.GetFloat(parameter) > 0.5f; }

/// Leans on the table and talks with the hands.
Clip Chat(Vec3 seat) {
    return clips::Sit(seat).Bones([](Pose& pose) {
        // The max lets just one arm rise at a time. At a wave of 0.5 the arm on side 1 lifts to 78
        // + 12 = 90 degrees while the other rests at 78; when the wave turns negative they swap.
        for (float side : kSides) PoseArm(pose, side, 78 + 24 * std::max(0.0f, side * pose.Wave(2)), 4);
    });
}

// Holds what both guests share. It leaves the choice of state to the caller, which must add its
// own states before they can be chosen.
std::shared_ptr<AnimatorController> Diner() {
    auto diner = controllers::Walker("Walk");
    diner->Bool("isSitting").Bool("Eat").Float("idSit").Float("idEat").Float("pee");
    diner->AddState("AtTable", Chat(kChair));
    diner->AddState("Eat", clips::Eat(kChair));
    return diner;
}

std::shared_ptr<AnimatorController> Carrier(const char* walkParameter) {
    auto carrier = controllers::Walker(walkParameter);
    carrier->Float("WithBox");
    // Carrying is an overlay and not a state, so it combines with standing, walking or any state
    // added later instead of needing a copy of each.
    carrier->Overlay(clips::Carry(), [](const Animator& a) { return IsSet(a, "WithBox"); });
    return carrier;
}

}  // namespace

Look Host() {
    return {.skin = kSkinTan,
            .face = FaceStyle::Lashes,
            .hair = {HairStyle::Bun, kHairBlack, kRed},
            .top = {TopStyle::Suit, kWine, kWhite},
            .bottom = {BottomStyle::Skirt, kCharcoal, kWine},
            .shoes = kInk,
            .hat = {HatStyle::Flower, kRed, kGold},
            .accessory = {Accessory::Scarf, kGold}};
}

Look Barman() {
    return {.skin = kSkinPale,
            .face = FaceStyle::Beard,
            .hair = {HairStyle::Short, kHairChestnut},
            .top = {TopStyle::Waistcoat, kWine, kWhite},
            .bottom = {BottomStyle::Trousers, kCharcoal},
            .shoes = kDarkWood,
            .hat = {HatStyle::Fedora, kButter, kWine},
            .accessory = {Accessory::BowTie, kGold}};
}

// Only the parity of `id` counts, so 3 looks like 1. The second waiter starts as the first and
// replaces skin, face and hair; the uniform is shared, and a change to it reaches both.
Look Waiter(int id) {
    Look waiter{.face = FaceStyle::Moustache,
                .hair = {HairStyle::SidePart, kHairBlack},
                .top = {TopStyle::Waistcoat, kInk, kWhite},
                .bottom = {BottomStyle::Trousers, kInk},
                .shoes = kInk,
                .hat = {HatStyle::Pillbox, kWhite, kInk},
                .accessory = {Accessory::BowTie, kRed}};
    if (id % 2 == 1) {
        waiter.skin = kSkinBrown;
        waiter.face = FaceStyle::Lashes;
        waiter.hair = {HairStyle::Ponytail, kHairBrown, kRed};
    }
    return waiter;
}

// Even ids give the first look and odd ids the second. Only skin, face and hair differ.
Look Cleaner(int id) {
    const bool first = id % 2 == 0;
    return {.skin = first ? kSkinDeep : kSkinPale,
            .face = first ? FaceStyle::Plain : FaceStyle::Lashes,
            .hair = {first ? HairStyle::Short : HairStyle::Pigtails, first ? kHairBlack : kHairBlond, kTeal},
            .top = {TopStyle::Apron, kTeal, kWhite},
            .bottom = {BottomStyle::Trousers, kNavy},
            .shoes = kYellow,
            .hat = {HatStyle::Kerchief, kTeal, kWhite}};
}

Look Cook(int id) {
    const bool first = id % 2 == 0;
    return {.skin = first ? kSkinFair : kSkinBrown,
            .face = first ? FaceStyle::Moustache : FaceStyle::Lashes,
            .hair = {first ? HairStyle::Short : HairStyle::Bob, first ? kHairBrown : kHairBlack},
            .top = {TopStyle::Uniform, kWhite, kCharcoal},
            .bottom = {BottomStyle::Trousers, kSlate},
            .shoes = kInk,
            .hat = {HatStyle::Toque},
            .accessory = {Accessory::Scarf, kRed}};
}

Look Pianist() {
    return {.skin = kSkinDeep,
            .face = FaceStyle::Moustache,
            .hair = {HairStyle::Curly, kHairSilver},
            .top = {TopStyle::Suit, kPurple, kWhite},
            .bottom = {BottomStyle::Trousers, kInk},
            .shoes = kInk,
            .eyewear = {Eyewear::Sunglasses, kInk},
            .accessory = {Accessory::BowTie, kGold}};
}

Look Acrobat() {
    return {.skin = kSkinTan,
            .hair = {HairStyle::Curly, kHairBlack},
            .top = {TopStyle::Striped, kRed, kWhite},
            .bottom = {BottomStyle::Trousers, kRed},
            .shoes = kGold,
            .hat = {HatStyle::Crown, kGold, kRed},
            .accessory = {Accessory::BowTie, kTeal}};
}

controllers::Shared Gentleman() {
    // The position in this list is also the number given to clips::Dance, so reordering it changes
    // which clip a name plays. It is static so that the lambda below can index it without a
    // capture.
    static constexpr std::array kDances{"Disco", "Twist", "KickLine"};
    auto man = Diner();
    man->Bool("isDance").Float("idDance");
    man->AddState("AtBar", Chat(kStool));
    man->AddState("Drink", clips::Drink(kStool));
    man->AddState("OnToilet", clips::Sit(kChair));
    man->AddState("Desperate", clips::Toilet());
    for (std::size_t i = 0; i < kDances.size(); ++i) man->AddState(kDances[i], clips::Dance(int(i)));
    // The stool lifts and drops him at once, so the pose must change at once too.
    man->From("Walk", "AtBar").When("isSitting").If([](const Animator& a) { return IsSet(a, "idSit"); }).Fade(0);
    // Walking away from a drink is the way back off the stool, and must be as sudden as getting on
    // it.
    man->From("Drink", "Walk").When("Walk").Fade(0);
    man->Choose(
        [](const Animator& a) {
            // Walking outranks everything, so he leaves a seat, a dance or a meal as soon as
            // "Walk" is set, even if the other parameters have not been cleared.
            if (a.GetBool("Walk")) return "Walk";
            // The fraction is dropped and the number wraps: 4.0 becomes 4 % 3 = 1, "Twist". The
            // value must not be negative, since it is converted to an unsigned index.
            if (a.GetBool("isDance")) return kDances[std::size_t(a.GetFloat("idDance")) % kDances.size()];
            if (a.GetBool("Eat")) return IsSet(a, "idEat") ? "Drink" : "Eat";
            // Must be tested before plain sitting, or a seated man with "pee" set would be posed
            // at a table or the bar instead of on the toilet.
            if (IsSet(a, "pee")) return a.GetBool("isSitting") ? "OnToilet" : "Desperate";
            if (a.GetBool("isSitting")) return IsSet(a, "idSit") ? "AtBar" : "AtTable";
            return "Idle";
        },
        kSitDown);
    return man;
}

// Differs from the gentleman in how "pee" is read: it matters only while she sits, where it picks
// the sofa over the chair. Cheering outranks eating and sitting.
controllers::Shared Lady() {
    auto woman = Diner();
    woman->Bool("isCheer");
    woman->AddState("OnSofa", clips::Sit());
    woman->AddState("Cheer", clips::Cheer());
    woman->Choose(
        [](const Animator& a) {
            if (a.GetBool("Walk")) return "Walk";
            if (a.GetBool("isCheer")) return "Cheer";
            if (a.GetBool("Eat")) return "Eat";
            if (a.GetBool("isSitting")) return IsSet(a, "pee") ? "OnSofa" : "AtTable";
            return "Idle";
        },
        kSitDown);
    return woman;
}

controllers::Shared Waiting() { return Carrier("IsWalk"); }

// Replaces the usual idle state with shaking, so whenever he is not walking he shakes. The box
// overlay from Carrier still applies.
controllers::Shared Bartending() {
    auto barman = Carrier("Walk");
    barman->AddState("Shake", clips::Idle().Bones([](Pose& pose) {
        const float forward = 80 + 22 * pose.Wave(12);
        PoseArm(pose, 1, forward, 35);
        // Turns the hand back by the angle the arm lifts, so what it holds keeps its tilt while
        // the arm pumps between 58 and 102 degrees.
        pose[Hand(1)].rotation.x = forward;
    }));
    barman->Choose([](const Animator& a) { return a.GetBool("Walk") ? "Walk" : "Shake"; });
    return barman;
}

controllers::Shared Cooking() {
    return controllers::Looping(clips::Idle().Bones([](Pose& pose) {
        pose[kBody].rotation = {4, 9 * pose.Wave(6), 0};
        // The two swings run at the same rate but a quarter of a cycle apart, which makes the hand
        // circle instead of moving along a line.
        PoseArm(pose, 1, 95 + 14 * pose.Wave(6, 0.25f), 0, 18 * pose.Wave(6));
        PoseArm(pose, -1, 80, 0, 15);
    }));
}

controllers::Shared PlayingPiano() {
    return controllers::Looping(clips::Sit(kChair).Bones([](Pose& pose) {
        pose[kBody].rotation = {4, 0, 8 * pose.Wave(3)};
        // `side` flips the fast swing, so the hands strike in turn: when one arm is at 96 degrees
        // the other is at 72. The slow sideways drift is the same for both.
        for (float side : kSides) PoseArm(pose, side, 84 + side * 12 * pose.Wave(12), 10 + 12 * pose.Wave(2));
    }));
}

}  // namespace content::cast
