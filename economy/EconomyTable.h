#pragma once
// EconomyTable<Row>: a configuration table of the economy whose rows are checked as they are read.
// - Reading follows JsonTable: a row type lists its fields once in `static void Read(JsonRow&, Row&)`.
// - A row that reads well but breaks the table's rules (Refuse gives the reason) is logged with its place in
//   the file and left out, like a row of the wrong type; loading goes on.
// - A row refused as a duplicate never hides the first row with its key.
#include "core/JsonTable.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

template <typename Row> class EconomyTable : public JsonTableBase {
public:
    // The accepted rows in file order.
    const std::vector<Row>& Rows() const { return rows; }

protected:
    explicit EconomyTable(std::string fileName) : JsonTableBase(std::move(fileName), TableFolder::Json, "itemList") {}

    // Why the row cannot be used, given the rows accepted before it; empty when it can.
    virtual std::string Refuse(const Row& row, const std::vector<Row>& accepted) const = 0;

    // Loads the table if needed, then the first row whose `field` equals `key`; logs failureText + key on a miss.
    template <typename Key> const Row* FindFirst(Key Row::*field, const Key& key, std::string_view failureText) {
        EnsureLoaded();
        if (const Row* row = FindAccepted(field, key)) return row;
        engine::Log::Error("{}{}", failureText, key);
        return nullptr;
    }

    template <typename Key> const Row* FindAccepted(Key Row::*field, const Key& key) const {
        for (const Row& row : rows) {
            if (row.*field == key) return &row;
        }
        return nullptr;
    }

private:
    void ClearRows() override { rows.clear(); }
    bool AddRow(const nlohmann::json& json, std::string& error) override {
        Row row;
        JsonRow in(json);
        Row::Read(in, row);
        error = in.IsBad() ? in.Error() : Refuse(row, rows);
        if (!error.empty()) return false;
        rows.push_back(std::move(row));
        return true;
    }

    std::vector<Row> rows;
};
