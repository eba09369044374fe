/*
 * Hands work to the main thread manager from a second thread and checks that it waits for the
 * bound queue's drain, then runs in the order given.
 */
#include "core/MainThreadManager.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(MainThreadManager, WorkFromAnotherThreadRunsAtTheNextDrainAndEmptyWorkIsSkipped) {
    engine::MainThreadQueue queue;
    MainThreadManager& manager = MainThreadManager::Instance();
    manager.Init(queue);
    std::vector<int> ran;
    std::thread worker([&] {
        manager.RunOnMainThread([&] { ran.push_back(1); });
        manager.RunOnMainThread(nullptr);
        manager.RunOnMainThread([&] { ran.push_back(2); });
    });
    // After the join all three calls have returned, so the empty list below shows waiting work,
    // not a slow thread.
    worker.join();
    EXPECT_TRUE(ran.empty());
    queue.Drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    manager.Init();
}

} // namespace
