#include "engine/platform/FileText.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {

namespace {

std::string SystemError() {
    return std::strerror(errno);
}

// Every byte of `text`, or why not.
std::optional<std::string> WriteAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return fmt::format("cannot be written ({})", SystemError());
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> ReadFileText(const std::filesystem::path& file, std::uintmax_t maxBytes, std::string& text) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status)) return std::string(kFileMissing);
    if (!std::filesystem::is_regular_file(status)) return "is not a regular file";
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) return "cannot be read";
    if (size > maxBytes) return fmt::format("is larger than {} bytes", maxBytes);
    // One byte past the size tells a file that grew past the bound without reading the rest of it.
    std::ifstream in(file, std::ios::binary);
    text.resize(static_cast<std::size_t>(size) + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad() || !in.is_open()) return "cannot be read";
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > maxBytes) return fmt::format("is larger than {} bytes", maxBytes);
    return std::nullopt;
}

std::optional<std::string> WriteFileText(const std::filesystem::path& file, std::string_view text, FileWrite how) {
    std::error_code error;
    const auto status =
        how == FileWrite::Append ? std::filesystem::status(file, error) : std::filesystem::symlink_status(file, error);
    // Refused before it is opened: opening some devices does something of its own.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) return "is not a regular file";
    std::filesystem::create_directories(file.parent_path(), error);
    // Checked again once open, for a file swapped in meanwhile: O_NONBLOCK keeps a FIFO nobody reads from holding
    // the open for ever, and a regular file never blocks.
    const int flags = O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC |
                      (how == FileWrite::Append ? O_APPEND : O_TRUNC | O_NOFOLLOW);
    const int fd = ::open(file.c_str(), flags, 0644);
    if (fd < 0) return fmt::format("cannot be opened ({})", SystemError());
    std::optional<std::string> problem;
    struct stat kind {};
    if (::fstat(fd, &kind) != 0 || !S_ISREG(kind.st_mode)) problem = "is not a regular file";
    if (!problem) problem = WriteAll(fd, text);
    if (!problem && how == FileWrite::Whole && ::fsync(fd) != 0)
        problem = fmt::format("cannot be synced ({})", SystemError());
    if (::close(fd) != 0 && !problem) problem = fmt::format("cannot be written ({})", SystemError());
    return problem;
}

} // namespace engine
