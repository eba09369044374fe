#pragma once
// ReputationTable: the table "reputation", which divides the reputation scale 0..9999 into stages.
// - Rows are expected in ascending stages with contiguous ranges; the last row is the top stage.
// - Both lookups load the table on first use. A table without rows yields no row (logged), never a crash.
#include "core/JsonTable.h"
#include "core/Singleton.h"

struct ReputationInfo {
    int stage = 0;
    int minValue = 0;
    int maxValue = 0;      // inclusive
    int profitPercent = 0; // may be negative
    int maxShowRandomDanMuNum = 0;

    static void Read(JsonRow& in, ReputationInfo& row);
};

class ReputationTable : public JsonTable<ReputationInfo>, public Singleton<ReputationTable> {
public:
    ReputationTable();

    // The first row of that stage; null (logged) when there is none.
    const ReputationInfo* GetReputationInfo(int stage);
    // The first row whose range holds the value, else the last row; null (logged) only for an empty table.
    const ReputationInfo* GetReputationInfo_happy(int happy);
};
