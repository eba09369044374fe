#include "engine/res/ComponentRegistry.h"

#include "engine/render2d/Camera.h"
#include "engine/render2d/ParticleSystem.h"
#include "engine/render2d/Rigidbody2D.h"
#include "engine/render2d/SortingGroup.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dissolve.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageEffect.h"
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

const FieldEntry* ComponentType::Field(std::string_view fieldName) const {
    for (const auto& field : fields) {
        if (field.name == fieldName) return &field;
    }
    return nullptr;
}

ComponentRegistry& ComponentRegistry::Global() {
    static ComponentRegistry registry = [] {
        ComponentRegistry engineTypes;
        engineTypes.RegisterEngineTypes();
        return engineTypes;
    }();
    return registry;
}

void ComponentRegistry::RegisterEngineTypes() {
    Register<RectTransform>("RectTransform");
    Register<Canvas>("Canvas");
    Register<CanvasScaler>("CanvasScaler");
    Register<CanvasGroup>("CanvasGroup");
    Register<Image>("Image");
    Register<RawImage>("RawImage");
    Register<Text>("Text");
    Register<Button>("Button");
    Register<ScrollRect>("ScrollRect");
    Register<Scrollbar>("Scrollbar");
    Register<RectMask2D>("RectMask2D");
    Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    Register<GridLayoutGroup>("GridLayoutGroup");
    Register<LayoutElement>("LayoutElement");
    Register<ContentSizeFitter>("ContentSizeFitter");
    Register<Shadow>("Shadow");
    Register<ImageEffect>("ImageEffect");
    Register<Dissolve>("Dissolve");
    Register<SpriteFrameAnimation>("SpriteFrameAnimation");
    Register<SpriteRenderer>("SpriteRenderer");
    Register<SortingGroup>("SortingGroup");
    Register<Camera>("Camera");
    Register<ParticleSystem>("ParticleSystem");
    Register<Rigidbody2D>("Rigidbody2D");
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    const auto found = types.find(name);
    return found == types.end() ? nullptr : &found->second;
}

} // namespace engine
