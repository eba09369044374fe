/*
 * Turns a table's JSON text into typed rows. Load, Initialize and InitializeQuietly all pass
 * through Fill, which drops the old rows, reads the new ones, marks the table loaded and lets it
 * build its indexes. ReadRows hands each row object to the virtual AddRow, where the row type
 * pulls its fields through a JsonRow, and a problem found there comes back as text.
 */
#include "core/JsonTable.h"

#include "core/TableManager.h"
#include "engine/res/JsonNumbers.h"

#include <nlohmann/json.hpp>

using engine::Log;

// Keeps a reference, so the JSON row must outlive this reader.
JsonRow::JsonRow(const nlohmann::json& row) : row(row) {}

// Null stands for an absent field, a null one and a row already bad. Because reading stops at the
// first error, a later field cannot replace its message.
const nlohmann::json* JsonRow::Find(std::string_view name) {
    if (IsBad()) return nullptr;
    auto it = row.find(name);
    if (it == row.end() || it->is_null()) return nullptr;
    return &*it;
}

void JsonRow::Reject(std::string_view name, std::string_view expected) {
    error = fmt::format("field \"{}\" is not {}", name, expected);
}

void JsonRow::Read(std::string_view name, int& field) {
    const nlohmann::json* value = Find(name);
    if (value && !engine::ReadInt(*value, field)) Reject(name, "a whole number in the int range");
}

void JsonRow::Read(std::string_view name, float& field) {
    const nlohmann::json* value = Find(name);
    if (value && !engine::ReadFloat(*value, field)) Reject(name, "a number in the float range");
}

void JsonRow::Read(std::string_view name, bool& field) {
    const nlohmann::json* value = Find(name);
    if (!value) return;
    if (value->is_boolean()) {
        field = value->get<bool>();
        return;
    }
    Reject(name, "true or false");
}

void JsonRow::Read(std::string_view name, std::string& field) {
    const nlohmann::json* value = Find(name);
    if (!value) return;
    if (value->is_string()) {
        field = value->get<std::string>();
        return;
    }
    Reject(name, "a text");
}

JsonTableBase::JsonTableBase(std::string fileName, TableFolder folder, std::string listName)
    : fileName(std::move(fileName)), folder(folder), listName(std::move(listName)) {}

std::string JsonTableBase::Path() const {
    return std::string(folder == TableFolder::Json ? TableManager::JsonDirectory : TableManager::LanguageDirectory) +
           fileName;
}

void JsonTableBase::Initialize(const std::string& json) {
    Fill(&json);
}

std::size_t JsonTableBase::InitializeQuietly(const std::string& json) {
    Fill(&json, true);
    return RowCount();
}

void JsonTableBase::Load() {
    TableManager& tables = TableManager::Instance();
    auto text = folder == TableFolder::Json ? tables.GetJson(fileName) : tables.GetLanguageJson(fileName);
    if (!text) Log::Error("Table file \"{}\" is missing or unreadable; its table is empty", Path());
    Fill(text ? &*text : nullptr);
}

// The loaded flag is set before BuildIndexes, so a lookup made while indexing does not start a
// second load through EnsureLoaded. It is set after a failure too, or each lookup would try the
// file again.
void JsonTableBase::Fill(const std::string* json, bool quiet) {
    ClearRows();
    if (json) ReadRows(*json, quiet);
    loaded = true;
    BuildIndexes();
}

void JsonTableBase::EnsureLoaded() {
    if (!loaded) Load();
}

void JsonTableBase::ReadRows(const std::string& json, bool quiet) {
    // With exceptions turned off, a syntax error gives a discarded value instead of a throw.
    const auto file = nlohmann::json::parse(json, nullptr, false);
    if (file.is_discarded()) {
        if (!quiet) Log::Error("Table file \"{}\" is not JSON; its table is empty", Path());
        return;
    }
    const auto list = file.is_object() ? file.find(listName) : file.end();
    if (!file.is_object() || list == file.end() || !list->is_array()) {
        if (!quiet) Log::Error("Table file \"{}\" has no \"{}\" array; its table is empty", Path(), listName);
        return;
    }
    for (std::size_t index = 0; index < list->size(); ++index) {
        const auto& row = (*list)[index];
        std::string error = row.is_object() ? std::string() : "not an object";
        if (error.empty() && AddRow(row, error)) continue;
        // The index counts from 0 over the file's array, bad rows included, so it can differ from
        // the position in Rows().
        if (!quiet) Log::Error("Table file \"{}\": row {} skipped: {}", Path(), index, error);
    }
}
