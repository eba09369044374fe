/*
 * Deals a deck, keeps the cards won and runs the countdown that earns free plays. BuildCardList
 * makes the cards, pools them by type and deals the pools into cardRoundDic; GuaCard then moves a
 * won card from cardList to getCardList, which the reward totals read. BeginGuaguale does not
 * clear getCardList, so OverGuaguale must run between games or old wins would count again. The
 * countdown works apart from the deck, on values held in GlobalData, through TickCountdown each
 * frame and HandleOffline for time away.
 */
#include "sidegames/GuagualeManager.h"

#include "core/ERedDotType.h"
#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/LocalSave.h"
#include "core/ObserverConfig.h"
#include "core/ObserverManager.h"
#include "core/SaturatingAdd.h"
#include "economy/CarModelTable.h"
#include "economy/FactoryManager.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// Gives 0 while there is no scene data, which is below RedDotFactory, so no dot is raised then.
int CurrentFactory() {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    return scene ? scene->CurFactoryID() : 0;
}

void RaiseRedDot() {
    if (CurrentFactory() < GuagualeManager::RedDotFactory) return;
    if (ObserverManager* bus = ObserverManager::Instance())
        bus->Broadcast(ObserverConfig::redDot_change, ERedDotType::sieve_red, true);
}

} // namespace

// The lambdas look up the factories and the model table when a card is made, so neither is needed
// yet here. sources.random is a plain pointer that must be set before dealing, as Draw
// dereferences it.
GuagualeManager::GuagualeManager() {
    sources.random = &engine::Random::Global();
    sources.income = [](int seconds) {
        if (const FactoryManager* factories = FactoryManager::Instance()) return factories->GetIncome(seconds);
        engine::Log::Warn("GuagualeManager: no FactoryManager in the scene; a coin card is worth nothing");
        return BigNumber();
    };
    sources.model = [] { return CarModelTable::Instance().GetRandonModelForGuaguale(); };
}

void GuagualeManager::Update() {
    TickCountdown(GetWorld().GetTime().UnscaledDeltaTime());
}

// --- the deck

void GuagualeManager::BeginGuaguale() {
    CurRound = 1;
    BuildCardList();
}

int GuagualeManager::Draw(int maxExclusive) {
    return sources.random->Range(0, maxExclusive);
}

// Walks the rows with a running sum and takes the first whose end lies above w. For diamonds w =
// 44 gives 5, 45 gives 10 and 80 gives 15. The weights must add up to randomWeightTotel; with a
// smaller sum the last row would take the rest.
int GuagualeManager::DrawWeighted(const std::array<WeightRow, 3>& rows) {
    const int w = Draw(randomWeightTotel);
    int sum = 0;
    for (const WeightRow& row : rows) {
        if (w < sum + row.weight) return row.value;
        sum += row.weight;
    }
    return rows.back().value;
}

CardData GuagualeManager::MakeCard(EmCardType type) {
    CardData card;
    card.cardType = type;
    switch (type) {
    case EmCardType::coin: {
        const BigNumber income = sources.income(DrawWeighted(randomCoinConfigList));
        // The shop's value is a percent: 20 gives a bonus of 0.2, so an income of 1000 makes a
        // card of about 1200.
        const float bonus = static_cast<float>(GlobalData::ShopCurGuagualeUp()) * 0.01f;
        card.coin = income + income * static_cast<double>(bonus);
        break;
    }
    case EmCardType::diamond:
        card.diamond = DrawWeighted(randomDiamondConfigList);
        break;
    case EmCardType::model:
        card.modelID = sources.model();
        break;
    default:
        break;
    }
    return card;
}

// Takes a random card out of the pool, so no card is dealt twice. An empty pool logs an error and
// gives a default card, as there is no index to draw.
CardData GuagualeManager::Pick(std::vector<CardData>& pool) {
    if (pool.empty()) {
        engine::Log::Error("GuagualeManager: a card pool ran dry while dealing");
        return {};
    }
    const auto at = pool.begin() + Draw(static_cast<int>(pool.size()));
    CardData card = std::move(*at);
    pool.erase(at);
    return card;
}

// Draws up to n different rounds from 3 to 8; erasing each pick keeps it from coming up again.
std::vector<int> GuagualeManager::RandomList(int n) {
    std::vector<int> candidates{3, 4, 5, 6, 7, 8};
    std::vector<int> picked;
    for (int i = 0; i < n && !candidates.empty(); ++i) {
        const auto at = candidates.begin() + Draw(static_cast<int>(candidates.size()));
        picked.push_back(*at);
        candidates.erase(at);
    }
    return picked;
}

// Biased on purpose: each place swaps with any place, itself included.
void GuagualeManager::RandomListSort(std::vector<CardData>& round) {
    // Four cards give 4 x 4 x 4 x 4 = 256 runs of draws, which can't be shared evenly among the 24
    // orders.
    for (std::size_t i = 0; i < round.size(); ++i) {
        const auto j = static_cast<std::size_t>(Draw(static_cast<int>(round.size())));
        if (j != i) std::swap(round[i], round[j]);
    }
}

void GuagualeManager::BuildCardList() {
    cardList.clear();
    cardRoundDic.clear();
    // Draws 0 to 50 keep 3 managers, 51 to 99 add a fourth. Coins fill the rest of the deck: 36 -
    // 8 - 9 - 3 = 16, or 15.
    const int models = Draw(100) > extraCarModelWeight ? mustIncludeCarModelCardNum + 1 : mustIncludeCarModelCardNum;
    const int coins = totalRoundNum * cardNumPerRound - maxDiamondCardNum - maxBombCardNum - models;
    std::map<EmCardType, std::vector<CardData>> pools;
    const std::pair<EmCardType, int> make[] = {{EmCardType::coin, coins},
                                               {EmCardType::diamond, maxDiamondCardNum},
                                               {EmCardType::bomb, maxBombCardNum},
                                               {EmCardType::model, models}};
    for (const auto& [type, count] : make) {
        for (int i = 0; i < count; ++i) {
            // The card goes into the deck and a copy into its pool: dealing empties the pools
            // while cardList stays whole for GuaCard and GetCardTypeNum.
            cardList.push_back(MakeCard(type));
            pools[type].push_back(cardList.back());
        }
    }
    // References into a std::map stay valid when keys are added, so these two hold while pools is
    // indexed further down.
    auto& bombs = pools[EmCardType::bomb];
    auto& managers = pools[EmCardType::model];
    cardRoundDic[totalRoundNum] = {Pick(bombs), Pick(bombs), Pick(managers), Pick(managers)};

    const std::vector<int> extraBombRound = RandomList(1);
    // Round 9 already has two managers, which leaves 1 or 2. This draw is separate from the
    // bomb's, so both can fall in one round, which then holds no coin.
    const std::vector<int> modelRounds = RandomList(models - 2);
    const auto holds = [](const std::vector<int>& rounds, int round) {
        return std::ranges::find(rounds, round) != rounds.end();
    };
    for (int round = 1; round < totalRoundNum; ++round) {
        std::vector<CardData> cards;
        const auto coinsUpTo = [&](std::size_t size) {
            while (cards.size() < size)
                cards.push_back(Pick(pools[EmCardType::coin]));
        };
        if (round <= 2) {
            coinsUpTo(cardNumPerRound - 1);
            cards.push_back(Pick(pools[EmCardType::diamond]));
        } else {
            cards.push_back(Pick(bombs));
            cards.push_back(Pick(pools[EmCardType::diamond]));
            if (holds(extraBombRound, round)) cards.push_back(Pick(bombs));
            if (holds(modelRounds, round)) cards.push_back(Pick(managers));
            // Runs last, to fill only the free places. Rounds 3 to 8 have 12 of them, less the
            // extra bomb and 1 or 2 managers: 10 or 9 coins, which with the 6 of rounds 1 and 2
            // empties the pool.
            coinsUpTo(cardNumPerRound);
        }
        RandomListSort(cards);
        cardRoundDic[round] = std::move(cards);
    }
}

// The pointer leads into cardRoundDic, so it holds only until the next BuildCardList or
// OverGuaguale.
const std::vector<CardData>* GuagualeManager::GetRoundCardList(int round) const {
    const auto found = cardRoundDic.find(round);
    return found == cardRoundDic.end() ? nullptr : &found->second;
}

const std::vector<CardData>* GuagualeManager::GetCurRoundCardList() const {
    return GetRoundCardList(CurRound);
}

void GuagualeManager::GuaCard(const CardData& card) {
    // Erases only the first equal card, so a twin stays in the deck. cardRoundDic is left alone
    // and still lists the round as dealt.
    if (const auto found = std::ranges::find(cardList, card); found != cardList.end()) cardList.erase(found);
    getCardList.push_back(card);
    // Stops at 10, a round that is not dealt, so GetCurRoundCardList then gives null.
    if (CurRound <= totalRoundNum) ++CurRound;
}

void GuagualeManager::OverGuaguale() {
    cardList.clear();
    cardRoundDic.clear();
    getCardList.clear();
}

// --- the totals

BigNumber GuagualeManager::GetRewardCoin() const {
    BigNumber sum;
    for (const CardData& card : getCardList)
        if (card.cardType == EmCardType::coin) sum = sum + card.coin;
    return sum;
}

int GuagualeManager::GetRewardDiamond() const {
    int sum = 0;
    for (const CardData& card : getCardList)
        if (card.cardType == EmCardType::diamond) sum += card.diamond;
    return sum;
}

int GuagualeManager::GetRewardModelNum() const {
    return static_cast<int>(GetRewardModelList().size());
}

std::vector<CardData> GuagualeManager::GetRewardModelList() const {
    std::vector<CardData> models;
    std::ranges::copy_if(getCardList, std::back_inserter(models),
                         [](const CardData& card) { return card.cardType == EmCardType::model; });
    return models;
}

// Reads the rounds as dealt, which winning a card does not change. The map is ordered, so they
// come out ascending, such as 4, 7, 9.
std::vector<int> GuagualeManager::GetHaveModelRoundList() const {
    std::vector<int> rounds;
    for (const auto& [round, cards] : cardRoundDic) {
        if (std::ranges::any_of(cards, [](const CardData& card) { return card.cardType == EmCardType::model; }))
            rounds.push_back(round);
    }
    return rounds;
}

// Only won cards leave cardList, so cards passed over in earlier rounds still count: 35 in all
// after one win.
std::array<int, 4> GuagualeManager::GetCardTypeNum() const {
    std::array<int, 4> counts{};
    for (const CardData& card : cardList) {
        switch (card.cardType) {
        case EmCardType::coin:
            ++counts[0];
            break;
        case EmCardType::diamond:
            ++counts[1];
            break;
        case EmCardType::bomb:
            ++counts[2];
            break;
        case EmCardType::model:
            ++counts[3];
            break;
        default:
            break;
        }
    }
    return counts;
}

// --- free plays

int GuagualeManager::GetCountdown() {
    // The 0 means no countdown, as TickCountdown returns early on it.
    return GlobalData::DailyGuagualeNum() < DailyGamesWithCountdown ? CountdownSeconds : 0;
}

bool GuagualeManager::CheckRedDot() {
    return CurrentFactory() >= RedDotFactory && GlobalData::GugualeFreeNum() > 0;
}

void GuagualeManager::AddFreePlay() {
    GlobalData::SetGugualeFreeNum(SaturatingAdd(GlobalData::GugualeFreeNum(), 1));
}

void GuagualeManager::TickCountdown(double unscaledDelta) {
    if (GlobalData::GugualeFreeNum() > 1 || GlobalData::GuagualeCountdown() <= 0) return;
    // Frames add up to a second: 0.6 + 0.6 = 1.2 takes one second off, and the 0.2 is dropped by
    // the reset.
    time += static_cast<float>(unscaledDelta);
    if (time < 1) return;
    time = 0;
    // Only a second that writes commits: a commit looks for the save's file on the disk.
    const LocalSave::OneCommit commit;
    GlobalData::SetGuagualeCountdown(GlobalData::GuagualeCountdown() - 1);
    if (GlobalData::GuagualeCountdown() > 0) return;
    AddFreePlay();
    // From 0 free plays the new total is 1 and another countdown may start; from 1 it is 2 and the
    // countdown stays at 0.
    if (GlobalData::GugualeFreeNum() <= 1) GlobalData::SetGuagualeCountdown(GetCountdown());
    RaiseRedDot();
}

// With 5000 s left, 3600 s away leaves 1400, while 5000 s or more ends the countdown and adds one
// play.
void GuagualeManager::HandleOffline(int s) {
    const LocalSave::OneCommit commit;
    const int countdown = GlobalData::GuagualeCountdown();
    if (countdown <= 0) return;
    if (s < countdown) return GlobalData::SetGuagualeCountdown(countdown - s);
    GlobalData::SetGuagualeCountdown(0);
    AddFreePlay();
    RaiseRedDot();
}
