#pragma once
// LanguageTable: the translation table ("language/language", rows in "languageList").
// - Keyed by the Chinese text; the first row of a text wins.
// - The value is the Chinese text for Chinese and Chinese Simplified, the traditional text for Chinese Traditional,
//   and the English text for every other language; a row without that text keeps its Chinese one (one log line for
//   all such rows).
#include "core/GeneralUtils.h"
#include "core/JsonTable.h"
#include "core/Singleton.h"

#include <string>
#include <unordered_map>

struct LanguageInfo {
    std::string Chinese;
    std::string ChineseTraditional;
    std::string English;
    std::string Korean;
    std::string Vietnamese;

    static void Read(JsonRow& in, LanguageInfo& row);
};

class LanguageTable : public JsonTable<LanguageInfo>, public Singleton<LanguageTable> {
public:
    LanguageTable();

    // Rebuilds the dictionary for the given language.
    void SwitchLanguage(SystemLanguage lan);
    // The text of `id` (every "\r" removed) in the dictionary's language, or that text itself when it has none.
    // Loads the table first if it was never loaded.
    std::string GetLanguageStr(const std::string& id);

private:
    // Initialising also builds the dictionary for the system language.
    void BuildIndexes() override;

    std::unordered_map<std::string, std::string> LanguageDic;
};
