/*
 * Reads the rows of first and last names and composes a nickname from two independent draws.
 */
#include "progression/NicknameTable.h"

#include "core/GeneralUtils.h"
#include "engine/platform/Random.h"

void NicknameInfo::Read(JsonRow& in, NicknameInfo& row) {
    in.Read("name", row.name);
    in.Read("lastName", row.lastName);
}

NicknameTable::NicknameTable() : JsonTable("randomName") {}

std::string NicknameTable::GetRandomName() {
    EnsureLoaded();
    const auto& rows = Rows();
    if (rows.empty()) {
        engine::Log::Error("NicknameTable has no rows: no random name");
        return {};
    }
    auto& random = engine::Random::Global();
    const int count = static_cast<int>(rows.size());
    // The two draws do not exclude each other, so both parts can come from the same row; with a
    // single row they must.
    const std::string& first = rows[random.Range(0, count)].name;
    const std::string& last = rows[random.Range(0, count)].lastName;
    // Tested before the language, so a first name standing alone never gets a trailing blank.
    if (last.empty()) return first;
    const SystemLanguage language = GeneralUtils::GetSystemLanguage();
    const bool blank = language == SystemLanguage::English || language == SystemLanguage::Vietnamese;
    return first + (blank ? " " : "") + last;
}
