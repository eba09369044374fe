/*
 * Checks who hears a Signal's Emit, and in what order, while connections come and go. Listeners
 * append to a vector, so one comparison covers both the order and the absences.
 */
#include "engine/base/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using engine::Connection;
using engine::Signal;

TEST(Signal, ListenersGoInConnectOrderUntilTheirConnectionEnds) {
    Signal<int> signal;
    std::vector<int> heard;
    Connection first = signal.Connect([&](int v) { heard.push_back(v); });
    {
        const Connection second = signal.Connect([&](int v) { heard.push_back(v * 10); });
        signal.Emit(1);
    }
    signal.Emit(2);
    first.Disconnect();
    signal.Emit(3);
    // The value 10 comes from second during the first Emit. Its connection ended with the inner
    // scope, so 2 arrives once, and 3 comes after first was disconnected.
    EXPECT_EQ(heard, (std::vector<int>{1, 10, 2}));
}

TEST(Signal, AnEmitUsesASnapshotButSkipsListenersDisconnectedMeanwhile) {
    Signal<> signal;
    std::vector<const char*> heard;
    Connection late;
    Connection second;
    const Connection first = signal.Connect([&] {
        heard.push_back("first");
        // Both changes happen in the middle of the Emit: second is still waiting for its turn and
        // must be skipped, while late joins too late for this round.
        second.Disconnect();
        late = signal.Connect([&] { heard.push_back("late"); });
    });
    second = signal.Connect([&] { heard.push_back("second"); });
    signal.Emit();
    EXPECT_EQ(heard, (std::vector<const char*>{"first"}));
}

// Once its signal is gone the connection says so, and disconnecting it touches nothing.
TEST(Signal, AConnectionMayOutliveItsSignal) {
    Connection connection;
    {
        Signal<> signal;
        connection = signal.Connect([] {});
        ASSERT_TRUE(connection.IsConnected());
    }
    EXPECT_FALSE(connection.IsConnected());
    connection.Disconnect();
    EXPECT_FALSE(connection.IsConnected());
}
