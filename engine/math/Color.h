#pragma once
// Color: red, green, blue and alpha as floats, 1 meaning full.
// - Arithmetic is component-wise, so colours tween like vectors.
// - Nothing clamps here; whoever draws the colour clamps it.

namespace engine {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

constexpr Color operator+(Color x, Color y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(Color x, Color y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
constexpr Color operator*(Color x, float s) {
    return {x.r * s, x.g * s, x.b * s, x.a * s};
}
constexpr bool operator==(Color x, Color y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}

constexpr Color Lerp(Color x, Color y, float t) {
    return x + (y - x) * t;
}

} // namespace engine
