/*
 * Runs a headless world for tests by calling the run loop once per frame; the same manual clock
 * goes to both the world and the loop, so tests control all the time the game sees.
 */
#include "tests/support/TestWorld.h"

#include <algorithm>
#include <cmath>

engine::LocalDateTime TestWorld::Start() {
    return engine::LocalDateTime{2024, 3, 15, 9, 30, 0};
}

TestWorld::TestWorld(const engine::LocalDateTime& start, std::uint64_t seed)
    : clock(start), world(clock), loop(world, backend, &clock), seed(seed) {}

engine::World& TestWorld::GetWorld() {
    return world;
}

engine::ManualWallClock& TestWorld::Clock() {
    return clock;
}

engine::HeadlessBackend& TestWorld::Backend() {
    return backend;
}

std::uint64_t TestWorld::Seed() const {
    return seed;
}

void TestWorld::UseStore(std::unique_ptr<engine::PrefsStore> value) {
    store = std::move(value);
}

engine::PrefsStore* TestWorld::Store() const {
    return store.get();
}

void TestWorld::Step(double seconds, int fps) {
    // Rounding the count and then dividing the time by it keeps the total at `seconds`: 0.125 s at
    // 60 fps is 7.5, so 8 frames of 0.015625 s run.
    const int frames = std::max(1, static_cast<int>(std::lround(seconds * fps)));
    for (int i = 0; i < frames; ++i)
        loop.Frame(seconds / frames);
}

void TestWorld::RunFrames(int frames, int fps) {
    for (int i = 0; i < frames; ++i)
        loop.Frame(1.0 / fps);
}

void TestWorld::SetFocus(bool focus) {
    backend.SetFocus(focus);
    // The world hears of it at once, as a real window's focus event arrives between frames.
    world.SetFocus(focus);
}
