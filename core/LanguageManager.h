#pragma once
// LanguageManager: the one translation hook every shown text passes through.
// - The game shows the Chinese texts its code and tables carry, so the hook returns its text unchanged.
// - ShownLanguage is the language of those texts: a text picked by language (the war rival's closing line) takes
//   it, so a page never mixes the device's language into a Chinese interface. The device's language still picks
//   the pictures, whose Chinese ones serve where its own are missing.
#include "core/GeneralUtils.h"

#include <string>
#include <string_view>

class LanguageManager {
public:
    static std::string GetLanguageString(std::string_view str);
    static SystemLanguage ShownLanguage();
};
