// Any bytes as a table file load without crashing or undefined behaviour: text that is not an object holding the
// table's row array loads as an empty table, bad rows are left out, lookups of loaded rows find them, and loading
// another file replaces every row.
#include "core/JsonTable.h"
#include "core/LanguageTable.h"
#include "engine/platform/Log.h"
#include "progression/SignInTable.h"
#include "progression/TitleTable.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// The most rows the file can give the table: the length of its row array, or 0 without one.
size_t RowLimit(const std::string& text, const std::string& listName) {
    const auto file = nlohmann::json::parse(text, nullptr, false);
    if (file.is_discarded() || !file.is_object()) return 0;
    const auto list = file.find(listName);
    return list != file.end() && list->is_array() ? list->size() : 0;
}

template <typename Table> void ExpectLoadsWithin(Table& table, const std::string& text, size_t limit) {
    table.Initialize(text);
    if (!table.IsLoaded() || table.Rows().size() > limit) __builtin_trap();
}

template <typename Table> void ExpectReplacedByEmptyFile(Table& table) {
    table.Initialize("{}");
    if (!table.Rows().empty()) __builtin_trap();
}

void CheckSignIn(const std::string& text, size_t limit) {
    SignInTable table;
    ExpectLoadsWithin(table, text, limit);
    for (const SignInInfo& row : table.Rows()) {
        const SignInInfo* found = table.GetSignInInfo(row.day);
        if (found == nullptr || found->day != row.day) __builtin_trap();
    }
    ExpectReplacedByEmptyFile(table);
}

void CheckTitle(const std::string& text, size_t limit) {
    TitleTable table;
    ExpectLoadsWithin(table, text, limit);
    for (const TitleInfo& row : table.Rows())
        if (table.GetTitleInfo(row.id).id != row.id) __builtin_trap();
    ExpectReplacedByEmptyFile(table);
}

void CheckLanguage(const std::string& text, size_t limit) {
    LanguageTable table;
    ExpectLoadsWithin(table, text, limit);
    for (const LanguageInfo& row : table.Rows())
        table.GetLanguageStr(row.Chinese);
    ExpectReplacedByEmptyFile(table);
    if (!table.GetLanguageStr("\r").empty()) __builtin_trap(); // with no rows, the id itself, "\r" removed
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::Get().set_level(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const size_t rowLimit = RowLimit(text, "itemList");
    CheckSignIn(text, rowLimit);
    CheckTitle(text, rowLimit);
    CheckLanguage(text, RowLimit(text, "languageList"));
    return 0;
}
