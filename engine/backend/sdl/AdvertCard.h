#pragma once
// AdvertCard: what the window shows while the desktop host plays an advert: the game dimmed, and a card with the
// caption the game gives (what plays, and the time left).
#include "engine/backend/Launch.h"
#include "engine/backend/sdl/Primitives.h"

namespace engine {

void AddAdvertCard(PrimitiveList& primitives, const AdvertCaption& caption);

} // namespace engine
