#include "tools/layout-check/LayoutVisit.h"

#include "core/BigNumber.h"
#include "core/NumberText.h"
#include "economy/FactoryItem.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryTable.h"
#include "economy/SceneSilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Utf8.h"
#include "floor/WaiterController.h"
#include "progression/PageHandbook.h"
#include "progression/PageRank.h"
#include "progression/PageTask.h"
#include "progression/RankItem.h"
#include "sidegames/Panel_braxil.h"
#include "tools/layout-check/LayoutGame.h"
#include "tools/layout-check/LayoutRules.h"
#include "ui/effects/EffectManager.h"
#include "ui/pages/FlyMsgManager.h"
#include "ui/pages/PageArgs.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageMain.h"
#include "ui/pages/PageManager.h"
#include "ui/pages/Panel_menu.h"

#include <algorithm>
#include <functional>
#include <map>

namespace layoutcheck {

namespace {

constexpr int kFactories = FactoryTable::FactoryCount;
constexpr int kTutorialOver = 11;
constexpr int kTutorialStages[] = {1, 3, 5, 9, 10};
constexpr int kTopUnit = 23;             // one short of a line's last level
constexpr int kTopStaff = 19;            // one short of a staff line's last level
constexpr double kPageSettleSeconds = 3; // a page slides in, then types its lines
constexpr float kLockedProducts = 0.25f; // the handbook's list at the eighth factory, the longest name
constexpr int kFirstManager = 1101;      // the manager a new player is given first
constexpr int kManagersUnit = 1;         // where the first manager works: the first factory, a name as long as any
constexpr int kUnitToManage = 2;         // the unit whose dispatch page lists the first manager, named by its factory
constexpr int kFirstRival = 20;          // the rival a new player meets first, at the ladder's foot
constexpr int kBoostSeconds = 600;       // the secretary and double profit running, their timers shown
constexpr int kCloseRounds = 3;

// ---- saves

std::vector<StoredValue> TutorialAt(int stage) {
    return {{"KELMAR2_guideStep", stage}};
}

// The stored text of the amount whose shown form is the widest, of those a game reaches: the longest texts each
// money box must hold.
std::string WidestCoins() {
    constexpr int kLevels = 60;
    constexpr double kMantissa = 9.999999;
    BigNumber widest(kMantissa, 0);
    float width = 0;
    for (int level = 0; level < kLevels; ++level) {
        const BigNumber amount(kMantissa, level);
        const std::string shown = amount.ToString();
        float measured = 0;
        for (const char32_t character : engine::DecodeUtf8(shown))
            measured += engine::FontMetrics::Current().Advance(character, 1);
        if (measured > width) {
            width = measured;
            widest = amount;
        }
    }
    return NumberText::Shortest(widest.number) + "|" + std::to_string(widest.level);
}

// The tutorial over, today's sign-in claimed, factories 1 to `open` open and busy at the top of their lines (one
// level short, so the prices still show), the last of them the current one, holding the widest amount of coins;
// today's VIP visits used up.
std::vector<StoredValue> PlayingWith(int open) {
    std::vector<StoredValue> save{{"KELMAR2_guideStep", kTutorialOver},
                                  {"KELMAR2_isReceiveDailyLoginReward", 1},
                                  {"KELMAR2_curFactoryID_0", open},
                                  {"KELMAR2_Coin_0", WidestCoins()}};
    // The novice gift's quarter of an hour ran out long before a second factory opens.
    if (open > 1) save.push_back({"KELMAR2_noviceGiftBagCountdown", 0});
    // The VIP comes only where a screen calls him: on his own clock he would pop in as some screen is looked at,
    // caught half grown.
    save.push_back({"KELMAR2_dailyCanBraxilNum", 0});
    const auto id = [](int number) { return std::to_string(number) + "_0"; };
    for (int fid = 1; fid <= open; ++fid) {
        save.push_back({"KELMAR2_FactoryData_isUnlock_" + id(fid), 1});
        for (const auto& [line, level] : {std::pair{"Chef", kTopStaff}, {"Waiter", kTopStaff}, {"Guest", kTopStaff}})
            save.push_back({std::string("KELMAR2_cur") + line + "Level_" + id(fid), level});
        for (int k = 0; k < 3; ++k) {
            const int uid = 3 * fid - 2 + k;
            save.push_back({"KELMAR2_UnitData_level_" + id(uid), kTopUnit - k});
            save.push_back({"KELMAR2_UnitData_isUnlock_" + id(uid), 1});
        }
    }
    return save;
}

// ---- pages

// Every page the game may request, from the list: a listed page without its template is a finding, not a gap.
std::vector<std::string> ListedPages() {
    std::vector<std::string> pages(PageConfig::All.begin(), PageConfig::All.end());
    std::sort(pages.begin(), pages.end());
    return pages;
}

// Arguments of the kinds each page reads, with values a player meets.
PageArgs ArgsFor(const std::string& page) {
    static const std::map<std::string_view, PageArgs> args{
        {PageConfig::PageFactoryProfitUpTip, {std::string("甜心奶茶店"), 0.5}},
        {PageConfig::PageManagerInfo, {1101}},
        {PageConfig::PageManagerPaiqian, {1}},
        {PageConfig::PageManagerStarUpgrade, {1101, 10, 20}},
        {PageConfig::PageNewFunction, {3}},
        {PageConfig::PagePaiqian, {1101}},
        {PageConfig::PageGetTitle, {2}},
        {PageConfig::PageRankBuy, {20}},
        {PageConfig::PageRankBuyRemind, {std::string("李二宝")}},
        {PageConfig::PAGE_BATTLE_2, {0}},
        {PageConfig::PAGE_BATTLE_3, {0}},
        {PageConfig::PageBraxilResult, {BigNumber(52720)}},
        {PageConfig::PageNPCTuchao, {1}},
        {PageConfig::PageStockResult, {BigNumber(1200000), BigNumber(1800000)}},
        {PageConfig::PageZhuboResult, {BigNumber(2430000), BigNumber(3000000)}},
        {PageConfig::PageCoinNotEnough, {BigNumber(1123190)}},
        {PageConfig::PageOfflineProfit, {BigNumber(1123190), 10800}},
        {PageConfig::PageUniversalTip, {std::string("规模越来越大啦，请继续努力超越排行榜上的富豪，获得行业第一！")}},
        {PageConfig::PageMap, {false}},
    };
    const auto found = args.find(page);
    return found == args.end() ? PageArgs{} : found->second;
}

// ---- the visit

class Visit {
public:
    Visit(const std::filesystem::path& resourcesRoot, const VisitOptions& options)
        : root(resourcesRoot), options(options) {}

    void Tutorial() {
        for (const int stage : kTutorialStages) {
            const std::string name = "tutorial stage " + std::to_string(stage);
            if (!Wants(name)) continue;
            LayoutGame game(root, TutorialAt(stage));
            if (!Enter(game, name)) continue;
            game.Play(3);
            Check(game, name);
        }
    }

    void Locked() {
        std::vector<std::string> names;
        for (int fid = 2; fid <= kFactories; ++fid)
            names.push_back("locked floor " + std::to_string(fid));
        NamesOf(EarlyPages(), names);
        if (!WantsAny(names)) return;
        std::vector<StoredValue> save = PlayingWith(1);
        save.push_back({"KELMAR2_collectNum_" + std::to_string(kFirstManager) + "_0", 1});
        save.push_back({"KELMAR2_UnitData_carModelID_" + std::to_string(kManagersUnit) + "_0", kFirstManager});
        LayoutGame game(root, save);
        if (!Enter(game, "locked floors")) return;
        CallTheVip(game);
        for (int fid = 2; fid <= kFactories; ++fid)
            ShowFloor(game, fid, names[static_cast<std::size_t>(fid - 2)], 1.5);
        ShowFloor(game, 1, "", 1);
        Pages(game, EarlyPages());
    }

    // The second factory with the secretary and double profit running, their timers under the reputation panel.
    void Boosts() {
        const std::string name = "floor 2, boosts running";
        if (!Wants(name)) return;
        std::vector<StoredValue> save = PlayingWith(2);
        save.push_back({"KELMAR2_mishuTime_0", kBoostSeconds});
        save.push_back({"KELMAR2_doubleTime_0", kBoostSeconds});
        LayoutGame game(root, save);
        if (!Enter(game, name)) return;
        ShowFloor(game, 2, name, 3);
    }

    void Playing() {
        std::vector<std::string> names;
        for (int fid = 1; fid <= kFactories; ++fid)
            names.push_back("floor " + std::to_string(fid));
        const std::vector<std::string> pages = ListedPages();
        std::vector<std::string> all = names;
        for (const char* screen :
             {"bottom menu collapsed", "reward toast", "wealth overtaking", "figure showcase", "picture showcase"})
            all.push_back(screen);
        NamesOf(LatePages(), all);
        for (const std::string& page : pages)
            all.push_back("page " + page);
        if (!WantsAny(all)) return;
        LayoutGame game(root, PlayingWith(kFactories));
        if (!Enter(game, "open floors")) return;
        CallTheVip(game);
        for (int fid = 1; fid <= kFactories; ++fid)
            ShowFloor(game, fid, names[static_cast<std::size_t>(fid - 1)], 6);
        ShowFloor(game, 1, "", 1);
        Menu(game);
        Toast(game);
        Celebrations(game);
        for (const std::string& page : pages)
            Page(game, page);
        Pages(game, LatePages());
    }

    VisitResult Take() { return std::move(result); }

private:
    bool Wants(const std::string& name) const { return name.find(options.only) != std::string::npos; }
    bool WantsAny(const std::vector<std::string>& names) const {
        return std::ranges::any_of(names, [this](const std::string& name) { return Wants(name); });
    }

    bool Enter(LayoutGame& game, const std::string& what) {
        if (game.PlayToMainScene()) return true;
        result.findings.push_back(what + ": the game never reached its main scene");
        return false;
    }

    void Check(LayoutGame& game, const std::string& name, ScreenChecks checks = {}) {
        ++result.screens;
        for (const std::string& finding : CheckScreen(game.World(), checks))
            result.findings.push_back(name + ": " + finding);
        if (options.looked) options.looked(name, game.World());
    }

    // The VIP customer's icon at the screen's edge, as when the VIP is due.
    static void CallTheVip(LayoutGame& game) {
        if (auto* vip = game.World().FindObjectOfType<Panel_braxil>()) vip->ShowBraxilUI();
    }

    static void ClosePages() {
        if (PageManager* pages = PageManager::Instance()) pages->CloseAllPopPage();
    }

    // Slides to the floor, plays on with no page open, then checks it under `name` (nothing when empty).
    void ShowFloor(LayoutGame& game, int fid, const std::string& name, double seconds) {
        if (!name.empty() && !Wants(name)) return;
        if (auto* slider = game.World().FindObjectOfType<SceneSilder>()) slider->DirectMoveTo(fid - 1);
        ClosePages();
        game.Play(seconds);
        // A reminder may pop up in the half second a closing takes: close it too, so the floor shows alone.
        for (int round = 0; round < kCloseRounds; ++round) {
            ClosePages();
            game.Play(0.5);
            const PageManager* pages = PageManager::Instance();
            if (!pages || !pages->IsHavePageActive()) break;
        }
        if (!name.empty()) Check(game, name);
    }

    void Menu(LayoutGame& game) {
        const std::string name = "bottom menu collapsed";
        Panel_menu* menu = PageMain::Instance ? PageMain::Instance->panel_menu.Get() : nullptr;
        if (!Wants(name) || !menu) return;
        menu->OnClick_arrow();
        game.Play(1);
        Check(game, name);
        menu->OnClick_arrow();
        game.Play(1);
    }

    void Toast(LayoutGame& game) {
        const std::string name = "reward toast";
        FlyMsgManager* toasts = FlyMsgManager::Instance();
        if (!Wants(name) || !toasts) return;
        toasts->OnReceiveFlyText("恭喜您获得了|coin#2000", FlyMsgManager::Delay);
        game.Play(0.5);
        Check(game, name);
        game.Play(FlyMsgManager::Delay + 1.5);
    }

    void Celebrations(LayoutGame& game) {
        EffectManager* effects = EffectManager::Instance();
        if (!effects) return;
        const ScreenChecks celebration{.floorInView = false, .figures = false};
        if (Wants("wealth overtaking")) {
            effects->PlayAssetsBeyondEffect({});
            game.Play(1);
            Check(game, "wealth overtaking", celebration);
            game.Play(6);
        }
        if (Wants("figure showcase")) {
            if (engine::GameObject* waiter = AWaiter()) {
                const engine::Vector3 at = waiter->GetTransform().Position();
                effects->PlayFullScreenEffect_2dActor(*waiter, {at.x, at.y}, "解锁新店员", {});
                game.Play(1.2);
                Check(game, "figure showcase", celebration);
                game.Play(3);
            }
        }
        if (Wants("picture showcase")) {
            effects->PlayFullScreenEffect("icon_product_1_2", nullptr, "升级至棉花糖", {});
            game.Play(1.2);
            Check(game, "picture showcase", celebration);
            game.Play(3);
        }
    }

    static engine::GameObject* AWaiter() {
        FactoryManager* factories = FactoryManager::Instance();
        auto* floor = factories ? dynamic_cast<FactoryItem*>(factories->GetFactoryItem(1)) : nullptr;
        if (!floor) return nullptr;
        for (const auto& waiter : floor->waiterList) {
            if (waiter && waiter->GetGameObject().ActiveInHierarchy()) return &waiter->GetGameObject();
        }
        return nullptr;
    }

    // A page opened, then put in a state a player reaches on it, then checked under its name.
    struct PageState {
        const char* name;
        std::string_view page;
        PageArgs args;
        std::function<void(LayoutGame&)> then;
    };

    // The pages as a new player meets them: locked products and managers, the first manager, already working, to
    // choose for another unit (its card naming its factory).
    static std::vector<PageState> EarlyPages() {
        return {
            {"page PageHandbook, early",
             PageConfig::PageHandbook,
             {},
             [](LayoutGame& game) { // locked products, the caption naming the longest factory name
                 if (auto* book = game.World().FindObjectOfType<PageHandbook>()) {
                     if (auto* list = book->GetGameObject().GetComponentInChildren<engine::ScrollRect>())
                         list->SetVerticalNormalizedPosition(kLockedProducts);
                 }
             }},
            {"page PageHandbook managers, early",
             PageConfig::PageHandbook,
             {},
             [](LayoutGame& game) {
                 if (auto* book = game.World().FindObjectOfType<PageHandbook>()) book->OnClick_manager();
             }},
            {"page PageManagerPaiqian, a manager dispatched", PageConfig::PageManagerPaiqian, {kUnitToManage}, {}},
        };
    }

    // The pages in states the late game reaches: reached achievements badged new, the first rival's row open.
    static std::vector<PageState> LatePages() {
        return {
            {"page PageTask, achievements",
             PageConfig::PageTask,
             {},
             [](LayoutGame& game) {
                 if (auto* tasks = game.World().FindObjectOfType<PageTask>()) tasks->OnClick_achi();
             }},
            {"page PageRank, the first rival open",
             PageConfig::PageRank,
             {},
             [](LayoutGame&) {
                 PageRank* ladder = PageRank::Instance.Get();
                 if (!ladder) return;
                 for (RankItem* row : ladder->GetGameObject().GetComponentsInChildren<RankItem>()) {
                     if (row->EntryID() == kFirstRival) row->OpenSub();
                 }
             }},
        };
    }

    static void NamesOf(const std::vector<PageState>& states, std::vector<std::string>& names) {
        for (const PageState& state : states)
            names.push_back(state.name);
    }

    void Pages(LayoutGame& game, const std::vector<PageState>& states) {
        PageManager* pages = PageManager::Instance();
        for (const PageState& state : states) {
            if (!Wants(state.name) || !pages) continue;
            if (!pages->ShowPage_noPool(state.page, state.args)) {
                result.findings.push_back(std::string(state.name) + ": the page does not open");
                continue;
            }
            game.Play(kPageSettleSeconds);
            if (state.then) state.then(game);
            game.Play(2);
            Check(game, state.name, {.floorInView = false});
            ClosePages();
            game.Play(0.6);
        }
    }

    void Page(LayoutGame& game, const std::string& page) {
        const std::string name = "page " + page;
        PageManager* pages = PageManager::Instance();
        if (!Wants(name) || !pages) return;
        if (!pages->ShowPage_noPool(page, ArgsFor(page))) {
            result.findings.push_back(name + ": the page does not open");
            return;
        }
        game.Play(kPageSettleSeconds);
        Check(game, name, {.floorInView = false});
        ClosePages();
        game.Play(0.6);
    }

    std::filesystem::path root;
    VisitOptions options;
    VisitResult result;
};

} // namespace

VisitResult CheckLayouts(const std::filesystem::path& resourcesRoot, const VisitOptions& options) {
    Visit visit(resourcesRoot, options);
    visit.Tutorial();
    visit.Locked();
    visit.Boosts();
    visit.Playing();
    return visit.Take();
}

} // namespace layoutcheck
