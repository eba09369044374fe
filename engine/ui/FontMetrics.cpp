/*
 * Keeps one program-wide pointer to the font metrics in use, without owning it, and falls back to
 * a static fixed set while it is null.
 */
#include "engine/ui/FontMetrics.h"

namespace engine {

namespace {

const FontMetrics* installed = nullptr;
unsigned generation = 0;

} // namespace

const FontMetrics& FontMetrics::Current() {
    static const FixedFontMetrics fixed;
    return installed ? *installed : fixed;
}

void FontMetrics::Install(const FontMetrics* metrics) {
    installed = metrics;
    // Counts a reinstall of the same metrics too.
    ++generation;
}

unsigned FontMetrics::Generation() {
    return generation;
}

float FixedFontMetrics::Advance(char32_t character, float fontSize) const {
    return character < 0x80 ? fontSize * 0.5f : fontSize;
}

float FixedFontMetrics::LineHeight(float fontSize) const {
    return fontSize * 1.2f;
}

} // namespace engine
