/*
 * Turns JSON documents into text, writes them and compares them with files on disk. Writing and
 * comparing both go through DocumentText, so a change of layout there makes files written earlier
 * differ.
 */
#include "tools/common/DocumentFiles.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace tooldocs {

std::optional<std::string> FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string DocumentText(const nlohmann::ordered_json& document) {
    return document.dump(2, ' ', false) + "\n";
}

bool WriteDocument(const std::filesystem::path& path, const nlohmann::ordered_json& document) {
    std::error_code error;
    // A failure here is not reported by itself; the stream then fails to open and the check below
    // catches it.
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary);
    out << DocumentText(document);
    if (out) return true;
    std::cerr << "cannot write " << path.string() << "\n";
    return false;
}

bool Differs(const std::filesystem::path& path, const nlohmann::ordered_json& document) {
    // A missing file gives nullopt, which never equals a string, so it counts as different.
    return FileText(path) != DocumentText(document);
}

} // namespace tooldocs
