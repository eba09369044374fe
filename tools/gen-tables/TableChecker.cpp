/*
 * Looks up rows in a table set it only refers to, and gathers messages in one list that rule
 * functions add to through Fail. The set must outlive the checker and any row reference taken from
 * it. Errors keep the order in which they were raised, and a failed lookup adds none by itself.
 */
#include "tools/gen-tables/TableChecker.h"

#include <sstream>

namespace gentables {

TableChecker::TableChecker(const TableSet& tables) : tables(tables) {}

const Json& TableChecker::Rows(const std::string& table) const {
    // Static, so the returned reference stays valid after the call when there are no rows to point
    // at.
    static const Json empty = Json::array();
    const auto it = tables.find(table);
    if (it == tables.end() || !it->second.is_object()) return empty;
    const char* list = table == "language" ? "languageList" : "itemList";
    const auto rows = it->second.find(list);
    return rows != it->second.end() && rows->is_array() ? *rows : empty;
}

bool TableChecker::Has(const std::string& table) const {
    return tables.contains(table);
}

void TableChecker::Fail(const std::string& table, const std::string& what) {
    errors.push_back(table + ".json: " + what);
}

void TableChecker::Fail(const std::string& table, size_t rowIndex, const std::string& field, const std::string& what) {
    // Callers pass the index from 0, so index 0 is printed as row 1.
    errors.push_back(table + ".json row " + std::to_string(rowIndex + 1) + " " + field + ": " + what);
}

std::string TableChecker::Text(const Json& row, const std::string& field) {
    const auto it = row.find(field);
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int TableChecker::Integer(const Json& row, const std::string& field) {
    const auto it = row.find(field);
    return it != row.end() && it->is_number_integer() ? it->get<int>() : 0;
}

std::optional<size_t> TableChecker::Find(const std::string& table, const std::string& key, int id) const {
    const Json& rows = Rows(table);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].is_object() && Integer(rows[i], key) == id) return i;
    return std::nullopt;
}

std::vector<std::string> SplitText(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::stringstream stream(text);
    std::string piece;
    while (std::getline(stream, piece, separator))
        pieces.push_back(piece);
    // getline yields no piece after a final separator: "a,b," gives "a" and "b" there, and the
    // empty third piece is added here. An empty text gives no pieces at all.
    if (!text.empty() && text.back() == separator) pieces.push_back("");
    return pieces;
}

} // namespace gentables
