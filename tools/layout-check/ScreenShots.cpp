/*
 * Gathers once what a picture needs, then draws one per call. The constructor tries the drawing
 * libraries first and the font second, and stops at the first one missing with its reason in
 * failure. Shoot passes the world on with whichever sprite atlas is current at that moment.
 */
#include "tools/layout-check/ScreenShots.h"

#include "engine/backend/sdl/FontLocator.h"
#include "engine/render2d/SpriteAtlas.h"
#include "tools/common/ScreenPicture.h"

#include <algorithm>

namespace layoutcheck {

namespace {

std::string FileName(std::string screen) {
    // "floor 2, boosts running" becomes "floor-2,-boosts-running.png".
    std::replace(screen.begin(), screen.end(), ' ', '-');
    return screen + ".png";
}

} // namespace

ScreenShots::ScreenShots(std::filesystem::path folder, std::filesystem::path resourcesRoot)
    : folder(std::move(folder)), resourcesRoot(std::move(resourcesRoot)), libraries(0), font(engine::FindTextFont({})) {
    if (!libraries.Ready()) {
        failure = libraries.Failure();
        return;
    }
    if (!font) {
        failure = "no font to draw the texts with";
        return;
    }
    if (auto measured = engine::TtfFontMetrics::Open(*font))
        metrics = std::make_unique<engine::ScopedFontMetrics>(std::move(measured));
    // The parameter of the same name has been moved from by now, so the member must be named
    // through this.
    std::filesystem::create_directories(this->folder);
}

ScreenShots::~ScreenShots() = default;

bool ScreenShots::Shoot(engine::World& world, const std::string& screen) {
    return Ready() && tooldocs::WriteScreenPicture(world, engine::SpriteAtlas::Current(), resourcesRoot, font,
                                                   folder / FileName(screen), failure);
}

} // namespace layoutcheck
