/*
 * Describes how the pool's people are dressed and builds two props for them. The people are plain
 * Look values with no model of their own, and fields that an initializer leaves out keep the
 * defaults of Look. Designated initializers must follow the order in which Look declares its
 * fields, so new entries can't go just anywhere.
 */
#include "content/art/pool/Cast.h"

#include "content/art/pool/Colors.h"

namespace content::resort::cast {
using namespace palette;

// Index 0 is one person and any other value the second, so there is no invalid index. Both share
// the uniform and differ in skin, face, hair and the cut of the bottom.
Look Receptionist(int index) {
    const bool first = index == 0;
    return {.skin = first ? kSkinTan : kSkinDeep,
            .face = first ? FaceStyle::Lashes : FaceStyle::Plain,
            .hair = {first ? HairStyle::Long : HairStyle::Curly, kHairBlack},
            .top = {TopStyle::Waistcoat, kTeal, kWhite},
            .bottom = {first ? BottomStyle::Skirt : BottomStyle::Shorts, kWhite, kTeal},
            .hat = {HatStyle::PeakedCap, kWhite, kTeal},
            .accessory = {Accessory::Necklace, kPink, kYellow}};
}

Look Cleaner(int index) {
    // One colour runs through hair tie, apron, shorts and kerchief, so changing it here recolours
    // the whole outfit.
    const Color cloth = index == 0 ? kTeal : kPurple;
    return {.skin = index == 0 ? kSkinFair : kSkinBrown,
            .face = FaceStyle::Lashes,
            .hair = {HairStyle::Ponytail, index == 0 ? kHairGinger : kHairBlack, cloth},
            .top = {TopStyle::Apron, cloth, kWhite},
            .bottom = {BottomStyle::Shorts, cloth},
            .shoes = kYellow,
            .hat = {HatStyle::Kerchief, cloth, kWhite}};
}

Look Carrier(int index) {
    const Color cloth = index == 0 ? kBlue : kCoral;
    return {.skin = index == 0 ? kSkinPale : kSkinTan,
            .face = index == 0 ? FaceStyle::Plain : FaceStyle::Beard,
            .top = {TopStyle::Overalls, cloth, kWhite},
            .bottom = {BottomStyle::Shorts, cloth},
            .hat = {HatStyle::Cap, cloth, kWhite}};
}

// The shoes take the colour of the skin, so the feet look bare.
Look Lifeguard() {
    return {.skin = kSkinTan,
            .hair = {HairStyle::Quiff, kHairBlond},
            .top = {TopStyle::TShirt, kYellow, kRed},
            .bottom = {BottomStyle::Shorts, kRed},
            .shoes = kSkinTan,
            .eyewear = {Eyewear::Sunglasses, kInk}};
}

Look DiscJockey() {
    return {.skin = kSkinDeep,
            .hair = {HairStyle::Mohawk, kGem},
            .top = {TopStyle::Hoodie, kWhite, kPink},
            .hat = {HatStyle::Headphones, kPink, kWhite},
            .eyewear = {Eyewear::Sunglasses, kPurple}};
}

Look Bartender() {
    return {.skin = kSkinBrown,
            .face = FaceStyle::Moustache,
            .top = {TopStyle::Striped, kCoral, kButter},
            .hat = {HatStyle::Fedora, kStraw, kCoral}};
}

Look Peeper() {
    return {.top = {TopStyle::Striped, kInk, kWhite},
            .bottom = {BottomStyle::Trousers, kCharcoal},
            .shoes = kInk,
            .hat = {HatStyle::Beanie, kCharcoal, kInk},
            .eyewear = {Eyewear::Mask, kInk}};
}

Look Angler() {
    // Starts from a copy of the peeper and replaces only face and hat. The striped top, dark
    // trousers and mask carry over, so edits to Peeper show here too.
    Look look = Peeper();
    look.face = FaceStyle::Beard;
    look.hat = {HatStyle::SunHat, kDarkLeaf, kInk};
    return look;
}

Model SpyCamera() {
    ModelBuilder camera;
    camera.Box(kCameraLens - Vec3(0, 0, 0.3f), {0.42f, 0.28f, 0.2f}, kCharcoal);
    // The barrel ends exactly at kCameraLens and starts 0.05 inside the body, whose front is 0.2
    // behind the lens. The parts are all placed from that point, so moving it moves the whole
    // camera.
    camera.Rod(kCameraLens - Vec3(0, 0, 0.25f), kCameraLens, 0.11f, kSilver);
    camera.Box(kCameraLens + Vec3(0.1f, 0.18f, -0.3f), {0.16f, 0.1f, 0.12f}, Lit(kYellow));
    return camera.Build();
}

Model FishingRod() {
    const Vec3 tip{0, 1.45f, 1.55f};
    // Takes x and z from the tip, so the line hangs straight down, 1.45 - 0.27 = 1.18 long,
    // wherever the tip is moved.
    const Vec3 bobber{tip.x, 0.27f, tip.z};
    ModelBuilder rod;
    rod.Rod({0, 0.62f, 0.25f}, tip, 0.03f, kDarkWood);
    rod.Sphere({0.06f, 0.7f, 0.42f}, 0.07f, kSilver);
    rod.Rod(tip, bobber, 0.012f, kWhite).NoShadow();
    rod.Sphere(bobber, 0.075f, Lit(kRed));
    return rod.Build();
}

}  // namespace content::resort::cast
