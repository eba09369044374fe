/*
 * Checks that StackThread lets go of its work, and of what the work captured, both after a run and
 * after a failed start. Otherwise an owner held by its own thread's work would never be freed.
 */
#include "engine/platform/StackThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>

namespace {

// The shape of an HTTP request: the owner of the thread, whose work holds the owner.
struct Owner {
    engine::StackThread thread;
    std::atomic<bool> ran{false};
};

TEST(StackThread, TheWorkAndWhatItHoldsAreLetGoOnceTheThreadEnds) {
    struct Case {
        const char* name;
        std::size_t stackBytes;
        bool starts;
    };
    const Case cases[] = {
        {"a thread that runs", 1u << 20, true},
        {"no room for the stack", SIZE_MAX / 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto owner = std::make_shared<Owner>();
        const std::weak_ptr<Owner> watched = owner;

        // The capture copies the shared pointer, closing a circle from owner to thread to work and
        // back.
        const bool started = owner->thread.Start(c.stackBytes, [owner] { owner->ran = true; });
        ASSERT_EQ(started, c.starts);
        EXPECT_EQ(owner->thread.Joinable(), c.starts);
        // Join is also called when the start failed, so it has to accept a thread that is not
        // joinable.
        owner->thread.Join();
        EXPECT_EQ(owner->ran, c.starts);
        // One reference left means the work's copy is gone and the circle is broken.
        EXPECT_EQ(owner.use_count(), 1) << "the ended work still holds its owner";
        owner.reset();

        EXPECT_TRUE(watched.expired());
    }
}

} // namespace
