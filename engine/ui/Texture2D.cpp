/*
 * Stores an image in memory as four bytes per pixel, row after row, and converts colours to and
 * from floats at the edges. Pixel writes leave the version alone; Apply raises it, so a whole
 * batch of edits can count as one change.
 */
#include "engine/ui/Texture2D.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

namespace {

// Clamping first keeps the cast in range; 0.5 becomes 127.5 and rounds to 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// The atomic counter gives textures created on different threads different ids, starting from 1.
std::uint64_t NextId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

} // namespace

// The buffer is sized from the clamped members, not the parameters that shadow them, so width and
// height must be declared before rgba.
Texture2D::Texture2D(int width, int height, Color fill)
    : width(std::max(0, width)), height(std::max(0, height)), id(NextId()),
      rgba(static_cast<std::size_t>(this->width) * static_cast<std::size_t>(this->height) * 4) {
    Fill(fill);
}

int Texture2D::Width() const {
    return width;
}

int Texture2D::Height() const {
    return height;
}

std::uint64_t Texture2D::Id() const {
    return id;
}

std::uint64_t Texture2D::Version() const {
    return version;
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (!Inside(x, y)) return;
    // Widened before multiplying to avoid int overflow; in a texture 4 wide, pixel (1, 2) starts
    // at byte (2 * 4 + 1) * 4 = 36.
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
    rgba[at] = ToByte(color.r);
    rgba[at + 1] = ToByte(color.g);
    rgba[at + 2] = ToByte(color.b);
    rgba[at + 3] = ToByte(color.a);
}

Color Texture2D::GetPixel(int x, int y) const {
    if (!Inside(x, y)) return {0, 0, 0, 0};
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
    return {rgba[at] / 255.0f, rgba[at + 1] / 255.0f, rgba[at + 2] / 255.0f, rgba[at + 3] / 255.0f};
}

void Texture2D::Fill(Color color) {
    const std::uint8_t pixel[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    for (std::size_t at = 0; at < rgba.size(); at += 4)
        std::copy(pixel, pixel + 4, rgba.begin() + static_cast<std::ptrdiff_t>(at));
}

void Texture2D::Apply() {
    ++version;
}

const std::vector<std::uint8_t>& Texture2D::Rgba() const {
    return rgba;
}

std::span<std::uint8_t> Texture2D::MutableRgba() {
    return rgba;
}

bool Texture2D::CopyPixels(const Texture2D& from) {
    // A size mismatch changes nothing. On success only the bytes are copied; id and version stay
    // this texture's own.
    if (from.width != width || from.height != height) return false;
    rgba = from.rgba;
    return true;
}

bool Texture2D::Inside(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height;
}

} // namespace engine
