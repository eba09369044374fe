/*
 * Runs business-war contests from offer to payout. Init restores or draws the offered list,
 * BeginBattle enters one contest, and Tick counts it down second by second while Report adds
 * random steps to its rate; HandleOffline catches up on time spent away. Settle then pays, shows
 * the result and clears up. The offered list lives in this object, while index, option, rate,
 * reports and countdown live in the shared save data behind Running. Pages learn of changes
 * through announcements.
 */
#include "sidegames/BattleManager.h"

#include "core/Announce.h"
#include "core/BattleSaveNewData.h"
#include "core/ERedDotType.h"
#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/LanguageManager.h"
#include "core/LocalSave.h"
#include "core/NumberText.h"
#include "core/ObserverConfig.h"
#include "core/SaturatingAdd.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "progression/RankManager.h"
#include "sidegames/BattleReport.h"
#include "sidegames/BattleTable.h"
#include "ui/effects/EffectManager.h"
#include "ui/pages/FlyMsgManager.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"

#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// Both the coins needed to enter and the sum the rate applies to. Entering takes nothing; a final
// rate of 5 pays 5% of 1e9, which is 5e7.
constexpr double kNeedCoin = 1e9;
// Both tags are left open for the caller to close with </color>. Only the gain tag carries a sign,
// as negative numbers bring their own.
constexpr std::string_view kGain = "<color=#B74123>+";
constexpr std::string_view kLoss = "<color=#437C34>";

// Part `pick` of a ";"-separated pair; none when the text holds no ";" or has no such part.
std::optional<std::string> PartOf(const std::string& pair, int pick) {
    if (pair.find(';') == std::string::npos || pick < 0) return std::nullopt;
    const std::vector<std::string> parts = BattleReport::SplitAt(pair, ';');
    if (static_cast<std::size_t>(pick) >= parts.size()) return std::nullopt;
    return parts[static_cast<std::size_t>(pick)];
}

// The rival's part: the other of the two the player may pick; none for any other pick.
int OtherPick(int pick) {
    // BeginBattle also uses the -1 as its test for an invalid option.
    return pick == 0 ? 1 : pick == 1 ? 0 : -1;
}

std::string_view Tag(bool gain) {
    return gain ? kGain : kLoss;
}

GameSceneData* Scene() {
    return GameManager::CurGameSceneData;
}

bool FactoryReached() {
    // True implies that a scene exists, which lets ChechIsTipRed_battle_1 use Scene() without a
    // check of its own.
    return Scene() && Scene()->CurFactoryID() >= BattleManager::RedDotFactory;
}

bool PageShown(std::string_view name) {
    const PageManager* pages = PageManager::Instance();
    return pages && pages->GetPageIsActive(name);
}

void RaiseRedDot() {
    Announce(ObserverConfig::redDot_change, ERedDotType::battle_red, true);
}

void Toast(const std::string& text) {
    if (FlyMsgManager* toasts = FlyMsgManager::Instance()) toasts->PlayFlyMsg(text, FlyMsgManager::Delay);
}

} // namespace

BattleManager::BattleManager() : random(&engine::Random::Global()) {}

BattleSaveNewData& BattleManager::Running() {
    return GlobalData::CurBattleSaveNewData();
}

void BattleManager::Update() {
    // Unscaled time keeps the countdown at real speed whatever the game's time scale is.
    Tick(GetWorld().GetTime().UnscaledDeltaTime());
}

// --- the offered contests

void BattleManager::Init() {
    Load();
    BattleSaveNewData& running = Running();
    const int index = running.CurBattleIndex();
    if (index == BattleSaveNewData::NoBattle) return;
    BattleData* data = GetBattleData(index);
    // A running index that no longer fits the list is dropped, as BeginBattle would otherwise
    // refuse every new entry.
    if (!data) {
        engine::Log::Error("BattleManager: the running contest's index {} is not one of the {} offered; it is dropped",
                           index, Battles.datas.size());
        running.Reset();
        return;
    }
    // Receive refuses a settled contest, so a running state left on one could never finish and
    // would block new entries.
    if (data->IsSettled()) {
        engine::Log::Warn("BattleManager: contest {} was settled already; its running state is cleared unpaid", index);
        running.Reset();
        return;
    }
    // BeginBattle does not save the list, so the stored copy may still call this contest not
    // started. The running index is what tells that it was entered.
    data->BattleState = EBattleState::in_progress;
}

void BattleManager::Load() {
    const std::string text = LocalSave::LoadData_string(BattlesKey, "");
    if (!text.empty()) {
        if (auto stored = BattleDataList::Parse(text)) {
            Battles = std::move(*stored);
            // A stored list that is readable but empty falls through to a new draw, just like
            // missing or refused text.
            if (!Battles.datas.empty()) return;
        }
    }
    Battles.Init(*random);
    Save();
}

void BattleManager::Save() const {
    // An empty list, the result of a draw from empty tables, is not written over what is stored.
    if (!Battles.datas.empty()) LocalSave::SaveData_string(BattlesKey, Battles.ToJson());
}

BattleData* BattleManager::GetBattleData(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= Battles.datas.size()) return nullptr;
    // The pointer leads into Battles.datas and is no longer valid once the list is drawn again.
    return &Battles.datas[static_cast<std::size_t>(index)];
}

BattleData* BattleManager::GetCurBattleData() {
    return GetBattleData(Running().CurBattleIndex());
}

BigNumber BattleManager::GetNeedCoin() {
    return BigNumber(kNeedCoin);
}

// --- the running contest

bool BattleManager::BeginBattle(int index, int select) {
    BattleData* data = GetBattleData(index);
    // Only one contest runs at a time, and each can be entered once, with option 0 or 1.
    if (Running().CurBattleIndex() != BattleSaveNewData::NoBattle || !data ||
        data->BattleState != EBattleState::not_started || OtherPick(select) < 0) {
        engine::Log::Error("BattleManager: contest {} with option {} cannot be entered now", index, select);
        return false;
    }
    data->BattleState = EBattleState::in_progress;
    {
        const LocalSave::OneCommit commit;
        Running().SetCurBattleIndex(index);
        Running().SetCurSelect(select);
        // The first report reads the project through the index and the option's name through the
        // selection, so both must be set before it.
        CreatBeginProgress();
    }
    Announce(ObserverConfig::BEGIN_BATTLE);
    return true;
}

const BattleInfo* BattleManager::CurProject() {
    const BattleData* data = GetCurBattleData();
    return data ? BattleTable::Instance().GetBattleInfo(data->BattleId) : nullptr;
}

// Picks one of the project's ";"-separated report entries at random. Entries can come up again, as
// none is marked as used. Without a project the result is empty, which Report treats as a failure.
std::string BattleManager::GetPregress() {
    const BattleInfo* project = CurProject();
    if (!project) return {};
    const std::vector<std::string> entries = BattleReport::SplitAt(project->process, ';');
    return entries[static_cast<std::size_t>(random->Range(0, static_cast<int>(entries.size())))];
}

// Draws one report entry, moves the rate by a random step within the entry's range, and appends
// the filled-in text to the contest's reports. The first report sets rate and text, replacing what
// was there; later ones add to them. Steps of 3.2 and then -1.5 leave a rate of 1.7 and two texts.
void BattleManager::Report(bool first) {
    const auto fail = [first](const std::string& why) {
        engine::Log::Error("{} is catched exception:{}", first ? "CreatBeginProgress" : "CreatProgress", why);
    };
    const std::string entry = GetPregress();
    if (entry.empty()) return fail("the running contest has no report entry");
    const auto parsed = BattleReport::Parse(entry);
    if (const auto* why = std::get_if<std::string>(&parsed)) return fail(*why);
    const BattleReport& report = std::get<BattleReport>(parsed);
    const float step = random->Range(report.min, report.max);
    BattleSaveNewData& running = Running();
    running.SetIncome(first ? step : running.Income() + step);
    // The arguments go in fixed order: option name, step with two decimals, opening colour tag.
    // The </color> added to the format below closes that tag. A step of 0 takes the loss colour.
    const std::array<std::string, 3> args{GetCurSelectBattleName(), NumberText::Fixed(step, 2),
                                          std::string(Tag(step > 0))};
    const auto line = BattleReport::Fill(report.format + "</color>", args);
    if (!line) return fail("format \"" + report.format + "\" has a stray brace");
    // Reports are stored oldest first with "|" between them.
    running.SetBattleProgress(first ? *line : running.BattleProgress() + "|" + *line);
    if (FlyMsgManager* bar = FlyMsgManager::Instance())
        bar->PlayMoveMsg(LanguageManager::GetLanguageString("商战项目报告：<color=#ff0000ff>最新消息，</color>") +
                         *line);
}

void BattleManager::CreatBeginProgress() {
    Report(true);
}

void BattleManager::CreatProgress(int) {
    Report(false);
}

void BattleManager::CreatProgressForOffline(int time) {
    // Replays the reports that fell due while away, using the countdown from before the absence,
    // so HandleOffline must lower it only afterwards. BattleTime - c seconds had already passed
    // and k walks on from there. If BattleTime were 3600 and Battlefrequency 600, c = 3000 and
    // time = 700 would cover seconds 601 to 1300 and give one report, at 1200.
    const int c = Running().BattleCountDown();
    const int walked = std::min(time, c);
    for (int k = 1; k <= walked; ++k)
        if ((BattleTime - c + k) % Battlefrequency == 0) CreatProgress(0);
    // Sent once for the whole catch-up, even when no report fell due.
    Announce(ObserverConfig::CUR_BATTLE_NEW_PROGRESS);
}

void BattleManager::HandleOffline(int s) {
    BattleSaveNewData& running = Running();
    if (s <= 0 || running.CurBattleIndex() == BattleSaveNewData::NoBattle) return;
    const LocalSave::OneCommit commit;
    CreatProgressForOffline(s);
    // The contest had already run out before the absence, so its end is not announced a second
    // time.
    if (running.BattleCountDown() < 1) return;
    // With 500 seconds left and 800 away, left is -300: the countdown is stored as 0 and the end
    // is announced.
    const int left = running.BattleCountDown() - s;
    running.SetBattleCountDown(std::max(left, 0));
    if (left <= 0) Announce(ObserverConfig::CUR_BATTLE_COUNTDOWN_OVER);
}

void BattleManager::Tick(double unscaledDelta) {
    // Until the guide has reached GuideOverStep nothing here moves: no countdown, no reports, no
    // red dots.
    if (GlobalData::GuideStage() < GuideOverStep) return;
    time += static_cast<float>(unscaledDelta);
    if (time < 1) return;
    // The sum restarts from 0 and does not carry the rest over, so one call takes at most one
    // second off the countdown; a delta of 2.5 also counts as one.
    time = 0;
    BattleSaveNewData& running = Running();
    if (running.CurBattleIndex() != BattleSaveNewData::NoBattle && running.BattleCountDown() >= 1) {
        bool reported = false;
        {
            const LocalSave::OneCommit commit;
            running.SetBattleCountDown(running.BattleCountDown() - 1);
            // The countdown is already lowered here, so this is the time passed including the
            // current second, the same sum the offline replay uses. A report due in the last
            // second is thus added before the end is announced.
            reported = (BattleTime - running.BattleCountDown()) % Battlefrequency == 0;
            if (reported) CreatProgress(0);
        }
        if (reported) Announce(ObserverConfig::CUR_BATTLE_NEW_PROGRESS);
        // The outer test needs at least 1 second left, so the step to 0, and with it this
        // announcement, happens once per contest.
        if (running.BattleCountDown() == 0) {
            Announce(ObserverConfig::CUR_BATTLE_COUNTDOWN_OVER);
            if (!PageShown(PageConfig::PAGE_BATTLE_3)) RaiseRedDot();
        }
    }
    // Checked every second, contest or not, and raised again for as long as the condition holds.
    // The two cases exclude each other, as one needs no running contest and the other needs one.
    if (ChechIsTipRed_battle_1() && !PageShown(PageConfig::PAGE_BATTLE_1)) RaiseRedDot();
    if (ChechIsTipRed_battle_2() && !PageShown(PageConfig::PAGE_BATTLE_3)) RaiseRedDot();
}

std::string BattleManager::OptionPart(bool icon, bool player) {
    const BattleInfo* project = CurProject();
    if (!project) return {};
    const std::string& pair = icon ? project->icon : project->option;
    const int pick = Running().CurSelect();
    // The rival's icon is the other one for any valid pick; its name only for a pick of 0 or 1.
    if (!PartOf(pair, pick)) return {};
    // For the pair "a;b" and pick 1 the player gets b and the rival a. OtherPick can return -1,
    // which PartOf turns into no part and the last line into an empty string.
    const int part = player ? pick : icon ? (pick == 0 ? 1 : 0) : OtherPick(pick);
    return PartOf(pair, part).value_or(std::string());
}

std::string BattleManager::GetCurSelectBattleName() {
    return OptionPart(false, true);
}

std::string BattleManager::GetCurNPCSelectBattleName() {
    return OptionPart(false, false);
}

std::string BattleManager::GetCurSelectBattleIcon() {
    return OptionPart(true, true);
}

std::string BattleManager::GetCurNPCSelectBattleIcon() {
    return OptionPart(true, false);
}

bool BattleManager::ApplyAdBoost() {
    BattleSaveNewData& running = Running();
    const BattleData* data = GetCurBattleData();
    if (!data || data->IsSettled() || running.CurViewVideoNum() >= BattleViewVideoMaxNum) return false;
    const LocalSave::OneCommit commit;
    running.SetCurViewVideoNum(running.CurViewVideoNum() + 1);
    // The points go straight onto the rate that Receive pays out, so each advert changes the final
    // amount and can even turn a loss into a gain.
    running.SetIncome(running.Income() + AdvertPoints);
    return true;
}

// --- settlement

bool BattleManager::Receive() {
    const BattleData* data = GetCurBattleData();
    if (!data || data->IsSettled() || Running().BattleCountDown() > 0) {
        engine::Log::Error("BattleManager: no finished contest to settle");
        return false;
    }
    // The rate is in percent: 5 becomes 0.05 and pays 5e7 coins, -2 becomes -0.02 and costs 2e7.
    const float r = Running().Income() * 0.01f;
    // A rate of 0 moves no coins but still returns true, so Settle goes on and closes the contest
    // as lost.
    if (r == 0) {
        Toast("您本次投资没亏没赚！");
        return true;
    }
    const BigNumber amount = GetNeedCoin() * std::fabs(static_cast<double>(r));
    GameSceneData* scene = Scene();
    // Each false return comes before any coin has moved, so Settle can stop there with the contest
    // unchanged.
    if (!scene) {
        engine::Log::Error("BattleManager: no scene to settle into");
        return false;
    }
    if (r > 0) {
        GameManager::AddCoin(amount, true, true, true, false, nullptr);
        scene->SetHappy(scene->Happy() + HappyReward);
        if (EffectManager* effects = EffectManager::Instance())
            effects->PlaySingleFlyPath("icon_hand_up", effects->happyFlyTarget.Get(), nullptr, false);
        return true;
    }
    scene->SetCoin(scene->Coin() - amount);
    if (FlyMsgManager* toasts = FlyMsgManager::Instance())
        toasts->OnReceiveFlyText(LanguageManager::GetLanguageString("您损失了") + "|coin#" + amount.ToString(),
                                 FlyMsgManager::Delay);
    return true;
}

void BattleManager::OverBattle() {
    // The same sum Receive paid or took, without its sign, kept for the result page because the
    // rate is gone after the reset.
    curBattleResultCoin = GetNeedCoin() * std::fabs(static_cast<double>(Running().Income() * 0.01f));
}

void BattleManager::RefreshBattles() {
    // One unsettled contest keeps the whole list. An empty list passes the loop and is drawn
    // again.
    for (const BattleData& data : Battles.datas)
        if (!data.IsSettled()) return;
    Battles.Refresh(*random);
    Save();
    Running().Reset();
}

// Settles the running contest in a fixed order: pay, keep the amount, mark and save the outcome,
// show the result, and only then reset. The result page reads the running contest while it opens,
// so showResult must come before Reset. A new list is drawn last, once all contests are settled.
// False means nothing was settled.
bool BattleManager::Settle(const std::function<void()>& showResult) {
    const LocalSave::OneCommit commit;
    if (!Receive()) return false;
    OverBattle();
    // The pointer needs no check, as Receive has just confirmed a current contest.
    GetCurBattleData()->BattleState = Running().Income() > 0 ? EBattleState::won : EBattleState::lost;
    Save();
    if (showResult) showResult();
    Running().Reset();
    RefreshBattles();
    GlobalData::SetTotalBattleNum(SaturatingAdd(GlobalData::TotalBattleNum(), 1));
    Announce(ObserverConfig::check_task, BattleTask, 1);
    return true;
}

void BattleManager::HandleOtherResult() {
    // The rival fares opposite to the player: a gain of 0.5 to 2 percent when the player lost,
    // otherwise a loss of 2 to 5 percent.
    otherResultZichan = Running().Income() < 0 ? random->Range(0.5f, 2.0f) : random->Range(-5.0f, -2.0f);
    otherResultProfit = BigNumber();
    RankManager* ladder = RankManager::Instance();
    const BattleData* data = GetCurBattleData();
    if (ladder && data) {
        // The amount is that percentage of the rival's own coins, without sign: 1.5% of 2e10 is
        // 3e8. Without a ladder or a matching rival it stays 0.
        if (const RankData* rival = ladder->GetRankData_id(data->RankId))
            otherResultProfit = rival->CoinNum() * std::fabs(static_cast<double>(otherResultZichan * 0.01f));
    }
    if (ladder) ladder->OnRefreshRank();
}

std::string BattleManager::HandleOtherResult_profit() const {
    // The colour follows the drawn rate, because the amount itself has no sign; a loss shows here
    // by colour alone.
    return std::string(Tag(otherResultZichan >= 0)) + otherResultProfit.ToString() + "</color>";
}

std::string BattleManager::HandleOtherResult_zichan() const {
    return std::string(Tag(otherResultZichan >= 0)) + NumberText::Fixed(otherResultZichan, 2) + "%</color>";
}

// --- red dots

bool BattleManager::ChechIsTipRed_battle_1() {
    return FactoryReached() && Running().CurBattleIndex() == BattleSaveNewData::NoBattle &&
           Scene()->Coin() >= GetNeedCoin();
}

bool BattleManager::ChechIsTipRed_battle_2() {
    // Holds from the end of the countdown until settlement resets the running contest.
    return FactoryReached() && Running().CurBattleIndex() != BattleSaveNewData::NoBattle &&
           Running().BattleCountDown() <= 0;
}

bool BattleManager::CheckIsTipGuide() {
    // Looks at coins alone, without the factory or running-contest conditions of the red dots.
    return Scene() && Scene()->Coin() >= GetNeedCoin();
}
