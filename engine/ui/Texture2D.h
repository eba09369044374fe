#pragma once
// Texture2D: a picture kept in memory, written and read pixel by pixel (x right, y up from the bottom row).
// - Pixels are 8-bit RGBA; writes outside the picture are ignored, reads outside it are transparent.
// - Each texture has its own id; Version() grows with every Apply(), so the window knows when to upload it
//   again.
#include "engine/math/Color.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Texture2D {
public:
    Texture2D(int width, int height, Color fill = {0, 0, 0, 0});

    int Width() const;
    int Height() const;
    std::uint64_t Id() const;
    std::uint64_t Version() const;

    void SetPixel(int x, int y, Color color);
    Color GetPixel(int x, int y) const;
    void Fill(Color color);
    // Marks the pixels as changed for the window.
    void Apply();
    // Rows from the bottom, four bytes a pixel.
    const std::vector<std::uint8_t>& Rgba() const;
    // The same bytes, to write in place (then Apply()).
    std::span<std::uint8_t> MutableRgba();
    // Takes the pixels of a picture of the same size; false, and nothing changed, for another size.
    bool CopyPixels(const Texture2D& from);

private:
    bool Inside(int x, int y) const;

    int width;
    int height;
    std::uint64_t id;
    std::uint64_t version = 0;
    std::vector<std::uint8_t> rgba;
};

} // namespace engine
