/*
 * Checks that EffectManager's number rolls count a Text from one amount to another and land
 * exactly on the last. SetUp starts the game, then adds a lone Text that reads "start"; each test
 * begins a roll on it, runs frames through Shown or Step, and compares what the Text displayed
 * with the amounts asked for.
 */
#include "core/BigNumber.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/GameFixture.h"
#include "ui/effects/EffectManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class NumberRollTest : public testing::Test {
protected:
    void SetUp() override {
        game.StartGame();
        effects = EffectManager::Instance();
        engine::GameObject& object = game.world.GetWorld().CreateGameObject("Counter");
        object.AddComponent<engine::RectTransform>();
        text = &object.AddComponent<engine::Text>();
        // A marker that no roll produces, so a test can tell whether a roll has touched the text
        // yet.
        text->SetText("start");
    }

    // Every text the counter shows over `seconds`, each change once.
    std::vector<std::string> Shown(double seconds) {
        std::vector<std::string> shown;
        // Shown(1) runs 60 frames and samples the text after each one. A value replaced within a
        // single frame goes unseen, and one that comes back later is listed again.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            game.world.RunFrames(1);
            if (shown.empty() || shown.back() != text->GetText()) shown.push_back(text->GetText());
        }
        return shown;
    }

    GameFixture game;
    EffectManager* effects = nullptr;
    engine::Text* text = nullptr;
};

TEST_F(NumberRollTest, AnIntegerRollStepsThroughEveryValueDown) {
    effects->NumberRollEffect(*text, "roll", 10, 4, 0);
    // The list is exact: the old amount 10 is on screen for at least a frame, and no value is
    // skipped or repeated.
    EXPECT_EQ(Shown(1), (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4"}));
}

TEST_F(NumberRollTest, ABigNumberRollWaitsItsDelayAndLandsExactlyOnTheNewAmount) {
    struct Case {
        const char* name;
        BigNumber from, to;
    };
    for (const Case& c : {Case{"up", BigNumber(1000), BigNumber(123456789.0)},
                          Case{"down", BigNumber(5000), BigNumber(12)}, Case{"equal", BigNumber(77), BigNumber(77)}}) {
        SCOPED_TRACE(c.name);
        text->SetText("start");
        // On real time: the doubled game speed of a hot sale changes nothing.
        game.world.GetWorld().GetTime().SetTimeScale(2);
        effects->NumberRollEffect_delay(*text, "mainCoinRoll", c.from, c.to, 1);
        // Just short of the delay of 1. A delay counted at the doubled speed would have run out
        // after half a second, and "start" would be gone.
        game.world.Step(0.95);
        EXPECT_EQ(text->GetText(), "start");

        auto shown = Shown(1);
        // Frames left over from the delay still read "start", which has to go before the entries
        // are parsed as BigNumber below.
        std::erase(shown, "start");

        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), c.to.ToString());
        // For 77 to 77 the right side is false, so a long list fails; the check at the end of the
        // loop narrows it to one text.
        EXPECT_EQ(shown.size() > 10, !(c.from == c.to));
        for (std::size_t i = 1; i < shown.size(); ++i) {
            const BigNumber before(shown[i - 1]), after(shown[i]);
            // Neighbours may parse to equal amounts; only a step against the direction of the roll
            // fails.
            EXPECT_TRUE(c.from < c.to ? !(after < before) : !(before < after)) << shown[i - 1] << " → " << shown[i];
        }
        if (c.from == c.to) {
            EXPECT_EQ(shown.size(), 1u);
        }
    }
}

TEST_F(NumberRollTest, ADurationRollStopsTheRunningRollWithoutItsLastText) {
    effects->NumberRollEffect_delay(*text, "speed", BigNumber(0), BigNumber(100), 0);
    game.world.Step(0.4);

    // Same text and same key "speed" as the roll still under way, so this one takes its place.
    effects->NumberRollEffect_duration(*text, "speed", BigNumber(500), BigNumber(600), 1);
    const auto shown = Shown(1.2);

    // It counts from its own old amount.
    EXPECT_LT(std::stoi(shown.front()), 510);
    EXPECT_EQ(shown.back(), "600");
    // The first roll would show "100" if it were finished off when replaced, or if it kept running
    // beside the second.
    for (const std::string& each : shown)
        EXPECT_NE(each, "100");
}

} // namespace
