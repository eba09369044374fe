#pragma once
// CarModelGroupTable: the table "managerGroup", one row per manager group.
// - A second row with a group id already taken is refused (logged); the first one stays.
#include "core/Singleton.h"
#include "economy/EconomyTable.h"

#include <string>
#include <vector>

struct CarModelGroupInfo {
    int groupId = 0;
    std::string name;
    std::string description;
    float managerGroupProfitPercent = 0.0f; // added to every factory's minute profit while the group is active

    static void Read(JsonRow& in, CarModelGroupInfo& row);
};

class CarModelGroupTable : public EconomyTable<CarModelGroupInfo>, public Singleton<CarModelGroupTable> {
public:
    CarModelGroupTable();

    const CarModelGroupInfo* GetCarModelGroupInfo(int gid);

private:
    std::string Refuse(const CarModelGroupInfo& row, const std::vector<CarModelGroupInfo>& accepted) const override;
};
