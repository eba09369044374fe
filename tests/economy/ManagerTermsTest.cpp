/*
 * Checks which terms ManagerTerms::Current answers with as registrations come and go. Use hands
 * back a connection, and disconnecting it withdraws those terms; the latest registration still
 * connected answers, and with none left the profit is 0. Registrations belong to the GameContext
 * alive at the time, so both tests create one before calling Use.
 */
#include "economy/ManagerTerms.h"

#include "core/GameContext.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct Terms : ManagerTerms {
    explicit Terms(float percent) : percent(percent) {}
    float GetModelGroupProfit() const override { return percent; }
    std::optional<ManagerPrice> GetManagerPrice(int) const override { return std::nullopt; }
    float percent;
};

TEST(ManagerTerms, TheLatestTermsStillInUseAnswerAndAnOlderOnesGoingRemovesNoOther) {
    const GameContext context;
    const Terms older(10);
    const Terms newer(20);
    EXPECT_EQ(ManagerTerms::Current().GetModelGroupProfit(), 0.0f); // no managers yet

    engine::Connection olderInUse = ManagerTerms::Use(older);
    engine::Connection newerInUse = ManagerTerms::Use(newer);
    EXPECT_EQ(ManagerTerms::Current().GetModelGroupProfit(), 20.0f);

    // Dropping the older terms must not disturb the newer ones on top, so the answer stays 20.
    olderInUse.Disconnect();
    EXPECT_EQ(ManagerTerms::Current().GetModelGroupProfit(), 20.0f);
    // Using the older terms again makes them the latest, so 10 answers and the going of the newer
    // ones changes nothing.
    olderInUse = ManagerTerms::Use(older);
    newerInUse.Disconnect();
    EXPECT_EQ(ManagerTerms::Current().GetModelGroupProfit(), 10.0f);
    olderInUse.Disconnect();
    EXPECT_EQ(ManagerTerms::Current().GetModelGroupProfit(), 0.0f);
}

TEST(ManagerTerms, TermsBelongToTheContextTheyWereUsedIn) {
    const Terms terms(30);
    // Declared outside the block so that the connection is still there after its context is gone.
    engine::Connection inUse;
    {
        const GameContext context;
        inUse = ManagerTerms::Use(terms);
        EXPECT_EQ(ManagerTerms::Current().GetModelGroupProfit(), 30.0f);
    }
    EXPECT_EQ(ManagerTerms::Current().GetModelGroupProfit(), 0.0f);
    EXPECT_FALSE(inUse.IsConnected());
    inUse.Disconnect(); // outliving its context does nothing
}

} // namespace
