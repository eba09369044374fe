/*
 * Draws a world into an off-screen surface and saves it as a PNG. The world becomes a draw list,
 * the draw list becomes primitives, and the painter puts those on a software renderer whose target
 * is the surface.
 */
#include "tools/common/ScreenPicture.h"

#include "engine/backend/sdl/DrawListPainter.h"
#include "engine/backend/sdl/Letterbox.h"
#include "engine/backend/sdl/SdlPainter.h"
#include "engine/ui/DrawList.h"

#include <SDL2/SDL_image.h>

namespace tooldocs {

bool WriteScreenPicture(engine::World& world, const engine::SpriteAtlas& atlas,
                        const std::filesystem::path& resourcesRoot, const std::optional<std::filesystem::path>& font,
                        const std::filesystem::path& file, std::string& failure) {
    const int width = static_cast<int>(engine::designWidth), height = static_cast<int>(engine::designHeight);
    engine::SurfaceHandle surface{SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)};
    // Declared after the surface it draws on, so it is destroyed first. A failed surface leaves it
    // null too, and the one check below covers both.
    engine::RendererHandle renderer{surface ? SDL_CreateSoftwareRenderer(surface.get()) : nullptr};
    if (!renderer) {
        failure = SDL_GetError();
        return false;
    }
    engine::PrimitiveList primitives;
    engine::AddDrawItems(engine::DrawList::Build(world).Items(), atlas, resourcesRoot, primitives);
    engine::SdlPainter painter(renderer.get(), font);
    painter.Paint(primitives, engine::Letterbox(width, height));
    // Carries out drawing the renderer may still have queued, so the surface is complete before it
    // is saved.
    SDL_RenderPresent(renderer.get());
    // A bare file name has an empty parent, and then there is no folder to make.
    if (!file.parent_path().empty()) std::filesystem::create_directories(file.parent_path());
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        failure = "cannot write " + file.string();
        return false;
    }
    return true;
}

} // namespace tooldocs
