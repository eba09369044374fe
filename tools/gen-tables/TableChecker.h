#pragma once
// Shared plumbing of the table rules: row access and error messages in one form.
// - Every message reads "<file>.json row <n> <field>: <what>" or "<file>.json: <what>" (rows from 1).
// - Accessors never throw: a missing or mistyped field reads as empty, and the type rules report it.
#include "tools/gen-tables/EconomyModel.h"

#include <optional>
#include <string>
#include <vector>

namespace gentables {

class TableChecker {
public:
    explicit TableChecker(const TableSet& tables);

    // The rows of a table; empty (and no error of its own) when the file is missing or malformed.
    const Json& Rows(const std::string& table) const;
    bool Has(const std::string& table) const;

    void Fail(const std::string& table, const std::string& what);
    void Fail(const std::string& table, size_t rowIndex, const std::string& field, const std::string& what);
    const std::vector<std::string>& Errors() const { return errors; }

    static std::string Text(const Json& row, const std::string& field);
    static int Integer(const Json& row, const std::string& field);
    // The row index (from 0) of the first row whose `key` equals `id`.
    std::optional<size_t> Find(const std::string& table, const std::string& key, int id) const;

private:
    const TableSet& tables;
    std::vector<std::string> errors;
};

std::vector<std::string> SplitText(const std::string& text, char separator);

// Rule sets, each over the tables it names.
void CheckFieldTypes(TableChecker& checker);
void CheckFactoryTables(TableChecker& checker);
void CheckStaffTables(TableChecker& checker);
void CheckUnlockConditions(TableChecker& checker);
void CheckManagerTables(TableChecker& checker);
void CheckLadderTables(TableChecker& checker);
void CheckDailyTables(TableChecker& checker);
void CheckFloorTables(TableChecker& checker);
void CheckTranslations(TableChecker& checker);

} // namespace gentables
