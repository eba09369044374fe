/*
 * Checks that a Connection reports and controls the life of one listener on a Signal. Listeners
 * count their calls, so the tests see both what IsConnected says and who was really called after a
 * move, a disconnect, a reassignment or the end of the signal.
 */
#include "engine/base/Connection.h"

#include "engine/base/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

using engine::Connection;
using engine::Signal;

TEST(Connection, SaysWhetherItsListenerIsStillThereThroughEveryWayOfEnding) {
    auto signal = std::make_unique<Signal<>>();
    int heard = 0;
    Connection kept = signal->Connect([&] { ++heard; });
    Connection moved = signal->Connect([&] { ++heard; });
    Connection dropped = signal->Connect([&] { ++heard; });
    EXPECT_TRUE(kept.IsConnected());

    Connection target = std::move(moved);
    dropped.Disconnect();
    dropped.Disconnect(); // a second time does nothing
    signal->Emit();

    // The two calls come from kept and from the listener that moved to target; dropped was
    // disconnected before the Emit.
    EXPECT_EQ(heard, 2);
    EXPECT_FALSE(moved.IsConnected());
    EXPECT_TRUE(target.IsConnected());
    EXPECT_FALSE(dropped.IsConnected());
    EXPECT_FALSE(Connection().IsConnected());
    signal.reset();
    EXPECT_FALSE(kept.IsConnected()); // what it listened to has gone
}

TEST(Connection, ReassigningEndsTheListenerItHeldAndKeepsTheNewOne) {
    Signal<> signal;
    int first = 0;
    int second = 0;
    Connection connection = signal.Connect([&] { ++first; });
    connection = signal.Connect([&] { ++second; });
    signal.Emit();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(connection.IsConnected());
}
