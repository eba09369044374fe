/*
 * Reads the manager groups and finds one by its id. Each row is checked against those accepted
 * before it, so a lookup by group id has at most one match.
 */
#include "economy/CarModelGroupTable.h"

#include <algorithm>
#include <fmt/format.h>

void CarModelGroupInfo::Read(JsonRow& in, CarModelGroupInfo& row) {
    in.Read("groupId", row.groupId);
    in.Read("name", row.name);
    in.Read("description", row.description);
    in.Read("managerGroupProfitPercent", row.managerGroupProfitPercent);
}

CarModelGroupTable::CarModelGroupTable() : EconomyTable("managerGroup") {}

// An empty string accepts the row; any other text is the reason it is refused.
std::string CarModelGroupTable::Refuse(const CarModelGroupInfo& row,
                                       const std::vector<CarModelGroupInfo>& accepted) const {
    if (std::ranges::any_of(accepted, [&](const CarModelGroupInfo& other) { return other.groupId == row.groupId; }))
        return fmt::format("group {} has a row already", row.groupId);
    return {};
}

const CarModelGroupInfo* CarModelGroupTable::GetCarModelGroupInfo(int gid) {
    return FindFirst(&CarModelGroupInfo::groupId, gid, "Can't get carModelGroup meta info with ID: ");
}
