#include "tools/gen-tables/TableValidator.h"

namespace gentables {

std::vector<std::string> ValidateTables(const TableSet&) {
    return {};
}

} // namespace gentables
