#pragma once
// Rules every shipped table keeps, checked over parsed documents.
// - One message per broken rule: "<file> row <n> <field>: <what is wrong>" (rows counted from 1).
// - Rules that join tables (unlock conditions, quests, sign-in rewards) name the row that refers.
#include "tools/gen-tables/EconomyModel.h"

#include <string>
#include <vector>

namespace gentables {

std::vector<std::string> ValidateTables(const TableSet& tables);

} // namespace gentables
