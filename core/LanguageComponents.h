#pragma once
// The localisation's components by the names templates use: SpriteManager, ImageLanguageUtils,
// SpriteLanguageUtils and LanguageUtils. The start-up registers them once, before the first template is read.
namespace engine {
class ComponentRegistry;
}

void RegisterLanguageComponents(engine::ComponentRegistry& registry);
