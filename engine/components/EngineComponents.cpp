/*
 * Fills a component registry with the engine's own types, pairing each C++ class with a text name.
 * It is one flat run of independent calls and keeps no state of its own, so the registry passed in
 * holds the whole result.
 */
#include "engine/components/EngineComponents.h"

#include "engine/components/ArmatureComponent.h"
#include "engine/render2d/Camera.h"
#include "engine/render2d/ParticleSystem.h"
#include "engine/render2d/Rigidbody2D.h"
#include "engine/render2d/SortingGroup.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/res/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dissolve.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageEffect.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/SpriteFrameAnimation.h"
#include "engine/ui/Text.h"

namespace engine {

// The text is separate from the class: renaming a class leaves its string as it was, and after a
// change to a string, templates that still use the old one no longer name this type. The names
// here are all different, so no entry depends on coming before another. Within a group the entries
// run alphabetically with capitals first, which puts ScrollRect before Scrollbar. A type with no
// line here stays unknown to the registry unless other code registers it.
void RegisterEngineComponents(ComponentRegistry& registry) {
    // interface
    registry.Register<Button>("Button");
    registry.Register<Canvas>("Canvas");
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<CanvasScaler>("CanvasScaler");
    registry.Register<ContentSizeFitter>("ContentSizeFitter");
    registry.Register<Dissolve>("Dissolve");
    registry.Register<GridLayoutGroup>("GridLayoutGroup");
    registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.Register<Image>("Image");
    registry.Register<ImageEffect>("ImageEffect");
    registry.Register<InputField>("InputField");
    registry.Register<LayoutElement>("LayoutElement");
    registry.Register<RawImage>("RawImage");
    registry.Register<RectMask2D>("RectMask2D");
    registry.Register<RectTransform>("RectTransform");
    registry.Register<ScrollRect>("ScrollRect");
    registry.Register<Scrollbar>("Scrollbar");
    registry.Register<Shadow>("Shadow");
    registry.Register<SpriteFrameAnimation>("SpriteFrameAnimation");
    registry.Register<Text>("Text");
    registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup");

    // 2D
    registry.Register<Camera>("Camera");
    registry.Register<ParticleSystem>("ParticleSystem");
    registry.Register<Rigidbody2D>("Rigidbody2D");
    registry.Register<SortingGroup>("SortingGroup");
    registry.Register<SpriteRenderer>("SpriteRenderer");

    // figures
    registry.Register<ArmatureComponent>("ArmatureComponent");
}

} // namespace engine
