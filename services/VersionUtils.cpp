/*
 * Writes the version string into the Text on the same object: Awake looks the component up and
 * Start fills it, while an object without one only logs a warning.
 */
#include "services/VersionUtils.h"

#include "core/GeneralUtils.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

std::string VersionUtils::VersionText() {
    return "ver_android_" + engine::Application::Version() + "_" + GeneralUtils::GetChannelString();
}

void VersionUtils::Awake() {
    text = GetGameObject().GetComponent<engine::Text>();
    if (!text) engine::Log::Warn("VersionUtils on {} has no text to show the version in", GetGameObject().Name());
}

void VersionUtils::Start() {
    if (text) text->SetText(VersionText());
}
