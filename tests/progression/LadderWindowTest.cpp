// The intro story and the ladder page in a real window, as a player sees them.
#include "app/DesktopGame.h"
#include "core/GlobalData.h"
#include "engine/scene/GameObject.h"
#include "engine/store/SqlitePrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/GuideManager.h"
#include "progression/GuideYingzi.h"
#include "progression/PageRank.h"
#include "progression/RankItem.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/WindowTest.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageMain.h"
#include "ui/pages/PageManager.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

class LadderWindow : public WindowTest {
protected:
    // Writes the save a test starts from, so it must run before OpenDesktopGame. The second key
    // marks today's sign-in reward as received.
    void Store(int guideStep) {
        engine::SqlitePrefsStore save(options.savePath);
        save.SetInt("KELMAR2_guideStep", guideStep);
        save.SetInt("KELMAR2_isReceiveDailyLoginReward", 1);
        save.Save();
    }
    static const engine::Graphic& Face(const engine::Button& button) { return *button.TargetGraphic(); }
};

// Stores nothing, so the game starts at stage 0, where the story plays.
TEST_F(LadderWindow, TheIntroStoryShowsItsFiguresAndTypedCaption) {
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(EnterMainScene(*run));
    const GuideYingzi& story = *GuideManager::Instance()->guideYingzi->GetComponent<GuideYingzi>();
    // The caption is typed out bit by bit, so equality holds only once the second one is whole.
    // The wait takes the second because the first may pass while the scene is still coming in.
    ASSERT_TRUE(RunUntil(*run, [&story] { return story.text_yingzi->GetText() == GuideYingzi::talks[1]; }));
    const engine::SurfaceHandle shot = Screenshot(*run, "tutorial_intro_story.png");
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_GE(testing_support::DistinctColours(shot.get()), 8u);
    ASSERT_TRUE(ClickOn(*run, Face(*GuideManager::Instance()->btn_jump)));
    // Skipping takes the tutorial from stage 0 to 1, the same stage the story reaches when it is
    // watched to its end.
    ASSERT_TRUE(RunUntil(*run, [] { return GlobalData::GuideStage() == 1; }));
}

TEST_F(LadderWindow, TheLadderPageListsThePlacesAndOpensARivalsDetail) {
    // Step 11 lies past the tutorial, so no guide layer stands between the click and the ladder
    // button.
    Store(11);
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(EnterMainScene(*run));
    ASSERT_TRUE(ClickOn(*run, Face(*PageMain::Instance->btn_ladder)));
    PageRank* page = nullptr;
    // The page may not exist for the first frames. The cast then yields null and the wait goes on;
    // once it succeeds, the pointer stays in page for the rest of the test.
    ASSERT_TRUE(RunUntil(*run, [&page] {
        page = dynamic_cast<PageRank*>(PageManager::Instance()->GetPage_name(PageConfig::PageRank));
        return page && !page->IsClose;
    }));
    // IsClose turning false only says that the page was opened, so sixty more frames run before
    // its picture is taken.
    for (int frame = 0; frame < 60; ++frame)
        run->Frame();
    ASSERT_NE(Screenshot(*run, "ladder_page.png"), nullptr) << IMG_GetError();

    // Place 20 is the first rival a new player meets. Its handler is called directly, so the row
    // need not be scrolled into view for a mouse click.
    RankItem& last = *page->GetRankItem(20);
    last.OnClickJia();
    for (int frame = 0; frame < 90; ++frame)
        run->Frame();
    EXPECT_TRUE(last.isOpen);
    const engine::SurfaceHandle shot = Screenshot(*run, "ladder_detail.png");
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    EXPECT_GE(testing_support::DistinctColours(shot.get()), 8u);
}

} // namespace
