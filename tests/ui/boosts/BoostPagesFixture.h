#pragma once
// BoostPagesFixture: a started game in its main scene, the tutorial over and the first advert loaded; adverts
// are answered as the network would.
#include "core/GlobalData.h"
#include "tests/support/GameFixture.h"
#include "ui/pages/PageManager.h"

#include <gtest/gtest.h>

#include <string>

class BoostPagesFixture : public ::testing::Test {
protected:
    GameFixture game;
    GameSceneData* scene = nullptr;
    PageManager* pages = nullptr;

    void SetUp() override {
        game.StartGame();
        GlobalData::SetGuideStage(11);
        scene = GameManager::CurGameSceneData;
        pages = PageManager::Instance();
        Loaded();
    }

    // A close starts the next load; the next showing waits for its answer.
    void Loaded() {
        game.host.Send(engine::HostMessage::LoadResult, "true");
        game.world.RunFrames(1);
    }
    // The advert is watched to its end; the page may have been closed meanwhile.
    void WatchAdvert() {
        using namespace engine::HostMessage;
        for (const char* message : {VideoComplete, RewardVerify, VideoClose})
            game.host.Send(message);
        game.world.RunFrames(1);
    }
    // Requests the page and lets its opening run.
    template <class Page> Page& Show(std::string_view name, PageArgs args = {}) {
        pages->ShowPage(name, std::move(args));
        game.world.RunFrames(30);
        auto* page = dynamic_cast<Page*>(pages->GetPage_name(name));
        EXPECT_NE(page, nullptr);
        EXPECT_TRUE(page && page->IsShown());
        return *page;
    }
};
