#pragma once
// MessageCard: what the window shows when the game cannot go on: the line on a card, broken between words to
// fit, and how to close it.
#include "engine/backend/sdl/Primitives.h"

#include <string>

namespace engine {

void AddMessageCard(PrimitiveList& primitives, const std::string& line);

} // namespace engine
