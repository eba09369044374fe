/*
 * Reads sprite descriptions from JSON into a map by name and offers the newest living atlas as the
 * current one. Load fetches each file's text and passes it to AddFile, which reads all entries
 * through ReadSprite before Add puts them into the map. A bad entry or optional value is logged
 * and skipped or defaulted, while a file without a sprites object, or one that throws while being
 * read, adds nothing.
 */
#include "engine/render2d/SpriteAtlas.h"

#include "engine/math/HexColor.h"
#include "engine/platform/Log.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

SpriteAtlas* current = nullptr;

constexpr float kPixelsPerUnit = 100;

// Sides 0 and 2 share the width, 1 and 3 the height: on a 10 by 10 sprite, 5 and 5 just fit, while
// 6 and 5 are refused.
std::optional<SpriteBorder> ReadBorder(const nlohmann::json& value, Vector2 size) {
    if (!value.is_array() || value.size() != 4) return std::nullopt;
    float sides[4];
    for (std::size_t i = 0; i < 4; ++i) {
        if (!value[i].is_number() || value[i].get<float>() < 0) return std::nullopt;
        sides[i] = value[i].get<float>();
    }
    if (sides[0] + sides[2] > size.x || sides[1] + sides[3] > size.y) return std::nullopt;
    return SpriteBorder{sides[0], sides[1], sides[2], sides[3]};
}

std::optional<Sprite> ReadSprite(const std::string& name, const nlohmann::json& entry, float pixelsPerUnit,
                                 std::string_view source) {
    const auto size = entry.find("size");
    // The checks run left to right, so the two numbers are not indexed until size is known to be
    // an array of two. On an entry that is not an object, find gives end.
    if (!entry.is_object() || size == entry.end() || !size->is_array() || size->size() != 2 ||
        !(*size)[0].is_number() || !(*size)[1].is_number()) {
        Log::Warn("atlas {}: sprite '{}' has no size [w, h]; skipped", source, name);
        return std::nullopt;
    }
    Sprite sprite;
    sprite.name = name;
    sprite.size = {(*size)[0].get<float>(), (*size)[1].get<float>()};
    sprite.pixelsPerUnit = pixelsPerUnit;
    if (const auto color = entry.find("color"); color != entry.end()) {
        // The type is tested first because get would throw on a non-string, and AddFile would then
        // drop the whole file for one bad colour.
        const auto parsed = color->is_string() ? ParseHexColor(color->get<std::string>()) : std::nullopt;
        if (parsed)
            sprite.color = *parsed;
        else
            Log::Warn("atlas {}: sprite '{}' has a bad colour; grey used", source, name);
    }
    if (const auto picture = entry.find("picture"); picture != entry.end()) {
        if (picture->is_string())
            sprite.picture = picture->get<std::string>();
        else
            Log::Warn("atlas {}: sprite '{}' names no picture file; a placeholder is drawn", source, name);
    }
    if (const auto border = entry.find("border"); border != entry.end()) {
        if (const auto read = ReadBorder(*border, sprite.size))
            sprite.border = *read;
        else
            Log::Warn("atlas {}: sprite '{}' has a bad border (four pixel counts inside its size); none used", source,
                      name);
    }
    return sprite;
}

float PixelsPerUnit(const nlohmann::json& file, std::string_view source) {
    const auto found = file.find("pixelsPerUnit");
    if (found == file.end()) return kPixelsPerUnit;
    if (found->is_number() && found->get<float>() > 0) return found->get<float>();
    Log::Warn("atlas {}: pixelsPerUnit {} is not a positive number; {} used", source, found->dump(), kPixelsPerUnit);
    return kPixelsPerUnit;
}

} // namespace

// Each new atlas shadows the one before and gives its place back when destroyed, so atlases must
// go in the reverse order of their making.
SpriteAtlas::SpriteAtlas() : previous(current) {
    current = this;
}

SpriteAtlas::SpriteAtlas(Unlisted) : previous(nullptr) {}

SpriteAtlas::~SpriteAtlas() {
    if (current == this) current = previous;
}

SpriteAtlas& SpriteAtlas::Current() {
    // Built as Unlisted so that this fallback does not make itself current.
    static SpriteAtlas empty{Unlisted{}};
    return current ? *current : empty;
}

bool SpriteAtlas::AddFile(std::string_view text, std::string_view source) {
    // With exceptions off, broken text gives a discarded value, which is not an object and so
    // takes the error path below.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    const auto list = json.is_object() ? json.find("sprites") : json.end();
    if (list == json.end() || !list->is_object()) {
        Log::Error("atlas {}: not an atlas file (no \"sprites\" object); no sprites read", source);
        return false;
    }
    // Read whole before any is added: a file that fails half-way adds nothing, as a missing one.
    std::vector<Sprite> read;
    try {
        const float pixelsPerUnit = PixelsPerUnit(json, source);
        for (const auto& [name, entry] : list->items()) {
            if (auto sprite = ReadSprite(name, entry, pixelsPerUnit, source)) read.push_back(std::move(*sprite));
        }
    } catch (const nlohmann::json::exception& error) {
        Log::Error("atlas {}: damaged ({}); no sprites read", source, error.what());
        return false;
    }
    for (Sprite& sprite : read)
        Add(std::move(sprite));
    return true;
}

void SpriteAtlas::Load(const Loader& load, const std::vector<std::string>& paths) {
    for (const auto& path : paths) {
        if (const auto text = load(path))
            AddFile(*text, path);
        else
            Log::Error("atlas {}: file missing; its sprites will show as missing", path);
    }
}

void SpriteAtlas::Add(Sprite sprite) {
    // The key is copied out before the sprite is moved from. A name already present is replaced,
    // so the later file wins.
    std::string name = sprite.name;
    sprites.insert_or_assign(std::move(name), std::move(sprite));
}

const Sprite* SpriteAtlas::Find(std::string_view name) const {
    if (const auto found = sprites.find(name); found != sprites.end()) return &found->second;
    // The insert succeeds only the first time, so a missing sprite looked up every frame is logged
    // once.
    if (reportedMissing.insert(std::string(name)).second) Log::Warn("sprite '{}' is not in the atlas", name);
    return nullptr;
}

bool SpriteAtlas::Contains(std::string_view name) const {
    return sprites.find(name) != sprites.end();
}

std::size_t SpriteAtlas::Count() const {
    return sprites.size();
}

} // namespace engine
