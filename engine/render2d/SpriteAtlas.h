#pragma once
// SpriteAtlas: the game's sprites by name, read from atlas files (resources/atlas/*.json).
// - An atlas file: { "pixelsPerUnit": 100, "sprites": { "<name>": { "size": [w, h], "color": "#rrggbb[aa]",
//   "picture": "atlas/pictures/<file>.png", "border": [left, bottom, right, top] } } }; size is required,
//   colour defaults to grey, the picture is optional (the window then paints a placeholder box in the
//   sprite's colour with its name). The border (pixels, default none) is what a sliced image keeps
//   unstretched; a bad one is logged and left out.
// - Find returns null for a missing sprite and logs each missing name once.
// - A broken entry or setting is logged and skipped (a bad pixelsPerUnit is 100); a file that is not an atlas, or
//   fails to read at all, is logged and adds no sprite, as a missing one. Sprites of earlier files stay.
// - The most recently created atlas is the current one (images and sprite renderers resolve names there);
//   destroying it brings back the one before. With none alive, Current() is an empty atlas.
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Pixels from each edge of the picture.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool Any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

struct Sprite {
    std::string name;
    Vector2 size;                     // pixels
    Color color{0.6f, 0.6f, 0.6f, 1}; // the placeholder's colour
    std::string picture;              // resource path of the picture file; empty: a placeholder
    float pixelsPerUnit = 100;
    SpriteBorder border{};

    Vector2 WorldSize() const { return size * (1.0f / pixelsPerUnit); }
};

class SpriteAtlas {
public:
    using Loader = std::function<std::optional<std::string>(const std::string& path)>;

    SpriteAtlas();
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    static SpriteAtlas& Current();

    // Reads one atlas file's text; `source` names it in log lines. False when nothing could be read.
    bool AddFile(std::string_view text, std::string_view source);
    // Reads the atlas at each resource path (e.g. "atlas/default") through `load`.
    void Load(const Loader& load, const std::vector<std::string>& paths);
    void Add(Sprite sprite);

    const Sprite* Find(std::string_view name) const;
    bool Contains(std::string_view name) const;
    std::size_t Count() const;

private:
    struct Unlisted {};
    explicit SpriteAtlas(Unlisted);

    std::map<std::string, Sprite, std::less<>> sprites;
    mutable std::set<std::string, std::less<>> reportedMissing;
    SpriteAtlas* previous;
};

} // namespace engine
