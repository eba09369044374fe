/*
 * Checks the world map page: which factory icons are lit, where the marker stands, and how the two
 * ways of opening differ. Opened with false it is a plain look with a close button. Opened with
 * true it centres the map, walks the marker from the previous factory to the current one, lights
 * that icon, then closes itself and requests the new-factory page. The current factory must be set
 * before Open, which lights the icons from it.
 */
#include "economy/PageMap.h"

#include "core/GlobalData.h"
#include "economy/FactoryTable.h"
#include "economy/MapFactoryIcon.h"
#include "engine/platform/Log.h"
#include "engine/ui/ScrollRect.h"
#include "tests/economy/EconomyFixture.h"
#include "ui/pages/PageConfig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The shipped map page, made by the page manager of the economy fixture's game.
constexpr std::size_t kIcons = FactoryTable::FactoryCount;

class PageMapTest : public testing::Test {
protected:
    PageMapTest() {
        // GetPage makes the page without opening it, so a test can set the current factory first
        // and choose the opening arguments itself.
        page = dynamic_cast<PageMap*>(PageManager::Instance()->GetPage(PageConfig::PageMap));
        economy.game.world.RunFrames(1);
    }

    void CurrentFactory(int fid) { economy.Scene().SetCurFactoryID(fid); }

    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (const auto& icon : page->iconList)
            lit.push_back(icon->IsLight());
        return lit;
    }

    // The expected pattern: the first count icons lit and the rest grey, so LitUpTo(0) is a map
    // with none lit.
    static std::vector<bool> LitUpTo(int count) {
        std::vector<bool> lit(kIcons, false);
        for (int i = 0; i < count; ++i)
            lit[static_cast<std::size_t>(i)] = true;
        return lit;
    }

    // Measured in world space and in the plane, because marker and icon may have different parents
    // and their depth does not matter.
    float DistanceToIcon(int fid) const {
        const engine::Vector3 role = page->img_role->Position();
        const engine::Vector3 icon = page->getFactoryIcon(fid)->Position();
        return std::hypot(role.x - icon.x, role.y - icon.y);
    }

    // Declared before the fixture so that it is already capturing while the fixture and the page
    // are built.
    engine::LogCapture log;
    EconomyFixture economy;
    PageMap* page = nullptr;
};

TEST_F(PageMapTest, TheShippedPageHasAnIconANameAndARoadForEachFactory) {
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->iconList.size(), kIcons);
    EXPECT_EQ(page->text_factory_names.size(), kIcons);
    // A road joins two neighbouring factories and has two control points, so ten factories have
    // nine roads and 18 points.
    EXPECT_EQ(page->roleMovePath.size(), 2 * (kIcons - 1));
    EXPECT_TRUE(page->img_role && page->btn_close && page->scrollRect && page->contentTransform);
    // A new icon is grey.
    EXPECT_EQ(Lit(), LitUpTo(0));
    for (const std::string& line : log.Lines())
        EXPECT_EQ(line.find("template "), std::string::npos) << line;
}

TEST_F(PageMapTest, LookingAtTheMapLightsTheFactoriesReachedAndShowsTheCloseButton) {
    CurrentFactory(5);
    // The map scrolls under the marker; on the map the marker stays.
    const engine::Vector3 before = page->img_role->LocalPosition();
    page->Open({false});
    EXPECT_EQ(Lit(), LitUpTo(5));
    EXPECT_TRUE(page->btn_close->GetGameObject().ActiveSelf());
    // Four seconds outlast the centring and the walk of an unlock, so a walk started by mistake
    // would have moved the marker by now.
    economy.game.world.Step(4);
    EXPECT_EQ(page->img_role->LocalPosition(), before);
    EXPECT_TRUE(page->IsShown());
}

TEST_F(PageMapTest, AfterAnUnlockTheMarkerWalksToTheNewFactoryAndTheNewFactoryPageFollows) {
    CurrentFactory(5);
    page->Open({true});
    // The new factory stays grey until the marker arrives: with factory 5 current, four icons are
    // lit and the marker stands at the fourth.
    EXPECT_EQ(Lit(), LitUpTo(4));
    EXPECT_FALSE(page->btn_close->GetGameObject().ActiveSelf());
    EXPECT_LT(DistanceToIcon(4), 1);

    // One second of centring, then two of walking.
    economy.game.world.Step(1.1);
    EXPECT_TRUE(page->roleIsMoving);
    // Scrolling by hand is off during the walk and comes back on arrival.
    EXPECT_FALSE(page->scrollRect->Vertical());
    economy.game.world.Step(2.0);
    EXPECT_FALSE(page->roleIsMoving);
    EXPECT_LT(DistanceToIcon(5), 1);
    EXPECT_EQ(Lit(), LitUpTo(5));
    EXPECT_TRUE(page->scrollRect->Vertical());
    // Arriving requests nothing yet; the map stays open for about another second before it closes
    // and the new-factory page follows.
    EXPECT_EQ(PageRequestNames(), std::vector<std::string>{});

    economy.game.world.Step(1.1);
    EXPECT_FALSE(page->IsShown());
    // The walk hid the button, and the close brings it back.
    EXPECT_TRUE(page->btn_close->GetGameObject().ActiveSelf());
    EXPECT_EQ(PageRequestNames(), PageNameList{PageConfig::PageNewFactoryContent});
    EXPECT_TRUE(economy.pages->GetPageIsActive(PageConfig::PageNewFactoryContent));
}

TEST_F(PageMapTest, TheRoadIntoAFactoryIsItsIconAndTwoControlPoints) {
    const auto path = page->getPath(5);
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(path[0], page->getFactoryIcon(5)->Position());
    // The points into factory n start at index 2 * (n - 2): 0 and 1 for factory 2, 6 and 7 for
    // factory 5. Factory 1 has no road into it, so its path is empty.
    EXPECT_EQ(path[1], page->roleMovePath[6]->Position());
    EXPECT_EQ(path[2], page->roleMovePath[7]->Position());
    EXPECT_TRUE(page->getPath(1).empty());
    // Factory numbers start at 1; the numbers on either side of the range give null, which callers
    // have to expect.
    for (const int fid : {0, 11}) {
        EXPECT_EQ(page->getFactoryIcon(fid), nullptr);
        EXPECT_EQ(page->getFactoryIconImage(fid), nullptr);
    }
}

TEST_F(PageMapTest, NoWalkOutsideTheSecondToTheTenthFactory) {
    // Factory 1 has no road leading to it and there is no factory 11, so both requests leave the
    // marker at rest.
    for (const int fid : {1, 11}) {
        page->RoleMove(fid);
        EXPECT_FALSE(page->roleIsMoving);
    }
}

TEST_F(PageMapTest, AnOpeningWithoutItsFlagOnlyLooks) {
    CurrentFactory(3);
    // With no arguments the missing flag counts as false, the same as a plain look.
    page->Open({});
    EXPECT_EQ(Lit(), LitUpTo(3));
    EXPECT_TRUE(page->btn_close->GetGameObject().ActiveSelf());
}

} // namespace
