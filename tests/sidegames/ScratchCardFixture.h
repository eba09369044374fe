#pragma once
// ScratchCardFixture: a started game with ManagerFixture's economy and managers, the scratch-card manager (seeded
// draws, 1000 coins a second of income, manager 1 on every manager card) and its three shipped pages.
// - Adverts answer at once: success unless adsSucceed is false; each request's placement is kept.
// - The help was seen already unless a test says otherwise.
// - Scratch(i) rubs card i's cover with a tap through its pointer handlers; AwaitNextRound lets the 2.5 s pass.
#include "engine/platform/Random.h"
#include "engine/ui/RectTransform.h"
#include "sidegames/EraseHandler.h"
#include "sidegames/GuaguaCardItem.h"
#include "sidegames/GuagualeManager.h"
#include "sidegames/PageGuaguale.h"
#include "sidegames/PageGuagualeAsk.h"
#include "sidegames/PageGuagualeReward.h"
#include "tests/economy/ManagerFixture.h"
#include "tests/support/AdvertStub.h"
#include "ui/pages/PageConfig.h"

#include <string>
#include <vector>

class ScratchCardFixture {
public:
    ScratchCardFixture() {
        game = &economy.game.world.GetWorld().CreateGameObject("Scratch").AddComponent<GuagualeManager>();
        game->sources.random = &random;
        game->sources.income = [](int seconds) { return BigNumber(seconds * 1000); };
        game->sources.model = [] { return 1; };
        GlobalData::SetIsGuideGuaguale(true);
        economy.Scene().SetCurFactoryID(3);
        AdvertStandIn::Install(
            [this](std::function<void()> onSuccess, std::function<void()> onFail, const std::string& placement) {
                adverts.push_back(placement);
                if (const auto& answer = adsSucceed ? onSuccess : onFail) answer();
            });
        page = dynamic_cast<PageGuaguale*>(economy.pages->GetPage(PageConfig::PageGuaguale));
        ask = dynamic_cast<PageGuagualeAsk*>(economy.pages->GetPage(PageConfig::PageGuagualeAsk));
        reward = dynamic_cast<PageGuagualeReward*>(economy.pages->GetPage(PageConfig::PageGuagualeReward));
    }

    void Play() { economy.pages->ShowPage_noPool(PageConfig::PageGuaguale); }
    GuaguaCardItem& Card(std::size_t i) { return *page->cardList.at(i); }
    const std::vector<CardData>& Round() { return *game->GetCurRoundCardList(); }
    void Scratch(std::size_t i) {
        EraseHandler& cover = *Card(i).effectHandler;
        engine::PointerEventData tap;
        tap.position = engine::RectTransform::Of(cover.GetGameObject())->ScreenPoint();
        tap.pressPosition = tap.position;
        cover.OnPointerDown(tap);
        cover.OnPointerUp(tap);
    }
    // The wait, then the cards popping out and back with the new round.
    void AwaitNextRound() {
        economy.game.world.Step(PageGuaguale::RefreshSeconds + 2 * GuaguaCardItem::PopSeconds + 0.1);
    }
    // The first card of the round that is (or is not) a bomb.
    std::size_t CardWhere(bool bomb) {
        for (std::size_t i = 0; i < Round().size(); ++i)
            if ((Round()[i].cardType == EmCardType::bomb) == bomb && !Card(i).effectHandler->isFinish &&
                Card(i).IsCovered())
                return i;
        return Round().size();
    }

    ManagerFixture economy;
    engine::Random random{4711};
    GuagualeManager* game = nullptr;
    PageGuaguale* page = nullptr;
    PageGuagualeAsk* ask = nullptr;
    PageGuagualeReward* reward = nullptr;
    bool adsSucceed = true;
    std::vector<std::string> adverts;
};
