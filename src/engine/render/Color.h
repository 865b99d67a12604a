#pragma once

#include <cstdint>

namespace engine {

/// A colour as the screen shows it, with channels from 0 to 1 and straight alpha: `Color::Hex(0xff5d8f)`.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
        return {static_cast<float>(rgb >> 16 & 0xff) / 255.0f, static_cast<float>(rgb >> 8 & 0xff) / 255.0f,
                static_cast<float>(rgb & 0xff) / 255.0f, alpha};
    }
    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {1.0f, 1.0f, 1.0f, 0.0f}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// This colour moved toward `other` by `amount` from 0 to 1.
    constexpr Color Mixed(Color other, float amount) const {
        return {r + (other.r - r) * amount, g + (other.g - g) * amount, b + (other.b - b) * amount,
                a + (other.a - a) * amount};
    }
    constexpr Color Lighter(float amount) const { return Mixed({1.0f, 1.0f, 1.0f, a}, amount); }
    /// Darkens toward a deep purple, since black would turn pastels grey.
    constexpr Color Darker(float amount) const { return Mixed({0.14f, 0.08f, 0.26f, a}, amount); }

    /// The four channels as bytes, red in the lowest.
    constexpr std::uint32_t Packed() const { return Byte(r) | Byte(g) << 8 | Byte(b) << 16 | Byte(a) << 24; }

    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr bool operator==(const Color&) const = default;

private:
    static constexpr std::uint32_t Byte(float channel) {
        return channel <= 0.0f ? 0u : channel >= 1.0f ? 255u : static_cast<std::uint32_t>(channel * 255.0f + 0.5f);
    }
};

}  // namespace engine
