/*
 * Drives the scrolling message bar through the bus and follows its text, its position and the
 * shade of its background. Lines wait their turn: each rests at ParkX for a second, crosses the
 * bar, and makes room for the next. When the last has gone the bar is empty, clear and parked
 * again.
 */
#include "ui/pages/MoveMsg.h"

#include "core/ObserverConfig.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

namespace {

class MoveMsgTest : public testing::Test {
protected:
    void SetUp() override {
        game.StartGame();
        bar = game.world.GetWorld().FindObjectOfType<MoveMsg>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use bar
        // without checking it.
        ASSERT_NE(bar, nullptr);
    }
    float X() const { return bar->text_msg->Rect().AnchoredPosition().x; }
    float Shade() const { return bar->img_bg->GetColor().a; }

    GameFixture game;
    MoveMsg* bar = nullptr;
};

TEST_F(MoveMsgTest, LinesScrollOneAfterTheOtherAndTheBandClearsAfterTheLast) {
    game.bus.Broadcast(ObserverConfig::play_move_msg, std::string("第一条新闻"));
    game.bus.Broadcast(ObserverConfig::play_move_msg, std::string("第二条"));
    EXPECT_NEAR(Shade(), 0.7f, 1e-4);
    game.world.Step(0.5);
    EXPECT_EQ(bar->text_msg->GetText(), "第一条新闻");
    // Half a second in, the line is still resting and has not moved.
    EXPECT_EQ(X(), MoveMsg::ParkX);

    const float first = bar->text_msg->PreferredWidth();
    // The remaining half second of rest, then the way from ParkX until the whole width has passed
    // 0, plus 0.1 so that the next line is surely up.
    game.world.Step(0.5 + (first + MoveMsg::ParkX) / MoveMsg::Speed + 0.1);
    EXPECT_EQ(bar->text_msg->GetText(), "第二条");
    EXPECT_NEAR(Shade(), 0.7f, 1e-4);

    const float second = bar->text_msg->PreferredWidth();
    game.world.Step(1 + (second + MoveMsg::ParkX) / MoveMsg::Speed + 0.1);
    EXPECT_EQ(bar->text_msg->GetText(), "");
    EXPECT_FALSE(bar->isMoving);
    // The shade stayed at 0.7 between the two lines and clears only now that none is waiting.
    EXPECT_EQ(Shade(), 0);
    EXPECT_EQ(X(), MoveMsg::ParkX);
}

TEST_F(MoveMsgTest, AnEmptyLineTakesTenSecondsToCrossAfterItsRest) {
    game.bus.Broadcast(ObserverConfig::play_move_msg, std::string());
    game.world.Step(1 + 9.9);
    EXPECT_TRUE(bar->isMoving);
    // An empty line has no width, so it travels from 640 to 0 in ten seconds. After 9.9 of them a
    // hundredth of the way is left, 6.4, and the tolerance of 2 allows for frame steps.
    EXPECT_NEAR(X(), 640.0f / 100, 2);
    game.world.Step(0.2);
    EXPECT_FALSE(bar->isMoving);
}

} // namespace
