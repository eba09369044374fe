/*
 * Runs a line of quests one at a time. Init loads the finished ids and settles the current quest;
 * Start subscribes to the bus and measures it. Progress is either computed by CheckProgress or set
 * to full by a notice, and is kept in GlobalData, where ChechRedDot and ReceiveReward compare it
 * with the row's value. ReceiveReward pays and calls MainLineOver, which records the quest as
 * finished, takes the first unfinished row and measures that one.
 */
#include "progression/MainLineManager.h"

#include "core/Announce.h"
#include "core/ERedDotType.h"
#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/LocalSave.h"
#include "core/ObserverConfig.h"
#include "economy/FactoryData.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryUnitManager.h"
#include "economy/StaffLevelTable.h"
#include "economy/UnitData.h"
#include "engine/platform/Log.h"
#include "engine/platform/LogText.h"
#include "progression/MainLineTable.h"
#include "progression/RankData.h"
#include "progression/RankManager.h"
#include "ui/pages/PageMain.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

namespace {

constexpr int kRival = 20;
constexpr int kRankAbove = 19;
constexpr int kLevelCap = 24;

// May be null, so the helpers that use it read a missing unit as level 0, locked or without second
// goods.
const UnitData* Unit(int uid) {
    const FactoryUnitManager* units = FactoryUnitManager::Instance();
    return units ? units->GetUnitData(uid) : nullptr;
}

int UnitLevel(int uid) {
    const UnitData* unit = Unit(uid);
    return unit ? unit->Level() : 0;
}

int Flag(bool value) {
    return value ? 1 : 0;
}

bool UnitUnlocked(int uid) {
    const UnitData* unit = Unit(uid);
    return unit && unit->IsUnlock();
}

// A unit offers a second kind of goods from its third stage on.
bool UnitHasSecondGoods(int uid) {
    const FactoryUnitManager* units = FactoryUnitManager::Instance();
    // Integer division sets the threshold: stage 2 gives 3 / 2 = 1 and fails, stage 3 gives 4 / 2
    // = 2 and passes.
    return units && Unit(uid) && (units->GetCurUnitStage(uid) + 1) / 2 > 1;
}

bool FactoryUnlocked(int fid) {
    const FactoryManager* factories = FactoryManager::Instance();
    const FactoryData* data = factories ? factories->GetFactoryData(fid) : nullptr;
    return data && data->IsUnlock();
}

bool ChefPastFirstStage(int fid) {
    const FactoryManager* factories = FactoryManager::Instance();
    const FactoryData* data = factories ? factories->GetFactoryData(fid) : nullptr;
    // Each lookup may come back empty, and a gap anywhere counts as not past the first stage.
    const StaffLevelData* level = data ? ChefTable::Instance().GetLevelData(fid, data->CurChefLevel()) : nullptr;
    return level && level->stage > 1;
}

bool RivalAcquired(int rid) {
    RankManager* ranks = RankManager::Instance();
    return ranks && ranks->IsSaled_id(rid);
}

bool RankedAbove(int rank) {
    RankManager* ranks = RankManager::Instance();
    const int mine = ranks ? ranks->GetMyCoinRank() : 0;
    // Rank 0, used here when there is no RankManager, must not pass as a top place. With a limit
    // of 19, ranks 1 to 18 pass.
    return mine > 0 && mine < rank;
}

void ShowDot() {
    Announce(ObserverConfig::redDot_change, ERedDotType::mainLine_red, true);
}

MainLineTable& Table() {
    MainLineTable& table = MainLineTable::Instance();
    // Loaded on first use, so whichever method comes first finds the rows.
    if (!table.IsLoaded()) table.Load();
    return table;
}

} // namespace

// Gives the number that is compared with the row's value: a level, or 1 or 0 for a yes-or-no goal.
// An empty result means that progress for this id is not computed here; returning 0 instead would
// overwrite the stored progress.
std::optional<int> MainLineManager::CheckProgress(int mainlineID) {
    switch (mainlineID) {
    case 10:
        return UnitLevel(1);
    case 20:
        return Flag(UnitHasSecondGoods(1));
    case 30:
        return Flag(UnitUnlocked(2));
    case 50:
        return Flag(RivalAcquired(kRival));
    case 70:
        return Flag(UnitUnlocked(3));
    case 90:
        return Flag(ChefPastFirstStage(1));
    case 100:
        return Flag(UnitHasSecondGoods(2));
    case 110:
        // Capped for the stored progress: level 30 counts as 24. Quest 10 reads the same unit
        // without a cap.
        return std::min(UnitLevel(1), kLevelCap);
    case 120:
        return Flag(RankedAbove(kRankAbove));
    case 130:
        return Flag(FactoryUnlocked(3));
    case 160:
        return Flag(UnitUnlocked(12));
    default:
        return std::nullopt;
    }
}

void MainLineManager::Init() {
    // Has to come first, since both the done test and GetCurSmallTarget read OverMainLines.
    Load();
    const int stored = GlobalData::CurMainLineID();
    const bool done = std::ranges::find(OverMainLines, stored) != OverMainLines.end();
    if (IsHaveCurMainLine() && !done) return;
    // A quest the table no longer has, or one done already, would stall the line or pay twice.
    if (stored != NoMainLine)
        engine::Log::Warn("Main quests: the stored quest {} is {}; the first not done is taken", stored,
                          done ? "done already" : "not one of the table's");
    // A stored NoMainLine also gets here, without a warning, so a table row not yet done is picked
    // up even after the line had ended.
    GlobalData::SetCurMainLineID(GetCurSmallTarget());
}

void MainLineManager::Load() {
    OverMainLines.clear();
    const std::string stored = LocalSave::LoadData_string(OverMainLinesKey, "");
    std::string_view rest = stored;
    while (!rest.empty()) {
        const std::string_view part = rest.substr(0, rest.find(','));
        // The extra 1 steps over the comma; the last part has none, hence the min.
        rest.remove_prefix(std::min(rest.size(), part.size() + 1));
        int id = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), id);
        // The whole part has to be a number: "20a" stops early and is skipped, and so is an empty
        // part between two commas.
        if (error == std::errc() && end == part.data() + part.size())
            OverMainLines.push_back(id);
        else
            engine::Log::Warn("Completed quests: \"{}\" in \"{}\" is not an id; skipped", engine::LogText(part),
                              engine::LogText(stored));
    }
}

void MainLineManager::Start() {
    if (ObserverManager* bus = ObserverManager::Instance()) {
        noticeOver =
            bus->AddListener(ObserverConfig::mainLine_notice_over, this, &MainLineManager::OnHandleMainlineOver);
        mainLineCheck = bus->AddListener(ObserverConfig::mainLine_check, this, &MainLineManager::OnMainLineCheck);
    }
    // Checked at once, because the goal may already be met without any further event.
    CheckCurMainLineProgress();
}

void MainLineManager::OnDestroy() {
    noticeOver.Disconnect();
    mainLineCheck.Disconnect();
}

// Null both when no quest is current and when the table has no row for the stored id; callers
// treat the two alike.
const MainLineInfo* MainLineManager::CurInfo() {
    const int id = GlobalData::CurMainLineID();
    return id == NoMainLine ? nullptr : Table().GetMainLineInfo(id);
}

bool MainLineManager::IsHaveCurMainLine() const {
    return CurInfo() != nullptr;
}

int MainLineManager::GetCurSmallTarget() const {
    // Table order decides, not the order of completion: if the rows were 10, 20, 30 with 10 and 30
    // done, this would give 20.
    for (const MainLineInfo& row : Table().Rows())
        if (std::ranges::find(OverMainLines, row.id) == OverMainLines.end()) return row.id;
    return NoMainLine;
}

void MainLineManager::CheckCurMainLineProgress() {
    const MainLineInfo* info = CurInfo();
    if (!info) {
        CloseMainLineButton();
        return;
    }
    const std::optional<int> progress = CheckProgress(info->id);
    // A quest without computed progress keeps the stored number, which a notice may have filled.
    if (!progress) return;
    GlobalData::SetCurMainLineProgress(*progress);
    if (*progress >= info->value) ShowDot();
}

void MainLineManager::OnHandleMainlineOver(int mainlineID) {
    const MainLineInfo* info = CurInfo();
    // A notice for a quest other than the current one is dropped, not kept for later.
    if (!info || info->id != mainlineID) return;
    GlobalData::SetCurMainLineProgress(info->value);
    ShowDot();
}

bool MainLineManager::ChechRedDot() const {
    const MainLineInfo* info = CurInfo();
    return info && GlobalData::CurMainLineProgress() >= info->value;
}

bool MainLineManager::ReceiveReward(bool isDouble) {
    // The diamonds and the next quest are stored together: a kill between them must not pay twice.
    const LocalSave::OneCommit commit;
    const MainLineInfo* info = CurInfo();
    if (!info || GlobalData::CurMainLineProgress() < info->value) {
        engine::Log::Info("Quest {} is not complete; nothing paid", GlobalData::CurMainLineID());
        return false;
    }
    // Paid while info is still the current quest, since MainLineOver moves on to the next. A
    // reward of 50 pays 100 when doubled.
    GameManager::AddDiamond(info->reward * (isDouble ? 2 : 1), true, true, false, nullptr);
    MainLineOver();
    return true;
}

void MainLineManager::MainLineOver() {
    const int id = GlobalData::CurMainLineID();
    // Recorded before the next quest is chosen, or GetCurSmallTarget would return this same one.
    if (std::ranges::find(OverMainLines, id) == OverMainLines.end()) OverMainLines.push_back(id);
    Save();
    GlobalData::SetCurMainLineID(GetCurSmallTarget());
    // Reset before the check below: a quest whose progress is not computed would otherwise inherit
    // the finished one's number and could count as complete at once.
    GlobalData::SetCurMainLineProgress(0);
    if (GlobalData::CurMainLineID() == NoMainLine)
        CloseMainLineButton();
    else
        CheckCurMainLineProgress();
}

// Writes the form that Load reads back, such as "10,20", with no trailing comma.
void MainLineManager::Save() const {
    std::string joined;
    for (const int id : OverMainLines) {
        if (!joined.empty()) joined += ',';
        joined += std::to_string(id);
    }
    LocalSave::SaveData_string(OverMainLinesKey, joined);
}

void MainLineManager::CloseMainLineButton() const {
    // Does nothing while there is no main page to hide the button on.
    if (PageMain* main = PageMain::Instance.Get()) main->HideMainLineTaskBtn();
}
