// Every progress bar of the game paints the share it tells: the fill the window paints (read from the painter's own
// primitives, not from the stored size) covers the share the bar's label reads, or, without a label, the share the
// game holds, of the width a full fill spans. A full fill ends as far inside its frame as it starts; a filled image
// spans its own rect, and a ring sweeps its share of a turn.
#include "core/BigNumber.h"
#include "core/GameManager.h"
#include "core/GameSceneData.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "core/ObserverManager.h"
#include "core/PageLoading.h"
#include "economy/AssetsBeyondEffect.h"
#include "economy/FactoryData.h"
#include "economy/FactoryItem.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryUnitManager.h"
#include "economy/FactoryUnitTable.h"
#include "economy/ManagerStarItem.h"
#include "economy/PageManagerInfo.h"
#include "economy/StaffLevelTable.h"
#include "economy/UnitData.h"
#include "economy/UnitLogic.h"
#include "economy/assetsItem.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "floor/ChefController.h"
#include "floor/NPC.h"
#include "floor/NPCProgressBar.h"
#include "floor/NpcManager.h"
#include "progression/AchiItem.h"
#include "progression/PageMainLine.h"
#include "progression/PageTask.h"
#include "progression/TaskItem.h"
#include "progression/TaskManager.h"
#include "sidegames/Battle1Page.h"
#include "sidegames/Battle2Page.h"
#include "sidegames/Battle3Page.h"
#include "sidegames/BattleItem.h"
#include "sidegames/PageStock.h"
#include "sidegames/PageZhubo.h"
#include "sidegames/Panel_braxil.h"
#include "sidegames/ZhuboShow.h"
#include "tests/support/GameSession.h"
#include "tests/support/PaintedGraphic.h"
#include "tests/support/ScreenTap.h"
#include "ui/boosts/Panel_star.h"
#include "ui/effects/EffectManager.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"
#include "ui/pages/Panel_happy.h"
#include "ui/widgets/FuncButton.h"
#include "ui/widgets/ProgressBar.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

using testing_support::Painted;
using testing_support::PaintedOf;

// One bar as the player sees it.
struct Reading {
    const engine::GameObject* fill = nullptr;
    // What a full fill spans, less equal margins at both ends; none: the fill's own rect (a filled image).
    const engine::GameObject* track = nullptr;
    // What the bar tells: its label's share, or, without a label, the share the game holds.
    double share = -1;
    bool ring = false;
};

// The tutorial over, today's sign-in claimed, coins to spare.
GameSession::Options Played() {
    return GameSession::Options()
        .Stored("KELMAR2_guideStep", 11)
        .Stored("KELMAR2_isReceiveDailyLoginReward", 1)
        .Stored("KELMAR2_Coin_0", std::string("1|12"));
}

struct Row {
    const char* bar;
    // Brings the bar from the main scene (or, for the loading screen's, from the start) to a share it tells.
    std::function<Reading(GameSession&)> bring;
    GameSession::Options options = Played();
    bool fromTheStart = false;
};

void PrintTo(const Row& row, std::ostream* out) {
    *out << row.bar;
}

// ---- what labels say

// A shown amount ("2983", "3.214兆", "1.366cc") back as a number.
BigNumber ShownAmount(const std::string& text) {
    std::size_t digits = 0;
    while (digits < text.size() && (std::isdigit(static_cast<unsigned char>(text[digits])) || text[digits] == '.'))
        ++digits;
    return BigNumber(std::stod(text.substr(0, digits)), text.substr(digits));
}

double Ratio(const BigNumber& part, const BigNumber& whole) {
    if (part == BigNumber::Zero) return 0;
    return part.number / whole.number * std::pow(10.0, part.level - whole.level);
}

// "part/whole" with shown amounts on both sides.
double LabelShare(const std::string& label) {
    const std::size_t slash = label.find('/');
    if (slash == std::string::npos) return -1;
    return Ratio(ShownAmount(label.substr(0, slash)), ShownAmount(label.substr(slash + 1)));
}

std::string TextOf(const engine::Ref<engine::Text>& text) {
    return text ? text->GetText() : std::string();
}

// ---- how a ring's share of a turn shows as area

// The share of its rect that a fan from the centre to the rect's edge covers when it sweeps `share` of a turn from
// the bottom: the painter's ring, worked out apart from it.
double FanArea(double share, double width, double height) {
    constexpr int steps = 20000;
    double area = 0;
    const auto edge = [&](double turn) {
        const double angle = turn * 2 * std::numbers::pi;
        const double dx = -std::sin(angle), dy = -std::cos(angle);
        const double reach = 1 / std::max(std::abs(dx) / (width / 2), std::abs(dy) / (height / 2));
        return std::pair{dx * reach, dy * reach};
    };
    for (int i = 0; i < steps; ++i) {
        const auto [x0, y0] = edge(share * i / steps);
        const auto [x1, y1] = edge(share * (i + 1) / steps);
        area += std::abs(x0 * y1 - x1 * y0) / 2;
    }
    return area / (width * height);
}

// ---- bringing each bar to a share

PageBase* Open(std::string_view page, GameSession& game) {
    PageBase* shown = PageManager::Instance()->ShowPage_noPool(page);
    game.Play(0.5); // past a popup's fade
    return shown;
}

bool Tap(GameSession& game, const engine::Ref<engine::Button>& button) {
    return button && button->TargetGraphic() &&
           testing_support::TapOn(game.GetWorld(), *button->TargetGraphic(), [&] { game.Play(1.0 / 60, 60); }).empty();
}

const engine::GameObject& ParentOf(const engine::GameObject& object) {
    return object.GetTransform().Parent()->GetGameObject();
}

const engine::GameObject& Sibling(const engine::GameObject& object, const char* name) {
    return ParentOf(object).GetTransform().Find(name)->GetGameObject();
}

Reading Bar(const ProgressBar& bar) {
    return {&bar.img_progress->GetGameObject(), &bar.GetGameObject(), LabelShare(TextOf(bar.text_info))};
}

// Within the 0.4 s of each sweep that the heat stays in the top band.
Reading LiveStreamSales(GameSession& game) {
    auto* page = dynamic_cast<PageZhubo*>(Open(PageConfig::PageZhubo, game));
    if (!page || !Tap(game, page->btn_begin)) return {};
    for (int frame = 0; frame < 240 && ZhuboShow::Band(page->Heat()) != 3; ++frame)
        game.Play(1.0 / 60, 60);
    if (!Tap(game, page->btn_sale)) return {};
    return Bar(*page->progressBar);
}

// Bought low and sold high until the round stands at a gain: the net over the target, as the two counters read them.
Reading TradingRound(GameSession& game) {
    auto* page = dynamic_cast<PageStock*>(Open(PageConfig::PageStock, game));
    static engine::Random draws(7);
    if (!page) return {};
    page->random = &draws;
    if (!Tap(game, page->btn_invest)) return {};
    game.Play(1.1, 60);
    const auto gaining = [&] { return !page->Round().NetIsLoss() && page->Round().Net() > BigNumber::Zero; };
    for (int tick = 0; tick < 200 && !gaining() && page->Round().Running(); ++tick) {
        const StockRound& round = page->Round();
        if (!round.Holding())
            Tap(game, page->btn_buy);
        else if (round.Price() > round.HeldPrice())
            Tap(game, page->btn_sell);
        game.Play(0.1, 60);
    }
    game.Play(1.5, 60); // the counters roll to their amounts
    const ProgressBar& bar = *page->img_progress;
    return {&bar.img_progress->GetGameObject(), &bar.GetGameObject(),
            Ratio(ShownAmount(TextOf(page->text_coin_cur)), ShownAmount(TextOf(page->text_coin_top)))};
}

Reading DailyTasks(GameSession& game) {
    GameManager::CurGameSceneData->SetDailyTaskNum(1);
    auto* page = dynamic_cast<PageTask*>(Open(PageConfig::PageTask, game));
    return page ? Bar(*page->progressBar_dailyTask) : Reading{};
}

Reading ADailyTask(GameSession& game) {
    const std::vector<TaskData*>& shown = TaskManager::Instance()->GetCurShowTask();
    if (shown.empty()) return {};
    shown.front()->SetCurProgress(1);
    auto* page = dynamic_cast<PageTask*>(Open(PageConfig::PageTask, game));
    if (!page) return {};
    for (const auto& row : page->taskItems) {
        if (row && row->progressBar && row->progressBar->GetGameObject().ActiveInHierarchy()) {
            const Reading reading = Bar(*row->progressBar);
            if (reading.share > 0) return reading;
        }
    }
    return {};
}

// Coins on hand count towards the first coin achievement.
Reading AnAchievement(GameSession& game) {
    auto* page = dynamic_cast<PageTask*>(Open(PageConfig::PageTask, game));
    if (!page) return {};
    if (!page->btn_achi || !testing_support::TapOn(game.GetWorld(), *page->btn_achi, [&] { game.Play(0.1); }).empty())
        return {};
    game.Play(1);
    for (const auto& row : page->achiItems) {
        if (!row || !row->progressBar || !row->progressBar->GetGameObject().ActiveInHierarchy()) continue;
        const Reading reading = Bar(*row->progressBar);
        if (reading.share > 0 && reading.share < 1) return reading;
    }
    return {};
}

Reading MainLineQuest(GameSession& game) {
    GlobalData::SetCurMainLineProgress(2);
    auto* page = dynamic_cast<PageMainLine*>(Open(PageConfig::PageMainLine, game));
    return page ? Bar(*page->progressBar) : Reading{};
}

Reading StarMeter(GameSession& game) {
    GameManager::CurGameSceneData->SetCurStarNum(3);
    ObserverManager::Instance()->Broadcast(ObserverConfig::star_change);
    const auto* meter = game.GetWorld().FindObjectOfType<Panel_star>();
    if (!meter || !meter->img_star_progress) return {};
    const engine::GameObject& fill = meter->img_star_progress->GetGameObject();
    return {&fill, &ParentOf(fill), LabelShare(TextOf(meter->text_star_progress))};
}

Reading Reputation(GameSession& game) {
    GameManager::CurGameSceneData->SetHappy(280);
    game.Play(0.2);
    const auto* panel = game.GetWorld().FindObjectOfType<Panel_happy>();
    if (!panel || !panel->image_happy_progress) return {};
    const engine::GameObject& fill = panel->image_happy_progress->GetGameObject();
    return {&fill, &ParentOf(fill), LabelShare(TextOf(panel->text_happy))};
}

// Part of the way through loading, as its label counts in percent.
Reading Loading(GameSession& game) {
    game.Boot();
    game.RunUntil([&] { return game.Loading() && game.Loading()->CanBegin(); }, 600);
    PageLoading* page = game.Loading();
    if (!page || !Tap(game, page->btn_begin)) return {};
    game.RunUntil([&] { return !game.Loading() || game.Loading()->CurrProgress() >= 40; }, 600);
    page = game.Loading();
    if (!page || !page->image_progress) return {};
    const std::string label = TextOf(page->text_progress);
    const std::size_t blank = label.rfind(' ');
    const double percent = blank == std::string::npos ? -1 : std::stod(label.substr(blank + 1));
    const engine::GameObject& fill = page->image_progress->GetGameObject();
    return {&fill, &ParentOf(fill), percent / 100};
}

// The guest line's strip after one level bought: the level's step within its stage.
Reading StaffStrip(GameSession& game) {
    const engine::GameObject* panel = game.GetWorld().FindByName("panel_upgrade");
    const engine::Transform* line = panel ? panel->GetTransform().Find("staff/guest") : nullptr;
    auto* button = line ? line->GetGameObject().GetComponent<FuncButton>() : nullptr;
    if (!button || !Tap(game, button->btn)) return {};
    game.Play(1);
    const int level = FactoryManager::Instance()->GetFactoryData(1)->CurGuestLevel();
    const StaffLevelData* record = GuestTable::Instance().GetLevelData(1, level);
    if (!record || record->subStage_limit <= 0) return {};
    const engine::GameObject& fill = button->img_progress->GetGameObject();
    return {&fill, &ParentOf(fill), static_cast<double>(record->subStage_cur) / record->subStage_limit};
}

// A visitor a quarter of the way through its stay; the bar over it shows the share of the stay that is left.
Reading VisitorsBar(const NPC* visitor, float shown, float stay) {
    if (!visitor || !visitor->progressBar) return {};
    const engine::GameObject& fill = visitor->progressBar->img_progress->GetGameObject();
    return {&fill, &Sibling(fill, "bg"), 1 - shown / stay};
}

// On the second floor the visitor who comes for the day's plays is the stock tipster.
Reading StockTipsterStay(GameSession& game) {
    NpcManager* visitors = NpcManager::Instance();
    visitors->time_stock = visitors->timeSpan_stock;
    game.Play(15, 60);
    return VisitorsBar(visitors->npc_stock.Get(), visitors->time_stock_show, NpcManager::StockStaySeconds);
}

Reading ComplainerStay(GameSession& game) {
    NpcManager* visitors = NpcManager::Instance();
    visitors->time_tousu = visitors->timeSpan_tousu;
    game.Play(30, 60);
    return VisitorsBar(visitors->npc_tousu.Get(), visitors->time_tousu_show, NpcManager::TousuStaySeconds);
}

// A rival's bar in the wealth race, at the length the race gave it.
Reading WealthRace(GameSession& game) {
    EffectManager::Instance()->PlayAssetsBeyondEffect({});
    game.Play(0.5);
    const auto* race = game.GetWorld().FindObjectOfType<AssetsBeyondEffect>();
    const assetsItem* rival = race ? race->item_1.Get() : nullptr;
    if (!rival || !rival->img_progress) return {};
    const engine::GameObject& fill = rival->img_progress->GetGameObject();
    return {&fill, &Sibling(fill, "bar_bg"), rival->curProgress / rival->progressLength};
}

// The first manager, two copies gathered: the page counts the copies gathered towards the next star over those needed.
PageManagerInfo* ManagerWithCopies(GameSession& game) {
    PageBase* page = PageManager::Instance()->ShowPage_noPool(PageConfig::PageManagerInfo, {1101});
    game.Play(0.5);
    return dynamic_cast<PageManagerInfo*>(page);
}

Reading ManagerCopies(GameSession& game) {
    PageManagerInfo* page = ManagerWithCopies(game);
    if (!page || !page->progressBar) return {};
    return {&page->progressBar->GetGameObject(), nullptr, LabelShare(TextOf(page->text_progress))};
}

// The star being earned fills as far as the copies gathered for it.
Reading ManagerStar(GameSession& game) {
    PageManagerInfo* page = ManagerWithCopies(game);
    if (!page || !page->starItem) return {};
    for (const auto& star : page->starItem->img_star_list) {
        if (star && star->FillAmount() > 0 && star->FillAmount() < 1)
            return {&star->GetGameObject(), nullptr, LabelShare(TextOf(page->text_progress))};
    }
    return {};
}

// A contest entered through its list and choice; the bar starts even, at the rates' balance.
Reading BusinessWar(GameSession& game) {
    auto* list = dynamic_cast<Battle1Page*>(Open(PageConfig::PAGE_BATTLE_1, game));
    if (!list || list->items.empty() || !list->items.front() || !Tap(game, list->items.front()->btn_battle)) return {};
    game.Play(0.5);
    auto* choice = dynamic_cast<Battle2Page*>(PageManager::Instance()->GetPage_name(PageConfig::PAGE_BATTLE_2));
    if (!choice || !Tap(game, choice->btn_1)) return {};
    game.Play(0.5);
    auto* contest = dynamic_cast<Battle3Page*>(PageManager::Instance()->GetPage_name(PageConfig::PAGE_BATTLE_3));
    if (!contest || !contest->Image_vs_pregress) return {};
    return {&contest->Image_vs_pregress->GetGameObject(), nullptr, contest->Image_vs_pregress->FillAmount()};
}

// The first unit's ring after one level bought: the level's step within its stage.
Reading UnitRing(GameSession& game) {
    const engine::GameObject* panel = game.GetWorld().FindByName("panel_upgrade");
    const engine::Transform* slot = panel ? panel->GetTransform().Find("units/unit_1") : nullptr;
    auto* unit = slot ? slot->GetGameObject().GetComponent<UnitLogic>() : nullptr;
    if (!unit || !unit->unitInfo || !unit->img_progress || !Tap(game, unit->btn)) return {};
    game.Play(1);
    const int uid = unit->unitInfo->id;
    const UnitData* data = FactoryUnitManager::Instance()->GetUnitData(uid);
    const RactoryUnitLeveldata* stage = data ? FactoryUnitTable::Instance().GetLevelData(uid, data->Level()) : nullptr;
    if (!stage || stage->subStage_limit <= 0) return {};
    return {&unit->img_progress->GetGameObject(), nullptr,
            static_cast<double>(stage->subStage_cur) / stage->subStage_limit, true};
}

// A chef of the first floor halfway through making an order.
Reading ChefRing(GameSession& game) {
    auto* floor = dynamic_cast<FactoryItem*>(FactoryManager::Instance()->GetFactoryItem(1));
    if (!floor) return {};
    for (int tick = 0; tick < 600; ++tick) {
        for (const ChefController* chef : floor->GetGameObject().GetComponentsInChildren<ChefController>()) {
            const engine::Image* ring = chef->img_progress.Get();
            if (chef->IsMaking && ring && ring->FillAmount() > 0.3f && ring->FillAmount() < 0.7f)
                return {&ring->GetGameObject(), nullptr, ring->FillAmount(), true};
        }
        game.Play(0.1);
    }
    return {};
}

// The VIP's call at the screen's edge, a few seconds into the wait it allows.
Reading VipRing(GameSession& game) {
    auto* vip = game.GetWorld().FindObjectOfType<Panel_braxil>();
    if (!vip || !vip->img_progress_braxil) return {};
    vip->ShowBraxilUI();
    game.Play(3);
    return {&vip->img_progress_braxil->GetGameObject(), nullptr, vip->Schedule().RingFill(), true};
}

const Row kRows[] = {
    {"live-stream sales", LiveStreamSales, Played().Stored("KELMAR2_isGuideZhubo", 1)},
    {"stock round", TradingRound},
    {"daily tasks", DailyTasks},
    {"a daily task", ADailyTask},
    {"an achievement", AnAchievement},
    {"main-line quest", MainLineQuest},
    {"star meter", StarMeter},
    {"reputation", Reputation, Played().OpenedUpTo(2)},
    {"loading", Loading, Played(), true},
    {"staff line strip", StaffStrip},
    {"stock tipster's stay", StockTipsterStay, Played().OpenedUpTo(2)},
    {"complainer's stay", ComplainerStay, Played().OpenedUpTo(4)},
    {"wealth race", WealthRace},
    {"manager copies", ManagerCopies, Played().Stored("KELMAR2_collectNum_1101_0", 2)},
    {"manager star", ManagerStar, Played().Stored("KELMAR2_collectNum_1101_0", 2)},
    {"business war", BusinessWar, Played().OpenedUpTo(4)},
    {"unit ring", UnitRing},
    {"chef ring", ChefRing},
    {"VIP ring", VipRing},
};

class ProgressBars : public testing::TestWithParam<Row> {};

TEST_P(ProgressBars, TheFillPaintsTheShareTheBarTells) {
    const Row& row = GetParam();
    GameSession game(row.options);
    if (!row.fromTheStart) {
        game.PlayToMainScene();
        ASSERT_EQ(game.ActiveScene(), "MainScene");
    }
    const Reading shown = row.bring(game);
    ASSERT_NE(shown.fill, nullptr) << "the bar was not reached";
    ASSERT_GT(shown.share, 0) << "a share that shows nothing proves nothing";
    ASSERT_LT(shown.share, 1);

    const std::optional<Painted> fill = PaintedOf(game.GetWorld(), *shown.fill);
    ASSERT_TRUE(fill) << "the fill paints nothing";
    if (shown.ring) {
        EXPECT_NEAR(fill->share, FanArea(shown.share, fill->rect.width, fill->rect.height), 0.01);
        return;
    }
    float full = fill->rect.width;
    if (shown.track) {
        const std::optional<Painted> track = PaintedOf(game.GetWorld(), *shown.track);
        ASSERT_TRUE(track) << "the frame paints nothing";
        full = track->box.width - 2 * (fill->box.x - track->box.x);
    }
    EXPECT_NEAR(fill->box.width, shown.share * full, 0.5) << "a full fill spans " << full;
}

INSTANTIATE_TEST_SUITE_P(EveryBar, ProgressBars, testing::ValuesIn(kRows), [](const testing::TestParamInfo<Row>& info) {
    std::string name;
    for (const char c : std::string(info.param.bar))
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
});

} // namespace
