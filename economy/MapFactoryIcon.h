#pragma once
// MapFactoryIcon: one factory's icon on the map page, lit when the player has reached the factory.
// - A lit icon shows its picture in colour with its outline; an unlit one is grey without the outline.
// - A new icon is unlit.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Image;
template <class T> class ComponentFields;
} // namespace engine

class MapFactoryIcon : public engine::Behaviour {
public:
    engine::Ref<engine::Image> grayEffect;
    engine::Ref<engine::GameObject> outlineEffect;
    bool isLight = false;

    bool IsLight() const { return isLight; }
    void SetIsLight(bool value);

    static void Describe(engine::ComponentFields<MapFactoryIcon>& fields);

protected:
    void Awake() override;
};
