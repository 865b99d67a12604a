/*
 * Holds the shader bodies that Program completes with a version line and defines. The part pair
 * serves several uses from one source: PATTERN mixes in a second colour, WATER, which needs
 * PATTERN too, makes that mix move, SHADE draws a flat patch that fades outward, and CASTER keeps
 * only the position. Outputs of the vertex stage must match the inputs of the fragment stage under
 * the same defines, so both change together. The smooth pair redraws a finished picture with
 * softened edges.
 */
#include "engine/render/gl/Shaders.h"

namespace engine::shaders {

// Rounding blends each vertex from `core` toward `normal`: at 0.25, a core of 1 and a normal of
// 0.6 give 0.9. Taper scales the width evenly from 1 at y = -1 to its full value at y = 1, so a
// taper of 0.5 gives 0.75 half-way. The normal is divided by the rounding, which must not be 0,
// then tilted for the taper and turned by cross products of the axes, which stay right under
// uneven scaling. The shadow lookup starts a little out along the normal, or surfaces would shadow
// themselves.
const char* const kPartVertex = R"(
layout(location = 0) in vec3 core;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 axisX;
layout(location = 3) in vec3 axisY;
layout(location = 4) in vec3 axisZ;
layout(location = 5) in vec3 origin;
layout(location = 6) in vec4 form;   // rounding, taper
layout(location = 7) in vec4 color;
layout(location = 8) in vec4 second;
layout(location = 9) in vec4 style;  // glow, pattern, cells per metre, carries its pattern

uniform mat4 worldToClip;
uniform mat4 worldToShadow;
uniform vec4 eye;  // a point, or with w = 0 the direction to an eye at infinity
uniform vec3 towardViewer, towardSun, sun, ambientAbove, ambientBelow;
uniform vec2 shadowing;  // strength, and how far a surface stands off from its own shadow

#if defined SHADE
out vec4 vFade;
flat out float vStrength;
#elif !defined CASTER
out vec4 vColor;
out vec4 vShadow;
#endif
#ifdef PATTERN
out vec4 vSecond;
out vec4 vCell;
flat out float vPattern;
#endif

void main() {
#ifdef SHADE
    vec3 world = origin + axisX * core.x + axisZ * core.z;
    vFade = vec4(core.xz, 1.0 - form.xz) / form.xzxz;
    vStrength = color.a;
    // Sliding toward the eye leaves it in place on the screen, but lets it fall on rugs too.
    gl_Position = worldToClip * vec4(world + normalize(eye.xyz - world * eye.w) * 0.09, 1.0);
#else
    vec3 point = mix(core, normal, form.xyz);
    float slope = (form.w - 1.0) * 0.5;
    float girth = 1.0 + slope * (point.y + 1.0);
    vec3 tapered = point * vec3(girth, 1.0, girth);
    vec3 world = origin + mat3(axisX, axisY, axisZ) * tapered;
    gl_Position = worldToClip * vec4(world, 1.0);
#ifndef CASTER
    vec3 n = normal / form.xyz;
    n.y = n.y * girth - slope * dot(point.xz, n.xz);
    n = normalize(mat3(cross(axisY, axisZ), cross(axisZ, axisX), cross(axisX, axisY)) * n);

    float lit = 1.0 - style.x;
    float sunny = smoothstep(-0.1, 0.9, dot(n, towardSun));
    float grazing = 1.0 - max(dot(n, towardViewer), 0.0);
    float side = 1.0 - max(n.y, 0.0);
    float nearFloor = 1.0 - smoothstep(0.0, 0.7, abs(world.y));
    vec3 light = mix(ambientBelow, ambientAbove, n.y * 0.5 + 0.5) + sun * sunny;
    light = mix(vec3(1.0), light * (1.0 - 0.2 * side * nearFloor), lit);
    float rim = 0.12 * grazing * grazing * grazing * lit;

    vColor = vec4(color.rgb * light + rim, color.a);
    vShadow = vec4((worldToShadow * vec4(world + n * shadowing.y, 1.0)).xyz, sunny * lit * shadowing.x);
#endif
#ifdef PATTERN
    vSecond = vec4(second.rgb * light + rim, second.a);
    vec4 carried = vec4(point * vec3(length(axisX), length(axisY), length(axisZ)), normal.y);
    vCell = mix(vec4(world, n.y), carried, style.w) * vec4(style.zzz, 1.0);
    vPattern = style.y;
#endif
#endif
}
)";

// Mask lays patterns out on x and z where the surface is nearly level, and otherwise on x + z and
// the height. For the checks, `square` holds 0.5 or -0.5 on each axis: equal signs give 1,
// opposite ones 0. Dividing by `fwidth` makes their edges about a pixel wide and lets checks too
// small to see fade to an even 0.5; the tiny addend prevents a division by zero. In main,
// `vShadow.w` already combines sun angle, glow and strength, so at 0 the colour stays as it is.
const char* const kPartFragment = R"(
#if defined CASTER
void main() {}

#elif defined SHADE
in vec4 vFade;
flat in float vStrength;
out vec4 result;

void main() {
    float inside = 1.0 - min(length(max(abs(vFade.xy) - vFade.zw, 0.0)), 1.0);
    result = vec4(0.24, 0.13, 0.46, 0.34 * vStrength * inside * inside * (3.0 - 2.0 * inside));
}

#else
uniform highp sampler2DShadow shadowMap;
uniform vec3 shadowLoss;
uniform float seconds;
in vec4 vColor;
in vec4 vShadow;
out vec4 result;

#ifdef PATTERN
in vec4 vSecond;
in vec4 vCell;
flat in float vPattern;

// Rises from 0 at whole numbers to 1 half-way between them.
vec2 Zigzag(vec2 x) { return abs(fract(x + 0.5) * 2.0 - 1.0); }

// How much of the second colour shows.
float Mask() {
    bool level = abs(vCell.w) > 0.7;
    vec2 cell = level ? vCell.xz : vec2(vCell.x + vCell.z, vCell.y);
#ifdef WATER
    vec2 bend = Zigzag(cell.yx * 0.31 + seconds * vec2(0.11, -0.09));
    cell += bend * bend * (3.0 - 2.0 * bend) * 0.8;
    vec2 wave = Zigzag(vec2(cell.x + cell.y * 0.4, cell.y - cell.x * 0.3) * 0.55 + seconds * vec2(0.07, 0.1));
    wave = wave * wave * (3.0 - 2.0 * wave);
    float swell = wave.x + wave.y;
    return 0.14 * swell + 0.5 * smoothstep(0.22, 0.0, abs(swell - 1.2));
#else
    // The cases follow the order of the Pattern enumeration.
    int pattern = int(vPattern + 0.5);
    if (pattern == 2) cell = vec2(cell.x + cell.y, cell.x - cell.y) * 0.7071;
    vec2 pixel = fwidth(cell) + 1e-5;
    vec2 square = clamp((Zigzag(cell * 0.5 + 0.25) - 0.5) / pixel, -0.5, 0.5);
    if (pattern <= 2) return 0.5 + 2.0 * square.x * square.y;
    if (pattern == 3) return 0.5 + square.x;

    float row = floor(cell.y);
    vec2 stretch = vec2(pattern == 4 ? 0.2 : 1.0, 1.0);
    cell.x = cell.x * stretch.x + row * (pattern == 4 ? 0.37 : pattern == 6 ? 0.5 : 0.0);
    vec2 toSeam = Zigzag(cell) * 0.5 / stretch;
    if (pattern == 6) return clamp((0.2 - length(0.5 - toSeam)) / pixel.y + 0.5, 0.0, 1.0);
    vec2 seam = clamp((0.03 - toSeam) / pixel + 0.5, 0.0, 1.0);
    float grain = pattern == 4 ? 0.3 * fract(row * 0.618 + floor(cell.x) * 0.414) : 0.0;
    return max(max(seam.x, seam.y), grain);
#endif
}
#endif

void main() {
#ifdef PATTERN
    vec4 color = mix(vColor, vSecond, Mask());
#else
    vec4 color = vColor;
#endif
    float shadow = (1.0 - textureLod(shadowMap, vShadow.xyz, 0.0)) * vShadow.w;
    // A breath of sky keeps shadows from going grey on colours that hold little blue, such as grass.
    vec3 sky = vec3(0.0, 0.05, 0.22) * (1.0 - color.b) * color.g;
    result = vec4(color.rgb + (sky - color.rgb * shadowLoss) * shadow, color.a);
}
#endif
)";

// Needs no vertex buffer: the vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3), one
// triangle that covers the whole screen, and `vAt` runs from 0 to 1 across the visible part.
const char* const kSmoothVertex = R"(
out vec2 vAt;

void main() {
    vAt = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vAt * 2.0 - 1.0, 0.0, 1.0);
}
)";

// `along` runs at right angles to the change in brightness. With 0 on the left and 1 on the right,
// rising and falling are both 1, so `along` is (0, 2), `straight` is 1 and the samples lie about
// 1.5 pixels up and down the edge. On an even area the reach is 0 and the weights, 0.4 and twice
// 0.3, return the pixel itself. The small addends avoid dividing by zero there and hold back faint
// contrasts. Alpha always comes out as 1.
const char* const kSmoothFragment = R"(
uniform sampler2D picture;
uniform vec2 pixel;
in vec2 vAt;
out vec4 result;

float Brightness(float x, float y) {
    return dot(textureLod(picture, vAt + vec2(x, y) * pixel, 0.0).rgb, vec3(0.3, 0.55, 0.15));
}

// Blurs along the edge that the four corners of the pixel reveal, and not at all where there is none.
void main() {
    float rising = Brightness(0.5, 0.5) - Brightness(-0.5, -0.5);
    float falling = Brightness(0.5, -0.5) - Brightness(-0.5, 0.5);
    vec2 along = vec2(falling - rising, falling + rising);
    vec2 size = abs(along);
    float contrast = max(size.x, size.y);
    // The steps of an edge that nearly follows the grid are long, and reaching along it blurs nothing across.
    float straight = 1.0 - min(size.x, size.y) / (contrast + 0.02);
    vec2 reach = along / (contrast + 0.04) * (0.6 + 0.9 * straight * straight) * pixel;
    vec3 sides = textureLod(picture, vAt + reach, 0.0).rgb + textureLod(picture, vAt - reach, 0.0).rgb;
    result = vec4(texelFetch(picture, ivec2(gl_FragCoord.xy), 0).rgb * 0.4 + sides * 0.3, 1.0);
}
)";

}  // namespace engine::shaders
