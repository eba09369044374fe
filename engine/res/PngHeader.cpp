#include "engine/res/PngHeader.h"

namespace engine {

namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kHeaderChunk = "IHDR";

std::uint32_t BigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(0, 4))
        value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

} // namespace

std::optional<PngSize> ReadPngSize(std::string_view start) {
    // Signature, then the first chunk: its length, its type, then width and height.
    if (start.size() < PngHeaderBytes || start.substr(0, 8) != kSignature || start.substr(12, 4) != kHeaderChunk)
        return std::nullopt;
    return PngSize{BigEndian(start.substr(16)), BigEndian(start.substr(20))};
}

} // namespace engine
