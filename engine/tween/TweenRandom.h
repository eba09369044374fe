#pragma once
// TweenRandom: the tween module's own seedable generator (shake directions).
// - The same seed gives the same numbers on every machine: integer arithmetic only, no library distributions.
// - Next01 is in [0, 1); Range(lo, hi) is in [lo, hi).
#include <cstdint>

namespace engine {

class TweenRandom {
public:
    explicit TweenRandom(std::uint64_t seed = 0);

    void Seed(std::uint64_t seed);
    float Next01();
    float Range(float lo, float hi);

private:
    std::uint64_t state;
};

} // namespace engine
