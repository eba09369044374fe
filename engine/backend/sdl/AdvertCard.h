#pragma once
// AdvertCard: what the window shows while the desktop host plays an advert: the game dimmed, and a card
// counting down the whole seconds left.
#include "engine/backend/sdl/Primitives.h"

namespace engine {

void AddAdvertCard(PrimitiveList& primitives, double secondsLeft);

} // namespace engine
