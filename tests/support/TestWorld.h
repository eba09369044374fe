#pragma once
// TestWorld: a whole headless engine for a test.
// - The wall clock is manual and starts at Start() unless told otherwise; each frame advances it by the
//   frame's real length, and so does time spent away (SetFocus(false)).
// - Step(seconds, fps) runs round(seconds × fps) frames (at least one) of equal length; RunFrames(n, fps)
//   runs n frames of 1/fps s.
// - Seed() is the seed the test's random source is made from, so a seeded run replays.
// - The store slot holds whatever PrefsStore the test puts there (memory or file backed).
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/RunLoop.h"
#include "engine/scene/World.h"
#include "engine/store/PrefsStore.h"
#include "engine/time/LocalDateTime.h"
#include "engine/time/WallClock.h"

#include <cstdint>
#include <memory>

class TestWorld {
public:
    static engine::LocalDateTime Start(); // 2024/03/15 09:30:00

    explicit TestWorld(const engine::LocalDateTime& start = Start(), std::uint64_t seed = 12345);

    engine::World& GetWorld();
    engine::ManualWallClock& Clock();
    engine::HeadlessBackend& Backend();
    std::uint64_t Seed() const;

    void UseStore(std::unique_ptr<engine::PrefsStore> store);
    engine::PrefsStore* Store() const;

    void Step(double seconds, int fps = 60);
    void RunFrames(int frames, int fps = 60);
    void SetFocus(bool focus);

private:
    // Declared first so it outlives the world: OnDestroy and OnApplicationQuit may still save.
    std::unique_ptr<engine::PrefsStore> store;
    engine::ManualWallClock clock;
    engine::HeadlessBackend backend;
    engine::World world;
    engine::RunLoop loop;
    std::uint64_t seed;
};
