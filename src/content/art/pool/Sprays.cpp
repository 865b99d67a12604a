/*
 * Describes the resort's particle effects as plain data: each function pairs a small mesh with
 * colours, rates and ranges, and returns the style for the engine to play. The meshes are mostly
 * white, so one puff can serve as water, mud or steam, with the style's colours telling them
 * apart. Nothing is kept between calls, and each call builds its mesh again. The designated
 * initialisers must follow the order in which ParticleStyle declares its fields, and a field left
 * out keeps its default.
 */
#include "content/art/pool/Sprays.h"

#include "content/art/pool/Colors.h"

namespace content::resort::sprays {
using namespace palette;
using engine::ParticleStyle;

namespace {

// One unit across, which lets the sizes in the styles be read as widths.
Model Puff() {
    ModelBuilder puff;
    puff.Sphere({0, 0, 0}, 0.5f, Lit(kWhite)).NoShadow();
    return puff.Build();
}

Model Shirt() {
    ModelBuilder shirt;
    shirt.Box({0, 0, 0}, {0.55f, 0.8f, 0.1f}, Lit(kWhite));
    shirt.Box({0, 0.26f, 0}, {1.05f, 0.28f, 0.1f}, Lit(kWhite));
    return shirt.Build();
}

Model Quaver() {
    const Surface ink = Surface::Glowing(kWhite);
    ModelBuilder note;
    note.Ellipsoid({0.15f, -0.3f, 0}, {0.24f, 0.18f, 0.08f}, ink).NoShadow();
    note.Capsule({-0.04f, -0.28f, 0}, {-0.04f, 0.45f, 0}, 0.055f, ink).NoShadow();
    note.Capsule({-0.04f, 0.45f, 0}, {-0.32f, 0.22f, 0}, 0.07f, ink).NoShadow();
    return note.Build();
}

Model Flash() {
    ModelBuilder flash;
    flash.Star({0, 0, 0}, 0.5f, 0.1f, Surface::Glowing(kLampLight)).NoShadow();
    return flash.Build();
}

}  // namespace

// `seconds` is a lifetime and not a landing, so the caller has to match it to the drop. Thrown
// straight up at 4.5 against a gravity of 9, a droplet is back at its starting height after one
// second.
ParticleStyle Water(float speed, float seconds) {
    return {.model = Puff(),
            .colors = {kWhite, kAqua, kSky},
            .rate = 26,
            .loop = true,
            .life = {seconds},
            .speed = {speed * 0.95f, speed},
            .size = {0.11f, 0.17f},
            .spread = 3,
            .gravity = 9};
}

// Has the same rate as the water jet, but a spread of 28 instead of 3 and uneven speeds break it
// into a splutter.
ParticleStyle Leak() {
    return {.model = Puff(),
            .colors = {kMud, kMud.Mixed(kLime, 0.5f), kSoil},
            .rate = 26,
            .loop = true,
            .life = {0.7f, 0.9f},
            .speed = {2.2f, 3.8f},
            .size = {0.12f, 0.24f},
            .spread = 28,
            .gravity = 10};
}

// The bubbles hardly move; it is the growth during their short life that makes them seem to swell
// out of the surface.
ParticleStyle MudBubbles() {
    return {.model = Puff(),
            .colors = {kMud, kMud.Lighter(0.2f)},
            .rate = 7,
            .loop = true,
            .life = {0.7f, 1.1f},
            .speed = {0.03f, 0.08f},
            .size = {0.1f, 0.18f},
            .growth = 1.8f,
            .area = {0.48f, 0, 0.48f}};
}

ParticleStyle Steam() {
    return {.model = Puff(),
            .colors = {kWhite.WithAlpha(0.55f)},
            .burst = 4,
            .rate = 7,
            .loop = true,
            .life = {1.4f, 2.0f},
            .speed = {0.4f, 0.8f},
            .size = {0.3f, 0.5f},
            .growth = 2.2f,
            .area = {1.4f, 0.1f, 0.8f},
            .fade = true};
}

ParticleStyle Heat() {
    return {.model = Puff(),
            .colors = {kWhite.WithAlpha(0.6f)},
            .rate = 2,
            .loop = true,
            .life = {1.3f},
            .speed = {0.6f},
            .size = {0.16f, 0.22f},
            .growth = 2.4f,
            .spread = 14,
            .fade = true};
}

// The burst throws the first garment without a wait. At a speed of 4 it turns after half a second
// and is gone at 0.85, shortly before it would fall back to where it started.
ParticleStyle FlyingClothes() {
    return {.model = Shirt(),
            .colors = {kPink, kYellow, kBlue, kGreen, kOrange},
            .burst = 1,
            .rate = 1.6f,
            .loop = true,
            .life = {0.85f},
            .speed = {3.6f, 4.4f},
            .size = {0.4f, 0.5f},
            .spread = 18,
            .gravity = 8,
            .spin = 300,
            .faceCamera = true};
}

// With 1.3 flashes a second of 0.25 seconds each, the spot is dark about two thirds of the time.
// No colours are listed, so the only one set here is the star's own.
ParticleStyle CameraFlashes() {
    return {.model = Flash(),
            .rate = 1.3f,
            .loop = true,
            .life = {0.25f},
            .speed = {0},
            .size = {0.7f},
            .spin = 400,
            .faceCamera = true};
}

// Has neither gravity nor spin, so the notes drift steadily and stay upright.
ParticleStyle Notes() {
    return {.model = Quaver(),
            .colors = {kWhite, kYellow, kGem, kLime},
            .rate = 1.4f,
            .loop = true,
            .life = {1.7f},
            .speed = {0.8f, 1.1f},
            .size = {0.42f, 0.55f},
            .faceCamera = true};
}

ParticleStyle Wake() {
    return {.model = Puff(),
            .colors = {kWhite, kAqua, kWater},
            .rate = 24,
            .loop = true,
            .life = {0.35f, 0.5f},
            .speed = {0.8f, 2.0f},
            .size = {0.12f, 0.26f},
            .spread = 50,
            .area = {0.25f, 0, 0.1f},
            .gravity = 7};
}

}  // namespace content::resort::sprays
