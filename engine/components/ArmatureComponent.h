#pragma once
// ArmatureComponent: an Armature on a scene object, animated by the world's ArmatureSystem and drawn as its
// parts.
// - Made on the current world, with its skeleton data; it advances while active and enabled.
// - A copy builds the same body (data set and armature), keeps the drawing settings and plays nothing until told.
// - Templates set "skeleton" (the data set; its first armature is built, or the one "armature" names), "animation"
// (played with its own count when the component starts), "sortingLayer",
//   "sortingOrder" and "color".
// - Drawn like a sprite renderer at its layer and order (parts in slot order, at skeleton pixels / 100 in the
//   object's space), tinted by the colour; under a canvas in the canvas's units.
#include "engine/math/Color.h"
#include "engine/render2d/SpritePartsRenderer.h"
#include "engine/skeleton/Armature.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

template <class T> class ComponentFields;
class ArmatureSystem;

class ArmatureComponent : public SpritePartsRenderer, private ArmaturePlayWatcher {
public:
    // Skeleton pixels per unit of the object's space.
    static constexpr double kPixelsPerUnit = 100.0;

    ArmatureComponent();
    ArmatureComponent(const ArmatureComponent& other);

    Armature& GetArmature() { return armature; }
    const Armature& GetArmature() const { return armature; }

    // The pose's parts, as ArmatureParts gives them.
    std::vector<SpritePart> Parts(const SpriteAtlas& atlas) const override;
    const std::string& SortingLayerName() const override { return sortingLayerName; }
    void SetSortingLayerName(std::string name) { sortingLayerName = std::move(name); }
    int SortingOrder() const override { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }
    Color GetColor() const override { return color; }
    void SetColor(Color value) { color = value; }

    static void Describe(ComponentFields<ArmatureComponent>& fields);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    friend class ArmatureSystem;

    void PlayingChanged(bool playing) override;
    void SetSkeleton(std::string name);
    void SetArmatureName(std::string name);

    ArmatureSystem* system;         // of the world it was made on
    std::uint64_t enabledOrder = 0; // the system's mark, while enabled
    Armature armature;
    std::string skeleton;
    std::string startAnimation;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    Color color;
};

} // namespace engine
