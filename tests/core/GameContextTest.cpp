/*
 * Tests which host and save store are in use as GameContext objects nest, and what saving does
 * when there is none.
 */
#include "core/GameContext.h"

#include "core/LocalSave.h"
#include "engine/platform/Log.h"
#include "engine/store/MemoryPrefsStore.h"
#include "tests/support/RecordingHostBridge.h"

#include <gtest/gtest.h>

namespace {

TEST(GameContext, TheLatestLiveContextAnswersAndTheOneBeforeComesBackWhenItGoes) {
    RecordingHostBridge outerHost;
    RecordingHostBridge innerHost;
    engine::MemoryPrefsStore outerStore;
    engine::MemoryPrefsStore innerStore;
    const GameContext outer({.host = &outerHost, .store = &outerStore});
    {
        const GameContext inner({.host = &innerHost, .store = &innerStore});
        EXPECT_EQ(GameContext::Host(), &innerHost);
        LocalSave::SaveData_int("where", 2);
    }
    EXPECT_EQ(GameContext::Host(), &outerHost);
    LocalSave::SaveData_int("where", 1);
    // Both writes used the same key, so the differing values show that each went to the store of
    // the context live at that moment.
    EXPECT_EQ(innerStore.GetInt("where"), 2);
    EXPECT_EQ(outerStore.GetInt("where"), 1);
}

TEST(GameContext, WithoutAContextTheSavesStayInMemoryAndSaySoOnce) {
    engine::LogCapture log;
    LocalSave::SaveData_int("kept", 5);
    EXPECT_EQ(LocalSave::LoadData_int("kept", 0), 5);
    EXPECT_EQ(GameContext::Host(), nullptr);
    EXPECT_EQ(GameContext::GetTemplates(), nullptr);
    // A save and a load both ran without a store, yet just one problem is logged.
    EXPECT_EQ(log.Problems().size(), 1u);
}

} // namespace
