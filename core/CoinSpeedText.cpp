/*
 * Looks up the translated pattern, then fills its place with the amount's text.
 */
#include "core/CoinSpeedText.h"

#include "core/GeneralUtils.h"
#include "core/LanguageManager.h"

std::string CoinSpeedText(const BigNumber& perMinute) {
    return GeneralUtils::FillPlaces(LanguageManager::GetLanguageString("{0}/分钟"), {perMinute.ToString()});
}
