#pragma once
// Random: the one random generator of the program.
// - Seedable: the same seed replays the same sequence on every machine (no library distributions).
// - EntropySeed draws a seed from the system's entropy, for runs that should not replay.
// - Range(int min, int max) excludes max; Range(float min, float max) includes both ends.
// - An empty or reversed int range yields min.
#include <cstdint>

namespace engine {

class Random {
public:
    static Random& Global();
    static uint64_t EntropySeed();

    explicit Random(uint64_t seed = 0x9E3779B97F4A7C15ull);
    void Seed(uint64_t seed);

    uint64_t NextU64();
    int Range(int min, int maxExclusive);
    float Range(float min, float maxInclusive);
    double Value01(); // in [0, 1]

private:
    uint64_t state[4];
};

} // namespace engine
