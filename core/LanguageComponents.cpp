/*
 * Hands the registry each localisation component type with its name; templates depend on these
 * exact strings, so renaming a class must leave its string alone.
 */
#include "core/LanguageComponents.h"

#include "core/ImageLanguageUtils.h"
#include "core/LanguageUtils.h"
#include "core/SpriteLanguageUtils.h"
#include "core/SpriteManager.h"
#include "engine/res/ComponentRegistry.h"

void RegisterLanguageComponents(engine::ComponentRegistry& registry) {
    registry.Register<SpriteManager>("SpriteManager");
    registry.Register<ImageLanguageUtils>("ImageLanguageUtils");
    registry.Register<SpriteLanguageUtils>("SpriteLanguageUtils");
    registry.Register<LanguageUtils>("LanguageUtils");
}
