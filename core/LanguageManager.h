#pragma once
// LanguageManager: the one translation hook every shown text passes through.
// - The game shows the Chinese texts its code and tables carry, so the hook returns its text unchanged.
#include <string>
#include <string_view>

class LanguageManager {
public:
    static std::string GetLanguageString(std::string_view str);
};
