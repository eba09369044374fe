#pragma once
// FileText: a file the program reads whole (settings, tables, templates, lengths, skeletons, the reminders beside
// the save), read the one bounded way: a regular file within a size bound. A device, a FIFO, a folder or a file
// past the bound is refused before it is read, so /dev/zero or a pipe costs a glance, not all memory or a hang.
// Files the program writes beside the save are written the one matching way: only a regular file (made when
// missing) is written; a FIFO, a device or a folder in its place is refused at once, never waited on or filled.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Game files are at most a few hundred kilobytes; this leaves room and stops a wrong one early.
inline constexpr std::uintmax_t kMaxGameFileBytes = 8u << 20;
inline constexpr std::string_view kFileMissing = "does not exist";

// Why `file` cannot be read (kFileMissing when it is not there); nothing once `text` holds it.
std::optional<std::string> ReadFileText(const std::filesystem::path& file, std::uintmax_t maxBytes, std::string& text);

enum class FileWrite {
    Append, // `text` goes after what the file holds; a link is followed
    Whole,  // the file holds `text` alone, synced to the disk; a link is refused, not followed
};

// Why `text` could not be written to `file` (its folders are made); nothing once it was.
std::optional<std::string> WriteFileText(const std::filesystem::path& file, std::string_view text, FileWrite how);

} // namespace engine
