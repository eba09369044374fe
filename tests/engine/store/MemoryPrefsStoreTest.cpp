/*
 * Shows that a key holds one typed value at a time, so a getter for another type returns its
 * fallback argument.
 */
#include "engine/store/MemoryPrefsStore.h"

#include <gtest/gtest.h>

TEST(MemoryPrefsStore, GetterFallsBackWhenKeyIsAbsentOrOfAnotherType) {
    engine::MemoryPrefsStore store;
    store.SetString("name", "abc");
    EXPECT_EQ(store.GetInt("name", 7), 7);
    EXPECT_EQ(store.GetInt("absent", 3), 3);
    EXPECT_EQ(store.GetString("name"), "abc");
    store.SetInt("name", 5);
    EXPECT_EQ(store.GetInt("name"), 5);
    EXPECT_EQ(store.GetString("name", "x"), "x");
}
