#include "economy/PageMap.h"

#include "core/GlobalData.h"
#include "economy/MapFactoryIcon.h"
#include "engine/components/EngineComponents.h"
#include "engine/platform/Log.h"
#include "engine/res/TextResources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ScrollRect.h"
#include "tests/economy/EconomyFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// The shipped map page, made in a screen canvas of the economy fixture's game.
class PageMapTest : public testing::Test {
protected:
    PageMapTest() {
        engine::RegisterEngineComponents(registry);
        registry.Register<PageMap>("PageMap");
        registry.Register<MapFactoryIcon>("MapFactoryIcon");
        engine::World& world = economy.game.world.GetWorld();
        engine::GameObject& canvas = world.CreateGameObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::CanvasScaler>();
        engine::GameObject* object = templates.Instantiate(world, "Prefab/UI/Page/PageMap", &canvas.GetTransform());
        page = object ? object->GetComponent<PageMap>() : nullptr;
        economy.game.world.RunFrames(1);
    }

    void CurrentFactory(int fid) { economy.Scene().SetCurFactoryID(fid); }

    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (const auto& icon : page->iconList)
            lit.push_back(icon->IsLight());
        return lit;
    }

    static std::vector<bool> LitUpTo(int count) {
        std::vector<bool> lit(10, false);
        for (int i = 0; i < count; ++i)
            lit[static_cast<std::size_t>(i)] = true;
        return lit;
    }

    float DistanceToIcon(int fid) const {
        const engine::Vector3 role = page->img_role->Position();
        const engine::Vector3 icon = page->getFactoryIcon(fid)->Position();
        return std::hypot(role.x - icon.x, role.y - icon.y);
    }

    engine::LogCapture log;
    EconomyFixture economy;
    engine::ComponentRegistry registry;
    engine::TextResources resources{std::filesystem::path(KELMAR2_SOURCE_DIR) / "resources"};
    engine::Templates templates{[this](const std::string& path) { return resources.Load(path); }, registry};
    PageMap* page = nullptr;
};

TEST_F(PageMapTest, TheShippedPageHasAnIconANameAndARoadForEachFactory) {
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->iconList.size(), 10u);
    EXPECT_EQ(page->text_factory_names.size(), 10u);
    EXPECT_EQ(page->roleMovePath.size(), 18u);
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
    EXPECT_TRUE(page->btn_close->ActiveSelf());
    economy.game.world.Step(4);
    EXPECT_EQ(page->img_role->LocalPosition(), before);
    EXPECT_TRUE(page->GetGameObject().ActiveSelf());
}

TEST_F(PageMapTest, AfterAnUnlockTheMarkerWalksToTheNewFactoryAndTheNewFactoryPageFollows) {
    CurrentFactory(5);
    page->Open({true});
    EXPECT_EQ(Lit(), LitUpTo(4));
    EXPECT_FALSE(page->btn_close->ActiveSelf());
    EXPECT_LT(DistanceToIcon(4), 1);

    // One second of centring, then two of walking.
    economy.game.world.Step(1.1);
    EXPECT_TRUE(page->roleIsMoving);
    EXPECT_FALSE(page->scrollRect->Vertical());
    economy.game.world.Step(2.0);
    EXPECT_FALSE(page->roleIsMoving);
    EXPECT_LT(DistanceToIcon(5), 1);
    EXPECT_EQ(Lit(), LitUpTo(5));
    EXPECT_TRUE(page->scrollRect->Vertical());
    EXPECT_TRUE(economy.pages->requests.empty());

    economy.game.world.Step(1.1);
    EXPECT_FALSE(page->GetGameObject().ActiveSelf());
    EXPECT_TRUE(page->btn_close->ActiveSelf());
    ASSERT_EQ(economy.pages->requests.size(), 1u);
    EXPECT_EQ(economy.pages->requests[0].name, "PageNewFactoryContent");
    EXPECT_TRUE(economy.pages->requests[0].noPool);
}

TEST_F(PageMapTest, TheRoadIntoAFactoryIsItsIconAndTwoControlPoints) {
    const auto path = page->getPath(5);
    ASSERT_EQ(path.size(), 3u);
    EXPECT_EQ(path[0], page->getFactoryIcon(5)->Position());
    EXPECT_EQ(path[1], page->roleMovePath[6]->Position());
    EXPECT_EQ(path[2], page->roleMovePath[7]->Position());
    EXPECT_TRUE(page->getPath(1).empty());
    for (const int fid : {0, 11}) {
        EXPECT_EQ(page->getFactoryIcon(fid), nullptr);
        EXPECT_EQ(page->getFactoryIconImage(fid), nullptr);
    }
}

TEST_F(PageMapTest, NoWalkOutsideTheSecondToTheTenthFactory) {
    for (const int fid : {1, 11}) {
        page->RoleMove(fid);
        EXPECT_FALSE(page->roleIsMoving);
    }
}

TEST_F(PageMapTest, AnOpeningWithoutItsFlagOnlyLooks) {
    CurrentFactory(3);
    page->Open({});
    EXPECT_EQ(Lit(), LitUpTo(3));
    EXPECT_TRUE(page->btn_close->ActiveSelf());
}

} // namespace
