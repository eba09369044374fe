#include "ui/UiLinks.h"

#include "tests/support/GameFixture.h"

#include <gtest/gtest.h>

namespace {

// A link filled by one game (and capturing its objects) must not reach the next game of the same program.
TEST(UiLinks, AGameStartsWithTheLinksTheGameBeforeLeftEmpty) {
    int calls = 0;
    {
        GameFixture first;
        first.StartGame();
        UiLinks::NextStep = [&calls] { ++calls; };
        UiLinks::IsShowTaskRedDot = [] { return true; };
        UiLinks::CurBattleIndex = [] { return 2; };
    }
    GameFixture second;
    UiLinks::Run(UiLinks::NextStep);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(UiLinks::IsShowTaskRedDot);
    EXPECT_FALSE(UiLinks::CurBattleIndex);
}

} // namespace
