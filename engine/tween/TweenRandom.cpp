/*
 * Each draw advances a 64-bit counter by a fixed step and scrambles a copy of it, so the seed and
 * the number of draws decide the result.
 */
#include "engine/tween/TweenRandom.h"

namespace engine {

TweenRandom::TweenRandom(std::uint64_t seed) : state(seed) {}

void TweenRandom::Seed(std::uint64_t seed) {
    state = seed;
}

float TweenRandom::Next01() {
    // splitmix64: every seed, zero included, gives a well-mixed stream.
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fit a float exactly; the largest result is 16777215/16777216, just below 1.
    return static_cast<float>(z >> 40) * (1.0f / 16777216.0f);
}

float TweenRandom::Range(float lo, float hi) {
    return lo + (hi - lo) * Next01();
}

} // namespace engine
