/*
 * Measures advances and line height at a size of 64 and scales them in proportion to the font size
 * asked for. Open hands out an object only around a font that did open, and Advance fills its map
 * as characters are first requested. ScopedFontMetrics then makes such metrics the installed ones
 * for its own lifetime.
 */
#include "engine/backend/sdl/TtfFontMetrics.h"

#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr int referenceSize = 64;

} // namespace

std::unique_ptr<TtfFontMetrics> TtfFontMetrics::Open(const std::filesystem::path& fontFile) {
    FontHandle font{TTF_OpenFont(fontFile.c_str(), referenceSize)};
    if (!font) {
        Log::Warn("font \"{}\" gives no metrics ({}); text is laid out by fixed ones", fontFile.string(),
                  TTF_GetError());
        return nullptr;
    }
    return std::unique_ptr<TtfFontMetrics>(new TtfFontMetrics(std::move(font)));
}

// Member order matters: font is initialised before lineHeight reads it, and the parameter is empty
// by then.
TtfFontMetrics::TtfFontMetrics(FontHandle font)
    : font(std::move(font)), lineHeight(static_cast<float>(TTF_FontLineSkip(this->font.get()))) {}

float TtfFontMetrics::Advance(char32_t character, float fontSize) const {
    auto known = advances.find(character);
    if (known == advances.end()) {
        int advance = 0;
        const bool measured =
            TTF_GlyphIsProvided32(font.get(), character) &&
            TTF_GlyphMetrics32(font.get(), character, nullptr, nullptr, nullptr, nullptr, &advance) == 0;
        known = advances.emplace(character, measured ? static_cast<float>(advance) : referenceSize / 2.0f).first;
    }
    // A stored advance of 32 becomes 10 at font size 20.
    return known->second * fontSize / referenceSize;
}

float TtfFontMetrics::LineHeight(float fontSize) const {
    return lineHeight * fontSize / referenceSize;
}

ScopedFontMetrics::ScopedFontMetrics(std::unique_ptr<FontMetrics> metrics) : metrics(std::move(metrics)) {
    if (this->metrics) FontMetrics::Install(this->metrics.get());
}

ScopedFontMetrics::~ScopedFontMetrics() {
    // Runs before the member is destroyed, so the installed pointer is withdrawn while its object
    // still exists.
    if (metrics) FontMetrics::Install(nullptr);
}

} // namespace engine
