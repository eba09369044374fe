#pragma once
// Builds the economy tables from the balance parameters and the texts.
// - The same parameters always give the same documents, byte for byte once written.
// - Thresholds (titles, rivals, the income condition) follow from the built prices and costs.
#include "tools/gen-tables/EconomyModel.h"
#include "tools/gen-tables/Parameters.h"

#include <string>
#include <vector>

namespace gentables {

TableSet BuildEconomyTables(const EconomyParameters& parameters);
// The file names BuildEconomyTables writes, without ".json".
const std::vector<std::string>& GeneratedTableNames();

} // namespace gentables
