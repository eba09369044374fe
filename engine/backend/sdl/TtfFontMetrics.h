#pragma once
// TtfFontMetrics: the window font's character advances and line height, for the interface's text layout.
// - Measured once per character at a reference size and scaled linearly to any font size.
// - A character the font lacks advances by half the font size, as the fixed metrics' ASCII does.
// - Open gives nothing when the font file does not open (logged).
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/ui/FontMetrics.h"

#include <filesystem>
#include <memory>
#include <unordered_map>

namespace engine {

class TtfFontMetrics final : public FontMetrics {
public:
    static std::unique_ptr<TtfFontMetrics> Open(const std::filesystem::path& fontFile);

    float Advance(char32_t character, float fontSize) const override;
    float LineHeight(float fontSize) const override;

private:
    explicit TtfFontMetrics(FontHandle font);

    FontHandle font;
    float lineHeight;
    mutable std::unordered_map<char32_t, float> advances; // at the reference size
};

// Installs the metrics for the life of the object, and puts the fixed ones back after.
class ScopedFontMetrics {
public:
    explicit ScopedFontMetrics(std::unique_ptr<FontMetrics> metrics);
    ~ScopedFontMetrics();
    ScopedFontMetrics(const ScopedFontMetrics&) = delete;
    ScopedFontMetrics& operator=(const ScopedFontMetrics&) = delete;

private:
    std::unique_ptr<FontMetrics> metrics;
};

} // namespace engine
