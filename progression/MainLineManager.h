#pragma once
// MainLineManager: the main-line quests, one current quest at a time, taken in the order of the table.
// - The current quest and its progress are the profile's (GlobalData); the completed ids are stored as
//   "KELMAR2_overMainLines", joined by ",". A stored part that is not a number is skipped (logged).
// - mainLine_check recomputes the progress of a quest that has a check (it can fall again); the other quests
//   are completed only by their notice (mainLine_notice_over) while they are current. A complete quest raises the
//   quest dot at every check.
// - ReceiveReward pays only a current quest that is complete at the moment it pays, so a late advert or a stale
//   page never pays an unfinished quest; the next uncompleted row becomes current and is checked at once.
// - A check reading a unit, factory or rival that does not exist counts 0. After the last quest the current id
//   is -1 and the main screen's quest button is hidden. Main thread only.
#include "core/ObserverManager.h"
#include "core/SingletonMoonBehaviour.h"

#include <optional>
#include <vector>

struct MainLineInfo;

class MainLineManager : public SingletonMoonBehaviour<MainLineManager> {
public:
    static constexpr int NoMainLine = -1;
    static constexpr const char* OverMainLinesKey = "KELMAR2_overMainLines";

    std::vector<int> OverMainLines;

    void Init();
    void CheckCurMainLineProgress();
    void OnMainLineCheck() { CheckCurMainLineProgress(); }
    void OnHandleMainlineOver(int mainlineID);
    // Pays the current quest (twice its diamonds when doubled) and moves on; false, paying nothing, when no quest
    // is current or it is not complete.
    bool ReceiveReward(bool isDouble);
    bool ChechRedDot() const;
    bool IsHaveCurMainLine() const;
    // The first row, in table order, that is not completed; -1 when none is left.
    int GetCurSmallTarget() const;
    void MainLineOver();
    void Save() const;
    void CloseMainLineButton() const;

    // The progress the check of a quest id reads from the scene in play; none for a quest completed by notice.
    static std::optional<int> CheckProgress(int mainlineID);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static const MainLineInfo* CurInfo();
    void Load();

    Subscription noticeOver;
    Subscription mainLineCheck;
};
