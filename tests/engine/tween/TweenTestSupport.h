#pragma once
// Small targets for tween tests: a value behind a property, and a log of what happened in which order.
#include "engine/tween/TweenManager.h"

#include <string>
#include <vector>

namespace tween_test {

template <typename T> struct Box {
    T value{};
    int writes = 0;
    int reads = 0;

    engine::Property<T> Property() {
        return {this,
                [this] {
                    ++reads;
                    return value;
                },
                [this](const T& v) {
                    value = v;
                    ++writes;
                }};
    }
};

struct Events {
    std::vector<std::string> lines;
    std::function<void()> Note(std::string line) {
        return [this, line] { lines.push_back(line); };
    }
};

// Ticks scaled and unscaled time alike.
inline void Step(engine::TweenManager& tweens, float dt, int frames = 1) {
    for (int i = 0; i < frames; ++i)
        tweens.Tick(dt, dt);
}

} // namespace tween_test
