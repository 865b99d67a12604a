/*
 * Puts together a whole head from skin, eyes, mouth, eyewear, hair and hat, and supplies
 * AddToSkull, which the hair and hat code uses as well. Features are placed by yaw and rise on the
 * skull, with OnSkull turning the angles into a point. HeadModel decides from the Look and the
 * Expression which features appear, above all whether the hat is on and whether the hair must lie
 * flat for it.
 */
#include "content/art/characters/Head.h"

namespace content {
using namespace palette;

namespace {

constexpr float kEyeYaw = 23.0f;
constexpr float kEyeRise = 2.0f;
constexpr Color kMouth = Color::Hex(0x9c2f45);

Vec3 OnSkull(float yaw, float rise, float lift) {
    const float angle = glm::radians(rise);
    // The lift is added to each radius, giving a point on a slightly larger ellipsoid: yaw 0, rise
    // 0 and lift 0.02 give z = 0.36.
    return Around(yaw, std::cos(angle), std::sin(angle)) * (kHeadRadii + lift);
}

void AddEyes(ModelBuilder& head, const Look& look, Expression expression) {
    for (float side : kSides) {
        const float yaw = side * kEyeYaw;
        if (expression == Expression::Asleep) {
            AddToSkull(head, yaw, kEyeRise - 2, {0.065f, 0.016f, 0.02f}, kInk, 0, side * -10).NoShadow();
            continue;
        }
        AddToSkull(head, yaw, kEyeRise, {0.047f, 0.068f, 0.025f}, kInk).NoShadow();
        // The offset of 2 degrees is not mirrored, so the glint falls on the same side of both
        // eyes, as from one light.
        head.Sphere(OnSkull(yaw + 2, kEyeRise + 5, 0.016f), 0.017f, Surface::Glowing(kWhite)).NoShadow();
        if (look.face == FaceStyle::Lashes) {
            AddToSkull(head, yaw + side * 8, kEyeRise + 3, {0.032f, 0.012f, 0.015f}, kInk, 0, side * 8).NoShadow();
        }
    }
}

void AddMouth(ModelBuilder& head, const Look& look, Expression expression) {
    if (look.face == FaceStyle::Moustache) {
        for (float side : kSides) {
            AddToSkull(head, side * 10, -16, {0.075f, 0.034f, 0.035f}, look.hair.color, 0, side * -14);
        }
        return;
    }
    const bool beard = look.face == FaceStyle::Beard;
    if (beard) head.Ellipsoid({0, -0.18f, 0.1f}, {0.3f, 0.19f, 0.245f}, look.hair.color);
    // Brings the mouth out to the surface of the beard: the smile lies at z = 0.338 instead of
    // 0.315, where the beard would hide it.
    const float lift = beard ? 0.025f : 0.0f;
    if (expression == Expression::Asleep) {
        AddToSkull(head, 0, -19, {0.026f, 0.03f, 0.015f}, kMouth, lift).NoShadow();
    } else {
        // An upturned dome is a smile.
        head.Dome(OnSkull(0, -22, lift), {0.058f, 0.048f, 0.02f}, beard ? kWhite : kMouth).Turn(18, 0, 180).NoShadow();
    }
}

void AddEyewear(ModelBuilder& head, const Worn<Eyewear>& eyewear) {
    if (eyewear.style == Eyewear::None) return;
    for (float side : kSides) {
        const float yaw = side * kEyeYaw;
        if (eyewear.style == Eyewear::Glasses) {
            // The rims turn by only 0.7 of the yaw, about 16 degrees, so they face further forward
            // than the skin beneath.
            head.Torus(OnSkull(yaw, kEyeRise, 0.028f), 0.098f, 0.015f, eyewear.color).Turn(90, yaw * 0.7f, 0);
        } else if (eyewear.style == Eyewear::Sunglasses) {
            AddToSkull(head, yaw, kEyeRise, {0.115f, 0.088f, 0.035f}, eyewear.color, 0.012f);
        } else {
            // A mask brings its own eyes, in three layers that each stand out beyond the last:
            // their fronts have lifts of 0.022, 0.032 and 0.041.
            AddToSkull(head, yaw, kEyeRise, {0.15f, 0.105f, 0.034f}, eyewear.color, -0.012f);
            AddToSkull(head, yaw, kEyeRise, {0.062f, 0.06f, 0.02f}, kWhite, 0.012f);
            AddToSkull(head, yaw - side * 2, kEyeRise, {0.03f, 0.04f, 0.015f}, kInk, 0.026f);
        }
    }
    head.Box(OnSkull(0, kEyeRise + 4, 0.02f), {0.09f, 0.026f, 0.025f}, eyewear.color).Bevel(0);
}

bool CoversHair(HatStyle hat) {
    using enum HatStyle;
    // Lists the styles that leave the hair free, so a newly added hat counts as covering until it
    // is named here.
    return hat != None && hat != Bow && hat != Flower && hat != MaidBand && hat != Headphones;
}

bool ShowsEars(const Look& look) { return look.face != FaceStyle::Lashes && look.hair.style != HairStyle::Afro; }

}  // namespace

engine::Part& AddToSkull(ModelBuilder& head, float yaw, float rise, Vec3 radii, Color color, float lift, float roll) {
    // The pitch is negated because a positive turn about x would point the outward axis down.
    return head.Ellipsoid(OnSkull(yaw, rise, lift), radii, color).Turn(-rise, yaw, roll);
}

Model HeadModel(const Look& look, Expression expression) {
    ModelBuilder head;
    head.Ellipsoid({0, 0, 0}, kHeadRadii, Lit(look.skin, 0.3f));
    for (float side : kSides) {
        AddToSkull(head, side * 41, -14, {0.058f, 0.038f, 0.016f}, look.skin.Mixed(kPink, 0.4f).Lighter(0.1f), -0.004f)
            .NoShadow();
        if (ShowsEars(look)) AddToSkull(head, side * 86, -8, {0.045f, 0.07f, 0.055f}, look.skin);
    }
    // Sunglasses and masks hide or replace the eyes, so none are drawn beneath them.
    if (look.eyewear.style == Eyewear::None || look.eyewear.style == Eyewear::Glasses) AddEyes(head, look, expression);
    AddMouth(head, look, expression);
    AddEyewear(head, look.eyewear);
    // Nobody sleeps in a hat.
    const bool hatOn = expression == Expression::Awake || !CoversHair(look.hat.style);
    // The hair lies flat only while a covering hat is really worn. A sleeper with a Cap loses the
    // hat and gets the full hair back, while one with a Bow keeps both.
    head.Add(HairModel(look.hair, hatOn && CoversHair(look.hat.style)));
    if (hatOn) head.Add(HatModel(look.hat));
    head.Add(look.headExtra);
    return head.Build();
}

}  // namespace content
