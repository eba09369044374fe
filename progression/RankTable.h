#pragma once
// RankTable: the table "rank", one row per rival of the wealth ladder, looked up by id.
// - Big numbers (`num`, `price`) stay texts here; their readers parse them.
// - The ladder holds two rivals a factory, the richest first: factory f races rivals FactoryRival(f, 1) and
//   FactoryRival(f, 2), so the last factory faces the ladder's top two.
#include "core/JsonTable.h"
#include "core/Singleton.h"
#include "economy/FactoryTable.h"

#include <string>
#include <unordered_map>

struct RankInfo {
    int id = 0;
    std::string name;
    std::string num;
    std::string photo;
    std::string head;
    std::string desc1;
    std::string desc2;
    std::string asset;
    std::string price;
    std::string icon;
    int achievement = 0;
    std::string speak1;
    std::string speak2;
    std::string speak3;

    static void Read(JsonRow& in, RankInfo& row);
};

class RankTable : public JsonTable<RankInfo>, public Singleton<RankTable> {
public:
    static constexpr int ShippedRivals = 2 * FactoryTable::FactoryCount;
    // The id of the factory's first (1) or second (2) rival.
    static constexpr int FactoryRival(int fid, int which) { return 2 * (FactoryTable::FactoryCount - fid) + which; }

    RankTable();

    const RankInfo* GetRankInfo(int id);
    // The rows read; ShippedRivals before the table is loaded. Loads nothing.
    int GetRankConfigCount() const;

private:
    void BuildIndexes() override;

    // The first row of each id.
    std::unordered_map<int, const RankInfo*> DicRank;
};
