#pragma once
// The engine's own component types (interface and 2D) by the names templates use.
// - A registry knows none of them until this is called; the program's start-up calls it before the game's own
//   types, so that a game type may take an engine type's name on purpose.
namespace engine {

class ComponentRegistry;

void RegisterEngineComponents(ComponentRegistry& registry);

} // namespace engine
