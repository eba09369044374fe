#pragma once
// The game's component classes by the names templates use, one line each in GameComponents.cpp, grouped by
// subsystem and sorted within a group. The setup registers them after the engine's own, before the first
// template is read.
namespace engine {
class ComponentRegistry;
}

void RegisterGameComponents(engine::ComponentRegistry& registry);
