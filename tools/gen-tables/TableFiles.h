#pragma once
// Table documents on disk: "<root>/json/<name>.json" and "<root>/language/language.json".
// - Written pretty-printed with two-space indents, UTF-8 as is, a newline at the end.
#include "tools/gen-tables/EconomyModel.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gentables {

std::string DocumentText(const Json& document);
std::filesystem::path TablePath(const std::filesystem::path& root, const std::string& name);
// Writes every document; false (and a message on stderr) when a file cannot be written.
bool WriteTables(const std::filesystem::path& root, const TableSet& tables);
// Names of the documents whose file differs from the document (or is missing).
std::vector<std::string> DifferingTables(const std::filesystem::path& root, const TableSet& tables);
// Every table file under root that exists; a file that does not parse is named in `errors`.
TableSet ReadTables(const std::filesystem::path& root, std::vector<std::string>& errors);
// The 23 table names in the order the game loads them.
const std::vector<std::string>& AllTableNames();

} // namespace gentables
