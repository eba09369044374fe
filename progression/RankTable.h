#pragma once
// RankTable: the table "rank", one row per rival of the wealth ladder, looked up by id.
// - Big numbers (`num`, `price`) stay texts here; their readers parse them.
#include "core/JsonTable.h"
#include "core/Singleton.h"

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
    RankTable();

    const RankInfo* GetRankInfo(int id);
    // The rows read; 20, the shipped ladder's size, before the table is loaded. Loads nothing.
    int GetRankConfigCount() const;

private:
    void BuildIndexes() override;

    // The first row of each id.
    std::unordered_map<int, const RankInfo*> DicRank;
};
