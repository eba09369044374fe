/*
 * Renders strings and glyph strips with SDL_ttf and keeps the textures in a list ordered by use,
 * with a map from key to list position. Find and Strip both go through Lookup, which on a miss
 * calls Render or RenderStrip; these draw white surfaces and pass them to Upload, where the
 * texture is created. A failure travels up as an entry with a null texture, which is not stored.
 * The cache entries own the textures handed out, so a pointer lasts only until its entry is
 * evicted.
 */
#include "engine/backend/sdl/TextCache.h"

#include "engine/platform/Log.h"
#include "engine/ui/Utf8.h"

#include <algorithm>

namespace engine {

namespace {

// Window resizes ask for new sizes; beyond this many open sizes the old ones are closed.
constexpr std::size_t maxOpenSizes = 16;

// The separator is no digit, so size 12 with "3" and size 1 with "23" get different keys. A
// separate kind keeps a strip apart from a text of the same characters.
std::string Key(const std::string& text, int pixelSize, char kind = '\x1f') {
    return std::to_string(pixelSize) + kind + text;
}

} // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::optional<std::filesystem::path> fontFile, std::size_t capacity)
    : renderer(renderer), fontFile(std::move(fontFile)), capacity(capacity) {
    // Reads the member, as the parameter of the same name has been moved from.
    if (!this->fontFile) Log::Warn("no font found for text; set fonts.cjk to a font file to see text");
}

TTF_Font* TextCache::Font(int pixelSize) {
    if (!fontFile || fontFailed) return nullptr;
    auto known = fonts.find(pixelSize);
    if (known != fonts.end()) return known->second.get();
    FontHandle font{TTF_OpenFont(fontFile->c_str(), pixelSize)};
    if (!font) {
        Log::Error("font \"{}\" did not open ({}); text is not drawn", fontFile->string(), TTF_GetError());
        // One failure ends the attempts for every size, which also keeps the error from being
        // logged each frame.
        fontFailed = true;
        return nullptr;
    }
    // Closes all sizes at once, so a font pointer fetched earlier is dead after this; callers
    // fetch theirs anew for each use. Textures already rendered are not affected.
    if (fonts.size() >= maxOpenSizes) fonts.clear();
    return fonts.emplace(pixelSize, std::move(font)).first->second.get();
}

int TextCache::LineHeight(int pixelSize) {
    TTF_Font* font = Font(pixelSize);
    return font ? TTF_FontLineSkip(font) : 0;
}

template <class Make> const TextCache::Entry* TextCache::Lookup(const std::string& key, Make make) {
    auto known = index.find(key);
    if (known != index.end()) {
        // Splicing relinks the node without moving the entry, so the iterators in the index stay
        // valid.
        entries.splice(entries.begin(), entries, known->second);
        return &*known->second;
    }
    Entry made = make();
    // A failure is not remembered, so the next lookup tries again.
    if (!made.text.texture) return nullptr;
    made.key = key;
    entries.push_front(std::move(made));
    index[key] = entries.begin();
    if (entries.size() > capacity) {
        // The index goes first, since its key is read from the entry that pop_back destroys.
        index.erase(entries.back().key);
        entries.pop_back();
    }
    return &entries.front();
}

TextTexture TextCache::Find(const std::string& text, int pixelSize) {
    if (text.empty()) return {};
    const Entry* entry = Lookup(Key(text, pixelSize), [&] { return Render(text, pixelSize); });
    return entry ? entry->text : TextTexture{};
}

GlyphStrip TextCache::Strip(const std::u32string& glyphs, int pixelSize) {
    if (glyphs.empty()) return {};
    std::string utf8;
    for (const char32_t glyph : glyphs)
        AppendUtf8(utf8, glyph);
    const Entry* entry = Lookup(Key(utf8, pixelSize, '\x1e'), [&] { return RenderStrip(glyphs, pixelSize); });
    if (!entry) return {};
    return {entry->text.texture, entry->text.width, entry->text.height, entry->cells};
}

TextCache::Entry TextCache::Render(const std::string& text, int pixelSize) {
    TTF_Font* font = Font(pixelSize);
    if (!font) return {};
    return Upload(SurfaceHandle{TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})});
}

TextCache::Entry TextCache::RenderStrip(const std::u32string& glyphs, int pixelSize) {
    TTF_Font* font = Font(pixelSize);
    if (!font) return {};
    std::vector<SurfaceHandle> drawn;
    // Holds one more value than there are glyphs: widths 10, 0 and 20 give 0, 10, 10, 30. A glyph
    // that did not render keeps an empty cell, so those after it keep their numbers.
    std::vector<int> cells{0};
    for (const char32_t glyph : glyphs) {
        std::string one;
        AppendUtf8(one, glyph);
        drawn.emplace_back(TTF_RenderUTF8_Blended(font, one.c_str(), SDL_Color{255, 255, 255, 255}));
        cells.push_back(cells.back() + (drawn.back() ? drawn.back()->w : 0));
    }
    // At least one pixel each way, even when no glyph could be rendered.
    SurfaceHandle strip{SDL_CreateRGBSurfaceWithFormat(
        0, std::max(1, cells.back()), std::max(1, TTF_FontLineSkip(font)), 32, SDL_PIXELFORMAT_ARGB8888)};
    if (!strip) return {};
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (!drawn[i]) continue;
        // A copy, alpha and all: the strip starts clear.
        SDL_SetSurfaceBlendMode(drawn[i].get(), SDL_BLENDMODE_NONE);
        SDL_Rect at{cells[i], 0, drawn[i]->w, drawn[i]->h};
        SDL_BlitSurface(drawn[i].get(), nullptr, strip.get(), &at);
    }
    return Upload(std::move(strip), std::move(cells));
}

TextCache::Entry TextCache::Upload(SurfaceHandle surface, std::vector<int> cells) {
    if (!surface) return {};
    Entry entry;
    entry.owner.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (!entry.owner) return {};
    SDL_SetTextureBlendMode(entry.owner.get(), SDL_BLENDMODE_BLEND);
    ++renders;
    entry.text = {entry.owner.get(), surface->w, surface->h};
    entry.cells = std::move(cells);
    return entry;
}

} // namespace engine
