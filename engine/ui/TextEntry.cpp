/*
 * Routes the keyboard to at most one focused field. Focus and Blur switch the holder and start or
 * stop text input, Tick hands the keyboard to the holder, and OnPress blurs it when a press hits
 * something else.
 */
#include "engine/ui/TextEntry.h"

#include "engine/input/TextInput.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

namespace engine {

namespace {

// Walks up from the hit object, so a press on a child of the field counts as inside. A null hit
// counts as outside.
bool IsWithin(const GameObject* hit, const GameObject& field) {
    for (const Transform* at = hit ? &hit->GetTransform() : nullptr; at; at = at->Parent()) {
        if (&at->GetGameObject() == &field) return true;
    }
    return false;
}

} // namespace

TextEntry::TextEntry(EventSystem& events, TextInput& keyboard) : events(events), keyboard(keyboard) {
    presses = events.OnAnyPress([this] { OnPress(); });
}

TextEntry* TextEntry::Install(World& world, TextInput& keyboard) {
    EventSystem* events = world.FindSystem<EventSystem>();
    if (!events) {
        Log::Error("no text entry: the world has no interface event system to take the presses");
        return nullptr;
    }
    return &world.AddSystem<TextEntry>(SystemPhase::Input, *events, keyboard);
}

void TextEntry::Tick(const Time&) {
    InputField* field = focused.Get();
    if (!field) {
        // Covers a focus reference that has become null without Blur having stopped the keyboard.
        if (keyboard.Wanted()) keyboard.Stop();
        return;
    }
    if (!field->IsActiveAndEnabled()) return Blur(*field);
    keyboard.Start();
    field->Type(keyboard);
}

void TextEntry::Focus(InputField& field) {
    if (InputField* before = focused.Get(); before && before != &field) {
        // The old field is released before it is told, so its handler does not find itself still
        // focused.
        focused.Reset();
        keyboard.Stop();
        before->OnFocusEnded();
    }
    focused = &field;
    keyboard.Start();
}

void TextEntry::Blur(const InputField& field) {
    // A field that no longer holds the focus cannot end another field's.
    if (focused.Get() != &field) return;
    InputField* ended = focused.Get();
    focused.Reset();
    keyboard.Stop();
    ended->OnFocusEnded();
}

void TextEntry::OnPress() {
    InputField* field = focused.Get();
    if (field && !IsWithin(events.Raycast(events.Pointer().position), field->GetGameObject())) Blur(*field);
}

} // namespace engine
