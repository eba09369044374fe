/*
 * Expands one 64-bit seed into four state words and derives every number, whole or fractional,
 * from NextU64, so the order of calls decides what each caller gets.
 */
#include "engine/platform/Random.h"

#include <random>

namespace engine {

namespace {
// Advances x through the reference, so repeated calls give a series.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
} // namespace

Random& Random::Global() {
    static Random random;
    return random;
}

uint64_t Random::EntropySeed() {
    std::random_device entropy;
    return (static_cast<uint64_t>(entropy()) << 32) ^ entropy();
}

Random::Random(uint64_t seed) {
    Seed(seed);
}

void Random::Seed(uint64_t seed) {
    // The four words differ from each other, since SplitMix maps different counters to different
    // results. So they are not all zero, a state that xoshiro could never leave.
    for (auto& word : state)
        word = SplitMix(seed);
}

// xoshiro256**
uint64_t Random::NextU64() {
    const uint64_t result = Rotl(state[1] * 5, 7) * 9;
    const uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 45);
    return result;
}

int Random::Range(int min, int maxExclusive) {
    // Returns without a draw, so the sequence does not move.
    if (maxExclusive <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Rejection keeps every value equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // For a span of 10 the limit is 18446744073709551610, a multiple of 10. The few draws from
    // there up would favour low results and are drawn again.
    uint64_t draw;
    do
        draw = NextU64();
    while (draw >= limit);
    return static_cast<int>(min + static_cast<int64_t>(draw % span));
}

double Random::Value01() {
    // Keeps the top 53 bits, which a double holds exactly. Dividing by 2^53 - 1 makes 1.0 itself
    // reachable.
    return static_cast<double>(NextU64() >> 11) / static_cast<double>((1ull << 53) - 1);
}

float Random::Range(float min, float maxInclusive) {
    return static_cast<float>(min + (static_cast<double>(maxInclusive) - min) * Value01());
}

} // namespace engine
