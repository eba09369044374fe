#pragma once
// CarModelTable: the table "manager", one row per manager, and the numbers derived from a manager's copies.
// - The three comma lists of a row are read into integers at load; a row whose list is empty or holds a piece
//   that is not an integer is refused (logged), and so is a second row with an id already taken.
// - Stars: with the need list e1..ek and c copies, the largest j with e1 + ... + ej <= c.
// - Questions about a manager without a row log the miss once and give 0.
// - A random draw from a source no manager has gives 0 (no manager), logged.
#include "core/Singleton.h"
#include "economy/EconomyTable.h"

#include <map>
#include <string>
#include <vector>

enum class EmModelSourceType {
    ScratchCard = 1,
    ShopHire = 2,
    BossRescue = 3,
    SevenDaySignIn = 4,
    FollowOfficialAccount = 5,
    SpringFestivalSignIn = 6,
};

struct CarModelInfo {
    int id = 0;
    int groupId = 0;
    std::string nameId;
    std::string description;
    std::string obtainMethodList;
    std::string starToUpgradeNeedNumberList;
    std::string starToProfitPercentList;

    // Read from the three lists above; empty when a list cannot be read.
    std::vector<int> NeedNumberList;
    std::vector<int> ProfitPercentList;
    std::vector<int> sourceList;

    static void Read(JsonRow& in, CarModelInfo& row);
};

class CarModelTable : public EconomyTable<CarModelInfo>, public Singleton<CarModelTable> {
public:
    CarModelTable();

    const CarModelInfo* GetCarModelInfo(int id);
    // The group's rows in table order; null when no row has that group.
    const std::vector<const CarModelInfo*>* GetModelGroupList(int groupID);

    int GetModelStar(int id, int num);
    // Copies the top star needs in all.
    int GetTopNum(int id);
    // Copies the next star needs; at the top star, the last star's need.
    int GetCurStarToUpgradeNeedNumber(int id, int num);
    // Copies gathered toward the next star; at the top star, the surplus.
    int GetCurStarToUpgradeCurNum(int id, int num);
    // The profit percent of a star count; 0 past the list.
    int GetStarProfit(int id, int star);

    int GetRandonModelForGuaguale();
    int GetRandonModelForShop();

private:
    std::string Refuse(const CarModelInfo& row, const std::vector<CarModelInfo>& accepted) const override;
    void BuildIndexes() override;
    int GetRandomModel(EmModelSourceType source);

    std::map<int, std::vector<const CarModelInfo*>> modelGroupDic;
};
