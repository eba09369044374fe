#pragma once
// RoleInScreen: the on-screen gate of every character animation request.
// - PlayAni(name, times) remembers the request and plays it only while the character is on screen; asking for
//   the animation already asked for does nothing, even after the runtime stopped it. PlayAni_screen plays at
//   once wherever the character is (one-shots whose end must arrive).
// - Coming into view plays the remembered request; leaving it stops all animations (ObjInScreen's tests).
#include "floor/ObjInScreen.h"

#include <string>

class RoleInScreen : public ObjInScreen {
public:
    std::string curActName;
    int curActTimes = -1;

    void PlayAni(const std::string& aniName, int times = -1);
    void PlayAni_screen(const std::string& aniName, int times = -1);

protected:
    void CameIntoView() override;
};
