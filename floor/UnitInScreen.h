#pragma once
// UnitInScreen: the on-screen test of a unit station, whose shake and upgrade animations play once.
// - It remembers the station's last animation and the count it was asked for: at start, and each time the
//   station leaves the view (before stopping it).
// - The first test, on screen, plays the remembered animation: once for a shake ("huangdong") or an upgrade
//   ("shengji"), otherwise with its count.
// - Coming into view replays a shake or an upgrade once, so that a one-shot cut off by sliding away still
//   completes (its end clears the unit-upgrade block); another animation is resumed only when it was asked for
//   with the asset's own count (-1), else the station stays stopped until its next animation call.
#include "floor/ObjInScreen.h"

#include <string>

class UnitInScreen : public ObjInScreen {
public:
    std::string curActName;
    int curActTimes = -1;

protected:
    void BeforeFirstTest() override;
    void FirstTest(bool onScreen) override;
    void CameIntoView() override;
    void LeftView() override;

private:
    static bool IsOneShot(const std::string& name);
    void Remember();
    void PlayRemembered();
};
