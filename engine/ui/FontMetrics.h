#pragma once
// FontMetrics: how wide characters are and how tall lines are, for text sizes and layout.
// - Current() is the installed metrics (the window installs its font's), else the fixed metrics.
// - FixedFontMetrics, for headless runs and tests: ASCII advances half the font size, every other
//   character the full size; a line is 1.2 × the font size.
namespace engine {

class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float Advance(char32_t character, float fontSize) const = 0;
    virtual float LineHeight(float fontSize) const = 0;

    static const FontMetrics& Current();
    // Null puts the fixed metrics back. The metrics must outlive their installation.
    static void Install(const FontMetrics* metrics);
    // Changes with every installation, so measurements kept from other metrics can tell.
    static unsigned Generation();
};

class FixedFontMetrics final : public FontMetrics {
public:
    float Advance(char32_t character, float fontSize) const override;
    float LineHeight(float fontSize) const override;
};

} // namespace engine
