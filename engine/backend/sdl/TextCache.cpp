#include "engine/backend/sdl/TextCache.h"

#include "engine/platform/Log.h"

namespace engine {

namespace {

// Window resizes ask for new sizes; beyond this many open sizes the old ones are closed.
constexpr std::size_t maxOpenSizes = 16;

std::string Key(const std::string& text, int pixelSize) {
    return std::to_string(pixelSize) + '\x1f' + text;
}

} // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::optional<std::filesystem::path> fontFile, std::size_t capacity)
    : renderer(renderer), fontFile(std::move(fontFile)), capacity(capacity) {
    if (!this->fontFile) Log::Warn("no font found for text; set fonts.cjk to a font file to see text");
}

TTF_Font* TextCache::Font(int pixelSize) {
    if (!fontFile || fontFailed) return nullptr;
    auto known = fonts.find(pixelSize);
    if (known != fonts.end()) return known->second.get();
    FontHandle font{TTF_OpenFont(fontFile->c_str(), pixelSize)};
    if (!font) {
        Log::Error("font \"{}\" did not open ({}); text is not drawn", fontFile->string(), TTF_GetError());
        fontFailed = true;
        return nullptr;
    }
    if (fonts.size() >= maxOpenSizes) fonts.clear();
    return fonts.emplace(pixelSize, std::move(font)).first->second.get();
}

int TextCache::LineHeight(int pixelSize) {
    TTF_Font* font = Font(pixelSize);
    return font ? TTF_FontLineSkip(font) : 0;
}

TextTexture TextCache::Find(const std::string& text, int pixelSize) {
    if (text.empty()) return {};
    const std::string key = Key(text, pixelSize);
    auto known = index.find(key);
    if (known != index.end()) {
        entries.splice(entries.begin(), entries, known->second);
        return known->second->text;
    }
    TextureHandle owner;
    const TextTexture rendered = Render(text, pixelSize, owner);
    if (!rendered.texture) return rendered;
    entries.push_front(Entry{key, rendered, std::move(owner)});
    index[key] = entries.begin();
    if (entries.size() > capacity) {
        index.erase(entries.back().key);
        entries.pop_back();
    }
    return rendered;
}

TextTexture TextCache::Render(const std::string& text, int pixelSize, TextureHandle& owner) {
    TTF_Font* font = Font(pixelSize);
    if (!font) return {};
    SurfaceHandle surface{TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})};
    if (!surface) return {};
    owner.reset(SDL_CreateTextureFromSurface(renderer, surface.get()));
    if (!owner) return {};
    SDL_SetTextureBlendMode(owner.get(), SDL_BLENDMODE_BLEND);
    ++renders;
    return {owner.get(), surface->w, surface->h};
}

} // namespace engine
