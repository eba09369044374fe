#pragma once
// ScreenPicture: what a world shows now, drawn the way the window draws it (the draw list, then the SDL painter with
// the atlas's pictures and the given font) on a 720 × 1280 picture saved as a PNG.
// - The SDL libraries (video aside) must be up while it draws.
// - False, with the reason in `failure`, when the picture cannot be made or written.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {
class SpriteAtlas;
class World;
} // namespace engine

namespace tooldocs {

bool WriteScreenPicture(engine::World& world, const engine::SpriteAtlas& atlas,
                        const std::filesystem::path& resourcesRoot, const std::optional<std::filesystem::path>& font,
                        const std::filesystem::path& file, std::string& failure);

} // namespace tooldocs
