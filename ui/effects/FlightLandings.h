#pragma once
// FlightLandings: the landings of one burst: each landed piece goes hidden back to its holder with a new tilt
// and runs the per-piece callback; the landing that completes the count runs the completion once.
#include <cstddef>
#include <functional>

namespace engine {
class Transform;
}

class FlightLandings {
public:
    // A new flight of `count` pieces; with none, `completeCallback` runs at once.
    void Begin(std::size_t count, std::function<void()> callback, std::function<void()> completeCallback);
    void Land(engine::Transform& piece);

private:
    std::size_t expected = 0;
    std::size_t landed = 0;
    std::function<void()> onLand;
    std::function<void()> onComplete;
};
