/*
 * Keeps a dictionary from Chinese text to the text of one language and answers lookups from it.
 * Loading the rows ends in BuildIndexes, which fills the dictionary for the system language;
 * SwitchLanguage refills it from the rows already in memory, without reading the file.
 */
#include "core/LanguageTable.h"

#include "engine/platform/Log.h"

#include <algorithm>

void LanguageInfo::Read(JsonRow& in, LanguageInfo& row) {
    in.Read("Chinese", row.Chinese);
    in.Read("ChineseTraditional", row.ChineseTraditional);
    in.Read("English", row.English);
    in.Read("Korean", row.Korean);
    in.Read("Vietnamese", row.Vietnamese);
}

LanguageTable::LanguageTable() : JsonTable("language", TableFolder::Language, "languageList") {}

void LanguageTable::BuildIndexes() {
    SwitchLanguage(GeneralUtils::GetSystemLanguage());
}

void LanguageTable::SwitchLanguage(SystemLanguage lan) {
    // English stays chosen unless a Chinese form matches below; the Korean and Vietnamese columns
    // are read but not picked here.
    std::string LanguageInfo::*column = &LanguageInfo::English;
    if (lan == SystemLanguage::Chinese || lan == SystemLanguage::ChineseSimplified) column = &LanguageInfo::Chinese;
    if (lan == SystemLanguage::ChineseTraditional) column = &LanguageInfo::ChineseTraditional;
    LanguageDic.clear();
    int untranslated = 0;
    for (const LanguageInfo& row : Rows()) {
        const bool missing = (row.*column).empty();
        untranslated += missing;
        // emplace leaves an existing key alone, which is what lets the first row of a text win.
        LanguageDic.emplace(row.Chinese, missing ? row.Chinese : row.*column);
    }
    if (untranslated > 0)
        engine::Log::Warn("Translation table: {} texts have no {} form; the Chinese ones serve", untranslated,
                          SystemLanguageName(lan));
}

std::string LanguageTable::GetLanguageStr(const std::string& id) {
    EnsureLoaded();
    std::string key = id;
    key.erase(std::remove(key.begin(), key.end(), '\r'), key.end());
    auto entry = LanguageDic.find(key);
    return entry == LanguageDic.end() ? key : entry->second;
}
