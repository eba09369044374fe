/*
 * Pointer events set the pressed and hovered flags, and ShowState turns those and the interactable
 * state into one tint on the target graphic. A click takes a separate path through Click to the
 * listeners.
 */
#include "engine/ui/Button.h"

#include "engine/res/ComponentFields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Button::AddListener(std::function<void()> listener) {
    listeners.push_back(std::move(listener));
}

void Button::RemoveAllListeners() {
    listeners.clear();
}

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // A listener may add or remove listeners, which would upset a walk over the live list. One
    // removed during the click still runs this time.
    const auto snapshot = listeners;
    for (const auto& listener : snapshot)
        listener();
}

bool Button::Interactable() const {
    return interactable;
}

void Button::SetInteractable(bool value) {
    interactable = value;
    ShowState();
}

bool Button::IsInteractable() const {
    return interactable && CanvasGroup::On(GetGameObject()).interactable;
}

Graphic* Button::TargetGraphic() const {
    return targetGraphic ? targetGraphic.Get() : GetComponent<Graphic>();
}

void Button::SetTargetGraphic(Graphic* graphic) {
    targetGraphic = graphic;
    ShowState();
}

void Button::SetColors(Colors value) {
    colors = value;
    ShowState();
}

void Button::OnPointerDown(const PointerEventData&) {
    pressed = true;
    ShowState();
}

void Button::OnPointerUp(const PointerEventData&) {
    pressed = false;
    ShowState();
}

void Button::OnPointerClick(const PointerEventData&) {
    Click();
}

void Button::OnPointerEnter(const PointerEventData&) {
    hovered = true;
    ShowState();
}

void Button::OnPointerExit(const PointerEventData&) {
    // Leaving also ends the press, so a pointer that slides off and back while held shows
    // highlighted, not pressed.
    pressed = hovered = false;
    ShowState();
}

// Flags left from before the button was disabled are dropped, so it does not come back looking
// held or hovered.
void Button::OnEnable() {
    pressed = hovered = false;
    ShowState();
}

void Button::ShowState() {
    Graphic* graphic = TargetGraphic();
    if (!graphic) return;
    // The first match wins: a button both pressed and hovered shows pressed, and one that is not
    // interactable shows disabled whatever the pointer does.
    graphic->SetTint(!IsInteractable() ? colors.disabled
                     : pressed         ? colors.pressed
                     : hovered         ? colors.highlighted
                                       : colors.normal);
}

void Button::OnCloned(const CloneMap& map) {
    // Points the clone at its own copy of the graphic where the map has one.
    targetGraphic = map.Remap(targetGraphic);
    listeners.clear();
}

void Button::Describe(ComponentFields<Button>& fields) {
    fields.Setting("interactable", &Button::interactable).Bind("targetGraphic", &Button::targetGraphic);
}

} // namespace engine
