// An amount of money reads the same wherever the game shows it: the income pill, the ladder, the offline page and
// the result pages, at the late game's amounts, where the units change from 兆 to letters.
#include "core/BigNumber.h"
#include "core/GameManager.h"
#include "economy/PageManagerPaiqianResult.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "progression/PageRank.h"
#include "progression/RankItem.h"
#include "progression/RankManager.h"
#include "sidegames/PageBraxilResult.h"
#include "sidegames/PageStockResult.h"
#include "tests/economy/EconomyFixture.h"
#include "ui/boosts/PageOfflineProfit.h"
#include "ui/pages/NamedPageArgs.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/Panel_speed.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

struct Written {
    const char* amount; // as the tables write amounts
    const char* text;   // as every place shows it
};

// From 10^12 to 10^18: 兆 up to four digits before the unit, letters from 10^15 on; an amount that rounds up to the
// top of its unit is written in the next one.
constexpr Written kAmounts[] = {
    {"1000000000000", "1.000兆"},   {"1.3751E+13", "13.751兆"},  {"9.999E+14", "999.900兆"},
    {"999999999999999", "1.000aa"}, {"1E+15", "1.000aa"},        {"4.58E+15", "4.580aa"},
    {"1.2345678E+16", "12.346aa"},  {"9.9999E+17", "999.990aa"}, {"1E+18", "1.000bb"},
};

// The economy's main screen with a ladder of one rival as rich as the amount, and the player as rich again.
class MoneyPlaces {
public:
    explicit MoneyPlaces(const std::string& amount)
        : game({{"json/rank",
                 fmt::format(R"({{"itemList": [{{"id": 1, "name": "甲", "num": "{}", "price": "1"}}]}})", amount)}}) {
        engine::GameObject& object = game.game.world.GetWorld().CreateGameObject("Ladder");
        object.AddComponent<RankManager>().Init();
        GameManager::CurGameSceneData->SetTotalCoin(BigNumber(amount));
        game.game.world.RunFrames(1);
    }

    std::string Pill(const BigNumber& speed) {
        game.factories->SetCoinSpeed(speed);
        game.game.world.Step(Panel_speed::RollSeconds + 0.5);
        auto* pill = game.game.world.GetWorld().FindObjectOfType<Panel_speed>();
        return pill ? pill->text_speed->GetText() : "no pill";
    }

    // Coins a minute before and after a dispatch, as its result page writes them.
    std::vector<std::string> Dispatch(const BigNumber& speed) {
        auto* page =
            dynamic_cast<PageManagerPaiqianResult*>(game.pages->ShowPage_noPool(PageConfig::PageManagerPaiqianResult));
        if (!page) return {"no dispatch result"};
        page->SetUI_all({}, speed, speed);
        std::vector<std::string> texts{page->text_old->GetText(), page->text_new->GetText()};
        Close(*page);
        return texts;
    }

    // The rival's row and the player's own line.
    std::vector<std::string> Ladder() {
        auto* page = dynamic_cast<PageRank*>(game.pages->ShowPage_noPool(PageConfig::PageRank));
        if (!page) return {"no ladder"};
        std::vector<std::string> texts;
        for (int place = 1; place <= 2; ++place)
            texts.push_back(page->GetRankItem(place)->text_num->GetText());
        texts.push_back(page->text_my_rank_num->GetText());
        page->Close(true);
        game.game.world.Step(0.5);
        return texts;
    }

    template <class Page, class Args> Page* Open(const Args& args) {
        auto* page = dynamic_cast<Page*>(game.pages->ShowPage_noPool(Args::Page, ToPageArgs(args)));
        game.game.world.Step(0.1);
        return page;
    }
    void Close(PageBase& page) {
        page.Close(true);
        game.game.world.Step(0.5);
    }

    EconomyFixture game;
};

TEST(MoneyText, EveryPlaceWritesAnAmountAsTheOthersDo) {
    for (const Written& row : kAmounts) {
        SCOPED_TRACE(row.amount);
        const BigNumber amount(std::string(row.amount));
        ASSERT_EQ(amount.ToString(), row.text);
        MoneyPlaces places(row.amount);

        const std::string perMinute = places.Pill(amount);
        EXPECT_EQ(perMinute, std::string(row.text) + "/分钟") << "the income pill";
        EXPECT_EQ(places.Dispatch(amount), (std::vector<std::string>{perMinute, perMinute}))
            << "a dispatch's coins a minute, before and after, in the pill's unit";
        EXPECT_EQ(places.Ladder(), (std::vector<std::string>{row.text, row.text, row.text}))
            << "the rival's row, the player's row and the player's own line";

        auto* offline = places.Open<PageOfflineProfit>(PageOfflineProfit::Args{amount, 3600});
        ASSERT_NE(offline, nullptr);
        EXPECT_EQ(offline->text_offline_profit->GetText(), row.text) << "the offline page";
        places.Close(*offline);

        auto* stock = places.Open<PageStockResult>(PageStockResult::Args{amount, amount});
        ASSERT_NE(stock, nullptr);
        EXPECT_EQ(stock->text_heji->GetText(), row.text) << "the stock round's result";
        EXPECT_EQ(stock->text_benjing->GetText(), row.text) << "the stock round's result";
        places.Close(*stock);

        auto* vip = places.Open<PageBraxilResult>(PageBraxilResult::Args{amount});
        ASSERT_NE(vip, nullptr);
        EXPECT_EQ(vip->text_reward->GetText(), row.text) << "the VIP's result";
        places.Close(*vip);
    }
}

} // namespace
