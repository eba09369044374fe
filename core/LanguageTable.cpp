#include "core/LanguageTable.h"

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
    std::string LanguageInfo::*column = &LanguageInfo::English;
    if (lan == SystemLanguage::Chinese || lan == SystemLanguage::ChineseSimplified) column = &LanguageInfo::Chinese;
    if (lan == SystemLanguage::ChineseTraditional) column = &LanguageInfo::ChineseTraditional;
    LanguageDic.clear();
    for (const LanguageInfo& row : Rows())
        LanguageDic.emplace(row.Chinese, row.*column);
}

std::string LanguageTable::GetLanguageStr(const std::string& id) {
    EnsureLoaded();
    std::string key = id;
    key.erase(std::remove(key.begin(), key.end(), '\r'), key.end());
    auto entry = LanguageDic.find(key);
    return entry == LanguageDic.end() ? key : entry->second;
}
