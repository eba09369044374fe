#pragma once
// PageConfig: the names of the game's pages. A page's name is also the name of its template under
// "Prefab/UI/Page/"; the template's page component says which class drives it.
#include <array>
#include <string_view>

struct PageConfig {
    static constexpr std::string_view PageRank = "PageRank";
    static constexpr std::string_view PageRankReward = "PageRankReward";
    static constexpr std::string_view PageTask = "PageTask";
    static constexpr std::string_view PageGetTitle = "PageGetTitle";
    static constexpr std::string_view PageDouble = "PageDouble";
    static constexpr std::string_view PageHandbook = "PageHandbook";
    static constexpr std::string_view PageHotSale = "PageHotSale";
    static constexpr std::string_view PageMainLine = "PageMainLine";
    static constexpr std::string_view PagePerson = "PagePerson";
    static constexpr std::string_view PageSecretary = "PageSecretary";
    static constexpr std::string_view PageShop = "PageShop";
    static constexpr std::string_view PageStock = "PageStock";
    static constexpr std::string_view PageStockResult = "PageStockResult";
    static constexpr std::string_view PageTitle = "PageTitle";
    static constexpr std::string_view PageNoviceGiftBag = "PageNoviceGiftBag";
    static constexpr std::string_view PageLoginReward = "PageLoginReward";
    static constexpr std::string_view PageHappyUp = "PageHappyUp";
    static constexpr std::string_view PageOfflineProfit = "PageOfflineProfit";
    static constexpr std::string_view PageInvestor = "PageInvestor";
    static constexpr std::string_view PageBraxil = "PageBraxil";
    static constexpr std::string_view PageBraxilResult = "PageBraxilResult";
    static constexpr std::string_view PageNicknameChange = "PageNicknameChange";
    static constexpr std::string_view PageStockGetReward = "PageStockGetReward";
    static constexpr std::string_view PageHotSaleRemind = "PageHotSaleRemind";
    static constexpr std::string_view PageComplaint = "PageComplaint";
    static constexpr std::string_view PageHyped = "PageHyped";
    static constexpr std::string_view PageCoinNotEnough = "PageCoinNotEnough";
    static constexpr std::string_view PageGuagualeAsk = "PageGuagualeAsk";
    static constexpr std::string_view PageGuaguale = "PageGuaguale";
    static constexpr std::string_view PageGuagualeReward = "PageGuagualeReward";
    static constexpr std::string_view PageRankBuyRemind = "PageRankBuyRemind";
    static constexpr std::string_view PageRankBuy = "PageRankBuy";
    static constexpr std::string_view PageManagerUI = "PageManagerUI";
    static constexpr std::string_view PageManagerInfo = "PageManagerInfo";
    static constexpr std::string_view PageManagerStarUpgrade = "PageManagerStarUpgrade";
    static constexpr std::string_view PageManagerPaiqian = "PageManagerPaiqian";
    static constexpr std::string_view PagePaiqian = "PagePaiqian";
    static constexpr std::string_view PageManagerPaiqianResult = "PageManagerPaiqianResult";
    static constexpr std::string_view PAGE_BATTLE_1 = "PageBattle1";
    static constexpr std::string_view PAGE_BATTLE_2 = "PageBattle2";
    static constexpr std::string_view PAGE_BATTLE_3 = "PageBattle3";
    static constexpr std::string_view PAGE_BATTLE_4 = "PageBattle4";
    static constexpr std::string_view PageBuyPower = "BuyPowerPage";
    static constexpr std::string_view PageFactoryProfitUpTip = "PageFactoryProfitUpTip";
    static constexpr std::string_view PageMap = "PageMap";
    static constexpr std::string_view PageNewFactoryContent = "PageNewFactoryContent";
    static constexpr std::string_view PageFactoryPass = "PageFactoryPass";
    static constexpr std::string_view PageNPCTuchao = "PageNPCTuchao";
    static constexpr std::string_view PageEmergencyGonguan = "PageEmergencyGonguan";
    static constexpr std::string_view PageNewFunction = "PageNewFunction";
    static constexpr std::string_view PageZhubo = "PageZhubo";
    static constexpr std::string_view PageZhuboResult = "PageZhuboResult";
    static constexpr std::string_view PageAnnouncement = "PageAnnouncement";
    static constexpr std::string_view PageUniversalTip = "PageUniversalTip";
    static constexpr std::string_view PageGameOverTip = "PageGameOverTip";
    static constexpr std::string_view PageFiveStar = "PageFiveStar";
    static constexpr std::string_view PageCopyright = "PageCopyright";

    static constexpr std::array<std::string_view, 57> All{PageRank,
                                                          PageRankReward,
                                                          PageTask,
                                                          PageGetTitle,
                                                          PageDouble,
                                                          PageHandbook,
                                                          PageHotSale,
                                                          PageMainLine,
                                                          PagePerson,
                                                          PageSecretary,
                                                          PageShop,
                                                          PageStock,
                                                          PageStockResult,
                                                          PageTitle,
                                                          PageNoviceGiftBag,
                                                          PageLoginReward,
                                                          PageHappyUp,
                                                          PageOfflineProfit,
                                                          PageInvestor,
                                                          PageBraxil,
                                                          PageBraxilResult,
                                                          PageNicknameChange,
                                                          PageStockGetReward,
                                                          PageHotSaleRemind,
                                                          PageComplaint,
                                                          PageHyped,
                                                          PageCoinNotEnough,
                                                          PageGuagualeAsk,
                                                          PageGuaguale,
                                                          PageGuagualeReward,
                                                          PageRankBuyRemind,
                                                          PageRankBuy,
                                                          PageManagerUI,
                                                          PageManagerInfo,
                                                          PageManagerStarUpgrade,
                                                          PageManagerPaiqian,
                                                          PagePaiqian,
                                                          PageManagerPaiqianResult,
                                                          PAGE_BATTLE_1,
                                                          PAGE_BATTLE_2,
                                                          PAGE_BATTLE_3,
                                                          PAGE_BATTLE_4,
                                                          PageBuyPower,
                                                          PageFactoryProfitUpTip,
                                                          PageMap,
                                                          PageNewFactoryContent,
                                                          PageFactoryPass,
                                                          PageNPCTuchao,
                                                          PageEmergencyGonguan,
                                                          PageNewFunction,
                                                          PageZhubo,
                                                          PageZhuboResult,
                                                          PageAnnouncement,
                                                          PageUniversalTip,
                                                          PageGameOverTip,
                                                          PageFiveStar,
                                                          PageCopyright};
};
