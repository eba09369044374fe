#include "engine/platform/FileText.h"

#include <fmt/format.h>

#include <fstream>
#include <system_error>

namespace engine {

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

} // namespace engine
