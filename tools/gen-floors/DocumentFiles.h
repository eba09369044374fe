#pragma once
// Floor documents on disk under a resources root, and the tables the floors are built from.
#include "tools/gen-floors/FloorDocuments.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace genfloors {

// False (and a message on stderr) when a file cannot be written.
bool WriteDocuments(const std::filesystem::path& root, const DocumentSet& documents);
// The documents whose file differs from a fresh run or is missing.
std::vector<std::string> DifferingDocuments(const std::filesystem::path& root, const DocumentSet& documents);
// The factories' units in station order, from "<root>/json/sceneUnit.json", and their names, from
// "<root>/json/scene.json"; a table that cannot be read is named in `errors`.
FloorTable ReadFloorTable(const std::filesystem::path& root, std::vector<std::string>& errors);

} // namespace genfloors
