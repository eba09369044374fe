/*
 * Copies the armature's last animation and count into curActName and curActTimes before stopping
 * it, so that PlayRemembered can start it again later.
 */
#include "floor/UnitInScreen.h"

#include "engine/skeleton/Armature.h"

bool UnitInScreen::IsOneShot(const std::string& name) {
    return name.find("huangdong") != std::string::npos || name.find("shengji") != std::string::npos;
}

void UnitInScreen::Remember() {
    if (const engine::Armature* body = Body()) {
        curActName = body->LastAnimationName();
        curActTimes = body->LastRequestedTimes();
    }
}

void UnitInScreen::PlayRemembered() {
    // A one-shot remembered with count -1 is still played with 1, and an empty name, when nothing
    // was remembered, plays nothing.
    if (engine::Armature* body = Body(); body && !curActName.empty())
        body->Play(curActName, IsOneShot(curActName) ? 1 : curActTimes);
}

void UnitInScreen::BeforeFirstTest() {
    Remember();
}

void UnitInScreen::FirstTest(bool onScreen) {
    if (onScreen) {
        PlayRemembered();
        return;
    }
    Remember();
    if (engine::Armature* body = Body()) body->Stop();
}

void UnitInScreen::CameIntoView() {
    if (curActTimes == -1 || IsOneShot(curActName)) PlayRemembered();
}

void UnitInScreen::LeftView() {
    Remember();
    Body()->Stop();
}
