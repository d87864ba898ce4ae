/*
 * Plain value types for the scene's points, boxes and colours, with the arithmetic and blending
 * that layout and animation need.
 */
#pragma once

#include <cmath>
#include <cstdint>

namespace moonvale {

/// A point, a size or a pair of scale factors. In the scene, y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    float length() const { return std::hypot(x, y); }

    // Compares exactly, without a tolerance, so results of different calculations may differ by a
    // rounding error.
    bool operator==(const Vec2&) const = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
};

struct Bounds {
    Vec2 center;
    Vec2 size;

    // The edges count as inside: with centre 10 and width 4, x from 8 to 12 is accepted.
    bool Contains(Vec2 point) const {
        return std::abs(point.x - center.x) <= size.x / 2 && std::abs(point.y - center.y) <= size.y / 2;
    }
};

/// Channels from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Takes red from the highest of the three low bytes: 0xFF8000 gives 1, 128/255 and 0. Bits
    // above these are ignored, and alpha stays 1.
    static constexpr Color Rgb(uint32_t hex) {
        return {static_cast<float>(hex >> 16 & 255) / 255, static_cast<float>(hex >> 8 & 255) / 255,
                static_cast<float>(hex & 255) / 255};
    }
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0}; }

    bool operator==(const Color&) const = default;
};

/// Not clamped, so that an easing can overshoot.
constexpr float Lerp(float from, float to, float t) { return from * (1 - t) + to * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)}; }
constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace moonvale
