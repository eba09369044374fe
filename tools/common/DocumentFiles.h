#pragma once
// JSON documents on disk, as the tools write the shipped data: pretty-printed with two-space indents, UTF-8 as
// is, a newline at the end, so that a fresh run can be compared with the shipped file byte for byte.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace tooldocs {

std::optional<std::string> FileText(const std::filesystem::path& path);
std::string DocumentText(const nlohmann::ordered_json& document);
// Creates the folders it needs; false (and a message on stderr) when the file cannot be written.
bool WriteDocument(const std::filesystem::path& path, const nlohmann::ordered_json& document);
// Whether the file is missing or holds other text than the document's.
bool Differs(const std::filesystem::path& path, const nlohmann::ordered_json& document);

} // namespace tooldocs
