/*
 * Copies the viewed text, unchanged, into a string the caller owns.
 */
#include "core/LanguageManager.h"

std::string LanguageManager::GetLanguageString(std::string_view str) {
    return std::string(str);
}
