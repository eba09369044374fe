#include "app/DesktopGame.h"
#include "engine/backend/WindowedRun.h"
#include "engine/backend/sdl/Letterbox.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/store/SqlitePrefsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/RawImage.h"
#include "sidegames/EraseHandler.h"
#include "sidegames/GuaguaCardItem.h"
#include "sidegames/GuagualeManager.h"
#include "sidegames/PageGuaguale.h"
#include "sidegames/PageGuagualeAsk.h"
#include "sidegames/PageGuagualeReward.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/WindowTest.h"
#include "ui/pages/Menu_button.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"
#include "ui/pages/Panel_menu.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

using testing_support::Pixel;
using testing_support::PixelAt;

// A player at factory 3 who has seen the scratch-card help. Today's sign-in is taken and the last title reached, so
// neither the calendar at entry nor a title won by the game's coins covers the pages.
void SaveAPlayerAtTheThirdFactory(const std::string& savePath) {
    engine::SqlitePrefsStore store(savePath);
    store.SetInt("KELMAR2_guideStep", 11);
    store.SetInt("KELMAR2_isReceiveDailyLoginReward", 1);
    store.SetInt("KELMAR2_curTitleID_0", 21);
    store.SetInt("KELMAR2_isGuideGuaguale", 1);
    store.SetInt("KELMAR2_isReceiveDailyLoginReward", 1); // no sign-in page over the menu
    for (const int factory : {2, 3})
        store.SetInt("KELMAR2_FactoryData_isUnlock_" + std::to_string(factory) + "_0", 1);
    store.Save();
}

class GuagualeWindow : public WindowTest {
protected:
    // The window point at fractions (fx, fy) across the graphic as drawn (0, 0 lower left); none when not drawn.
    std::optional<engine::WindowPoint> PointIn(engine::WindowedRun& run, const engine::Graphic& graphic, float fx,
                                               float fy) {
        for (const engine::DrawItem& item : engine::DrawList::Build(run.GetWorld()).Items()) {
            if (item.source.Get() != &graphic) continue;
            return run.Window().CurrentLetterbox().ToWindow(
                {item.rect.x + item.rect.width * fx, engine::designHeight - item.rect.y - item.rect.height * fy});
        }
        return std::nullopt;
    }

    // Share of the pixels inside the graphic's drawn rect that differ between two pictures.
    double ChangedIn(engine::WindowedRun& run, const engine::Graphic& graphic, SDL_Surface* a, SDL_Surface* b) {
        const auto from = PointIn(run, graphic, 0, 1);
        const auto to = PointIn(run, graphic, 1, 0);
        if (!from || !to) return 0;
        int changed = 0, all = 0;
        for (int y = static_cast<int>(from->y); y < static_cast<int>(to->y); ++y) {
            for (int x = static_cast<int>(from->x); x < static_cast<int>(to->x); ++x) {
                const Pixel p = PixelAt(a, x, y), q = PixelAt(b, x, y);
                changed += p.r != q.r || p.g != q.g || p.b != q.b;
                ++all;
            }
        }
        return all ? static_cast<double>(changed) / all : 0;
    }
};

TEST_F(GuagualeWindow, ADragAcrossACoverOpensTheCardAndTheRewardPageFollows) {
    SaveAPlayerAtTheThirdFactory(options.savePath);
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(EnterWithTheHeadlessPlayer(*run));
    engine::World& world = run->GetWorld();

    // The bottom menu's scratch-card button opens the entry page; its play button the game.
    PageManager* pages = PageManager::Instance();
    ASSERT_NE(pages, nullptr);
    const Panel_menu* menu = world.FindObjectOfType<Panel_menu>();
    ASSERT_TRUE(menu && menu->btn_guaguale);
    const auto* entry = menu->btn_guaguale->GetComponent<Menu_button>();
    ASSERT_TRUE(entry && entry->btn);
    ASSERT_TRUE(ClickOn(*run, *entry->btn->TargetGraphic()));
    auto* ask = dynamic_cast<PageGuagualeAsk*>(pages->GetPage(PageConfig::PageGuagualeAsk));
    ASSERT_TRUE(ask && ask->IsShown());
    ASSERT_TRUE(Frames(*run, 30));
    ASSERT_NE(Screenshot(*run, "scratch_ask.png"), nullptr) << IMG_GetError();
    ASSERT_TRUE(ClickOn(*run, *ask->btn_ok->TargetGraphic()));
    auto* page = dynamic_cast<PageGuaguale*>(pages->GetPage(PageConfig::PageGuaguale));
    ASSERT_TRUE(page && page->IsShown());
    ASSERT_TRUE(Frames(*run, 60));
    // The help, once typed in.
    ASSERT_TRUE(ClickOn(*run, *page->btn_help->TargetGraphic()));
    ASSERT_TRUE(page->layer_help->ActiveSelf());
    ASSERT_TRUE(RunUntil(*run, [&] { return page->btn_help_ok->IsInteractable(); }));
    ASSERT_NE(Screenshot(*run, "scratch_help.png"), nullptr) << IMG_GetError();
    ASSERT_TRUE(ClickOn(*run, *page->btn_help_close->TargetGraphic()));
    EXPECT_FALSE(page->layer_help->ActiveSelf());
    ASSERT_TRUE(Frames(*run, 10));
    const engine::SurfaceHandle before = Screenshot(*run, "scratch_before.png");
    ASSERT_NE(before, nullptr) << IMG_GetError();

    // One finger across the first card's cover and off its right edge.
    GuaguaCardItem& card = *page->cardList[0];
    const auto& cover = *card.effectHandler->GetGameObject().GetComponent<engine::RawImage>();
    const auto press = PointIn(*run, cover, 0.1f, 0.5f);
    ASSERT_TRUE(press);
    const Uint32 window = run->Window().WindowId();
    testing_support::PushLeftButton(SDL_MOUSEBUTTONDOWN, window, press->x, press->y);
    ASSERT_TRUE(run->Frame());
    for (const float fx : {0.2f, 0.35f, 0.5f, 0.65f, 0.8f, 0.95f}) {
        const auto at = PointIn(*run, cover, fx, 0.5f + 0.2f * (fx - 0.5f));
        ASSERT_TRUE(at);
        testing_support::PushDragTo(window, at->x, at->y);
        ASSERT_TRUE(run->Frame());
    }
    EXPECT_FALSE(card.effectHandler->isFinish) << "still on the cover";
    const auto off = PointIn(*run, cover, 1.3f, 0.5f);
    testing_support::PushDragTo(window, off->x, off->y);
    ASSERT_TRUE(run->Frame());
    testing_support::PushLeftButton(SDL_MOUSEBUTTONUP, window, off->x, off->y);
    ASSERT_TRUE(run->Frame());
    EXPECT_TRUE(card.effectHandler->isFinish);
    EXPECT_FALSE(card.effectHandler->GetGameObject().ActiveSelf());
    const GuagualeManager* scratch = GuagualeManager::Instance();
    ASSERT_NE(scratch, nullptr);
    EXPECT_EQ(scratch->CurRound, 2);
    // Game time, not frames: on a busy machine 60 frames outlast the pause before the next round's covers.
    Wait(*run, 0.5);
    ASSERT_TRUE(page->IsRefreshPending()) << "the next round's covers came before the picture";
    const engine::SurfaceHandle after = Screenshot(*run, "scratch_after.png");
    ASSERT_NE(after, nullptr) << IMG_GetError();
    EXPECT_GT(ChangedIn(*run, *card.img_icon, before.get(), after.get()), 0.3) << "the face shows where the cover was";

    // Take the first round's card and leave.
    ASSERT_TRUE(RunUntil(*run, [&] { return !page->IsRefreshPending(); }));
    ASSERT_TRUE(Frames(*run, 70));
    ASSERT_TRUE(ClickOn(*run, *page->btn_receive->TargetGraphic()));
    auto* reward = dynamic_cast<PageGuagualeReward*>(pages->GetPage(PageConfig::PageGuagualeReward));
    ASSERT_TRUE(reward && reward->IsShown());
    ASSERT_TRUE(Frames(*run, 90));
    ASSERT_NE(Screenshot(*run, "scratch_reward.png"), nullptr) << IMG_GetError();
    EXPECT_TRUE(reward->panel_button->ActiveSelf());

    // A second game, tapped open card by card up to the first bomb of round 3: the lose layer.
    ASSERT_TRUE(ClickOn(*run, *reward->btn_receive->TargetGraphic()));
    ASSERT_TRUE(Frames(*run, 30));
    // The coins won overtake a rival: the secretary's buy-out reminder comes up first and is dismissed.
    if (PageBase* remind = pages->GetPage(PageConfig::PageRankBuyRemind); remind && remind->IsShown()) {
        remind->OnClickClose();
        ASSERT_TRUE(Frames(*run, 60));
    }
    ASSERT_TRUE(ClickOn(*run, *entry->btn->TargetGraphic()));
    ASSERT_TRUE(Frames(*run, 30));
    ASSERT_TRUE(ClickOn(*run, *ask->btn_ok->TargetGraphic()));
    ASSERT_TRUE(Frames(*run, 60));
    const auto tap = [&](std::size_t i) {
        const auto* coverOf = page->cardList[i]->effectHandler->GetGameObject().GetComponent<engine::RawImage>();
        return ClickOn(*run, *coverOf);
    };
    for (int round = 1; round <= 2; ++round) {
        ASSERT_TRUE(tap(0));
        ASSERT_TRUE(RunUntil(*run, [&] { return !page->IsRefreshPending(); }));
        ASSERT_TRUE(Frames(*run, 70));
    }
    const auto& third = *scratch->GetCurRoundCardList();
    const auto bomb = std::ranges::find(third, EmCardType::bomb, &CardData::cardType) - third.begin();
    ASSERT_TRUE(tap(static_cast<std::size_t>(bomb)));
    ASSERT_TRUE(RunUntil(*run, [&] { return page->layer_leave->ActiveSelf(); }));
    ASSERT_TRUE(Frames(*run, 20));
    ASSERT_NE(Screenshot(*run, "scratch_bomb.png"), nullptr) << IMG_GetError();
    EXPECT_EQ(scratch->CurRound, 3);
}

} // namespace
