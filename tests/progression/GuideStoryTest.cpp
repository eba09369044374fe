#include "core/GlobalData.h"
#include "economy/FactoryTable.h"
#include "economy/FactoryUnitTable.h"
#include "engine/components/ArmatureComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/GuideManager.h"
#include "progression/GuideTalkLayer.h"
#include "progression/GuideYingzi.h"
#include "progression/RankTable.h"
#include "tests/support/GameSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

// The intro story and the secretary's box of a new game, and her words for the first factory, in the whole headless
// game.
namespace {

struct Story {
    explicit Story(GameSession::Options options = {}) : game(std::move(options)) {
        game.PlayToMainScene(3000);
        eventsBefore = game.AnalyticsEvents().size();
    }
    // What reached the analytics service since the main scene came in.
    std::vector<std::string> Events() const { return game.AnalyticsEvents(eventsBefore); }
    static GuideManager& Guide() { return *GuideManager::Instance(); }
    static GuideYingzi& Yingzi() { return *Guide().guideYingzi->GetComponent<GuideYingzi>(); }
    // The picture the story shows now: its half's panel.
    static std::string Picture() {
        for (const auto& half : {Yingzi().uarmature_1, Yingzi().uarmature_2})
            if (half->GetGameObject().ActiveInHierarchy()) return half->GetArmature().SlotDisplay("panel");
        return "";
    }
    // Plays on, keeping each caption once it is whole, and the picture shown with it.
    void WatchCaptions(double seconds) {
        for (int step = 0; step < static_cast<int>(seconds * 10); ++step) {
            game.Play(0.1);
            const std::string shown = Yingzi().text_yingzi->GetText();
            if (std::ranges::find(GuideYingzi::talks, shown) != GuideYingzi::talks.end() &&
                (captions.empty() || captions.back() != shown)) {
                captions.push_back(shown);
                pictures.push_back(Picture());
            }
        }
    }

    GameSession game;
    std::size_t eventsBefore = 0;
    std::vector<std::string> captions;
    std::vector<std::string> pictures;
};

} // namespace

TEST(GuideStory, TheStoryTypesItsTenCaptionsThenEndsOnceAndTheSecretaryTakesOver) {
    Story s;
    ASSERT_EQ(GlobalData::GuideStage(), 0);
    ASSERT_TRUE(s.Guide().guideYingzi->ActiveInHierarchy());
    s.WatchCaptions(25);
    // The first caption may have gone by while the scene faded in.
    ASSERT_GE(s.captions.size(), GuideYingzi::talks.size() - 1);
    EXPECT_TRUE(std::equal(s.captions.rbegin(), s.captions.rend(), GuideYingzi::talks.rbegin()));
    // Each caption has a picture of its own.
    EXPECT_EQ(std::set<std::string>(s.pictures.begin(), s.pictures.end()).size(), s.captions.size());
    EXPECT_EQ(std::ranges::count(s.pictures, ""), 0);
    EXPECT_EQ(GlobalData::GuideStage(), 1);
    EXPECT_EQ(s.Events(), GameSession::FirstDayNames({"Story_end"}));
    EXPECT_TRUE(s.Yingzi().IsFinished());
    EXPECT_FALSE(s.Guide().guideYingzi->ActiveInHierarchy());
    EXPECT_TRUE(s.Guide().IsSecretaryShowing());
}

TEST(GuideStory, SkippingStopsTheStoryAndNoLateEndMovesTheTutorialAgain) {
    Story s;
    s.WatchCaptions(3);
    ASSERT_FALSE(s.captions.empty()) << "the first half never spoke";
    s.Guide().btn_jump->Click();
    EXPECT_EQ(GlobalData::GuideStage(), 1);
    EXPECT_EQ(s.Yingzi().text_yingzi->GetText(), "");
    s.game.Play(25);
    EXPECT_EQ(GlobalData::GuideStage(), 1);
    EXPECT_EQ(s.Events(), GameSession::FirstDayNames({"Story_end", "Story_jump"}));
}

TEST(GuideStory, TheSecretarysBoxTypesItsLineAndARepeatStartsItAfresh) {
    Story s(GameSession::Options().Stored("KELMAR2_guideStep", 1));
    auto& layer = *s.Guide().layer_xiaomishu->GetComponent<layer_xiaomishu_guide>();
    ASSERT_TRUE(layer.IsEntering());
    s.game.Play(0.5);

    EXPECT_GT(layer.img_bg->AnchoredPosition().y, GuideTalkLayer::BoxStartY) << "the box did not rise";
    s.game.Play(3);
    const std::string line = layer.text_talk->GetText();
    ASSERT_FALSE(line.empty());
    EXPECT_FALSE(layer.IsEntering());
    EXPECT_TRUE(layer.hand->ActiveInHierarchy());
    EXPECT_NEAR(layer.img_black_bg->GetColor().a, 0.7f, 0.01f);

    layer.Show("第二句<color=#ffaa00>话</color>");
    EXPECT_EQ(layer.text_talk->GetText(), "");
    EXPECT_FALSE(layer.hand->ActiveSelf());
    s.game.Play(0.8);
    EXPECT_TRUE(layer.IsEntering());
    s.game.Play(2);
    EXPECT_EQ(layer.text_talk->GetText(), "第二句<color=#ffaa00>话</color>");
    EXPECT_EQ(layer.btn_ok->AnchoredPosition().y, GuideTalkLayer::ButtonY);
}

// The secretary speaks of the first factory by the words its tables give it: its salespeople, its first car, its
// engineers and its renovation line, and the first rival on the ladder.
TEST(GuideStory, TheSecretaryNamesTheFirstFactorysOwnStaffCarAndRival) {
    struct Case {
        int stage;
        bool waiting; // the line of a stage resumed while an order is under way
        std::string (*word)();
    };
    const Case cases[] = {
        {2, true, [] { return FactoryTable::Instance().GetFactoryInfo(1)->name_waiter; }},
        {5, false,
         [] {
             const std::string& products = FactoryUnitTable::Instance().GetUnitsInFactory(1)->front()->nameId;
             return products.substr(0, products.find(','));
         }},
        {7, false, [] { return FactoryTable::Instance().GetFactoryInfo(1)->name_unit; }},
        {8, false, [] { return FactoryTable::Instance().GetFactoryInfo(1)->name_factory; }},
        {9, false, [] { return RankTable::Instance().GetRankInfo(20)->name; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        Story s(GameSession::Options().Stored("KELMAR2_guideStep", c.stage));
        s.game.Play(2.5);
        const std::string line = (c.waiting ? s.Guide().text_wait : s.Guide().text_xiaomishu)->GetText();
        const std::string word = c.word();
        ASSERT_FALSE(word.empty());
        EXPECT_NE(line.find(word), std::string::npos) << line << " does not name " << word;
    }
}
