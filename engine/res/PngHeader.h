#pragma once
// PngHeader: the pixel size a PNG file says it has, read from its first 24 bytes (the signature and the IHDR
// chunk) without decoding anything; nothing for bytes that do not start a PNG file.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct PngSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

constexpr std::size_t PngHeaderBytes = 24;

std::optional<PngSize> ReadPngSize(std::string_view start);

} // namespace engine
