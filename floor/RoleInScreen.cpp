/*
 * Both play calls store the request before asking for a body, so one made off screen waits in
 * curActName and curActTimes until CameIntoView plays it with the same count.
 */
#include "floor/RoleInScreen.h"

#include "engine/skeleton/Armature.h"

void RoleInScreen::PlayAni(const std::string& aniName, int times) {
    if (aniName == curActName) return;
    curActName = aniName;
    curActTimes = times;
    if (engine::Armature* body = Body(); body && IsInScreen()) body->Play(aniName, times);
}

void RoleInScreen::PlayAni_screen(const std::string& aniName, int times) {
    if (aniName == curActName) return;
    curActName = aniName;
    curActTimes = times;
    if (engine::Armature* body = Body()) body->Play(aniName, times);
}

void RoleInScreen::CameIntoView() {
    Body()->Play(curActName, curActTimes);
}
