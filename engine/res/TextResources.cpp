/*
 * Turns a resource path into the text of a file under one root folder. Load checks the path by its
 * parts alone, before the disk is touched, then tries one or two file names through ReadFile,
 * which folds missing and damaged into one empty result.
 */
#include "engine/res/TextResources.h"

#include "engine/platform/Application.h"
#include "engine/platform/FileText.h"
#include "engine/platform/Log.h"

#include <algorithm>
#include <system_error>

namespace engine {

namespace {

// On Windows "C:notes" counts as relative, yet joining it to the root can replace the root, so a
// root name is tested separately.
bool StaysInside(const std::filesystem::path& path) {
    return !path.empty() && path.is_relative() && !path.has_root_name() &&
           std::none_of(path.begin(), path.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

// A file that is there but cannot be read as a game file is damaged, and said so once here.
std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::string text;
    const auto problem = ReadFileText(file, kMaxGameFileBytes, text);
    if (!problem) return text;
    if (*problem != kFileMissing) Log::Error("resources: {} {}; read as damaged", file.string(), *problem);
    return std::nullopt;
}

} // namespace

TextResources::TextResources(std::filesystem::path root) : root(std::move(root)) {}

std::filesystem::path TextResources::FindDefaultRoot() {
    std::error_code error;
    for (auto folder = Application::ProgramFolder(); !folder.empty(); folder = folder.parent_path()) {
        if (std::filesystem::exists(folder / "resources" / "settings.json", error)) return folder / "resources";
        // The parent of a root path is that path itself, so without this break the climb would
        // never end.
        if (folder == folder.root_path()) break;
    }
    return "resources";
}

std::optional<std::string> TextResources::Load(std::string_view path) const {
    const std::filesystem::path relative(path);
    if (!StaysInside(relative)) {
        Log::Warn("resources: refused the path \"{}\": it must stay inside the resources folder", path);
        return std::nullopt;
    }
    if (relative.has_extension()) return ReadFile(root / relative);
    for (const char* extension : {".json", ".txt"}) {
        // Built afresh for each extension because += changes it. A damaged .json still lets the
        // .txt be tried.
        std::filesystem::path file = root / relative;
        if (auto text = ReadFile(file += extension)) return text;
    }
    return std::nullopt;
}

} // namespace engine
