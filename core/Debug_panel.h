#pragma once
// Debug_panel: the test actions of the loading screen's test panel (which the screen removes when it starts).
// - add coin: 9 "AAA" to the current scene; add diamond: 999999999; begin: starts the load of the screen named
//   "PageLoading" and removes the panel; clear save data: every stored value goes and the profile is read again.
#include "engine/scene/Behaviour.h"

class Debug_panel : public engine::Behaviour {
public:
    void OnClick_add_coin();
    void OnClick_add_diamond();
    void OnClick_begin();
    void OnClick_clearSaveData();
    void OnClick_toggle_ad(bool select);
};
