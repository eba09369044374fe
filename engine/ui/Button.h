#pragma once
// Button: runs its listeners when clicked, if interactable.
// - Interactable = its own flag and every canvas group above it interactable.
// - Colour transition: its target graphic (its own graphic unless set) is tinted normal, highlighted while
//   the pointer is over it (a mouse hovering), pressed while the pointer holds it, or disabled when not
//   interactable.
// - Listeners run in the order added, over a snapshot; they live as long as the button.
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEvents.h"

#include <functional>
#include <vector>

namespace engine {

template <class T> class ComponentFields;
class Graphic;

class Button : public Behaviour,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler,
               public PointerEnterHandler,
               public PointerExitHandler {
public:
    void AddListener(std::function<void()> listener);
    void RemoveAllListeners();
    // Runs the listeners as a click would, if interactable.
    void Click();

    bool Interactable() const; // own flag
    void SetInteractable(bool value);
    bool IsInteractable() const; // including canvas groups

    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    struct Colors {
        Color normal{1, 1, 1, 1};
        Color highlighted{0.9f, 0.9f, 0.9f, 1};
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };
    void SetColors(Colors colors);

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;
    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;

    // A clone keeps the settings but not the listeners, which belong to the original's owners.
    void OnCloned(const CloneMap& map) override;
    static void Describe(ComponentFields<Button>& fields);

protected:
    void OnEnable() override;

private:
    void ShowState();

    std::vector<std::function<void()>> listeners;
    bool interactable = true;
    bool pressed = false;
    bool hovered = false;
    Ref<Graphic> targetGraphic;
    Colors colors;
};

} // namespace engine
