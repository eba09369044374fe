/*
 * Reads reputation rows and finds one by stage or by value. The value lookup calls EnsureLoaded
 * itself before it touches the rows.
 */
#include "floor/ReputationTable.h"

void ReputationInfo::Read(JsonRow& in, ReputationInfo& row) {
    in.Read("stage", row.stage);
    in.Read("minValue", row.minValue);
    in.Read("maxValue", row.maxValue);
    in.Read("profitPercent", row.profitPercent);
    in.Read("maxShowRandomDanMuNum", row.maxShowRandomDanMuNum);
}

ReputationTable::ReputationTable() : JsonTable("reputation") {}

const ReputationInfo* ReputationTable::GetReputationInfo(int stage) {
    return FindFirst(&ReputationInfo::stage, stage, "Can't get reputation meta info with stage: ");
}

const ReputationInfo* ReputationTable::GetReputationInfo_happy(int happy) {
    EnsureLoaded();
    const auto& rows = Rows();
    if (rows.empty()) {
        engine::Log::Error("Can't get reputation meta info with value: {} (the table has no rows)", happy);
        return nullptr;
    }
    for (const ReputationInfo& row : rows) {
        if (row.minValue <= happy && happy <= row.maxValue) return &row;
    }
    // Reached by a value in no range, on either side: with rows 0..99 and 100..199, both 250 and
    // -1 get the second row.
    return &rows.back();
}
