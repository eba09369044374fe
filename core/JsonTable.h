#pragma once
// JsonTable: one configuration table read from a JSON text resource.
// - The file is an object holding one array of row objects ("itemList" unless the table says otherwise).
// - A row type lists its fields once, in `static void Read(JsonRow& in, Row& row)`. A field missing from a row (or
//   null) keeps the row type's default; fields the row type does not read are ignored.
// - A missing or unreadable file, text that is not JSON, or a file without its row array: logged with the file's
//   path, and the table loads empty. A row that is not an object, or a field of the wrong type: logged and the row
//   is skipped. Loading goes on in every case.
// - A table is loaded once: by TableManager::Init at start-up, or by its first lookup. An empty table stays loaded.
// - Lookups search the rows in file order, so the first row with a key wins; a miss logs the table's failure text
//   followed by the key, and yields nothing. Row pointers stay valid until the table is initialised again.
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"

// Reads the fields of one row object; the first field of the wrong type marks the row as bad.
class JsonRow {
public:
    explicit JsonRow(const nlohmann::json& row);

    void Read(std::string_view name, int& field);
    void Read(std::string_view name, float& field);
    void Read(std::string_view name, bool& field);
    void Read(std::string_view name, std::string& field);

    bool IsBad() const { return !error.empty(); }
    const std::string& Error() const { return error; }

private:
    const nlohmann::json* Find(std::string_view name);
    void Reject(std::string_view name, std::string_view expected);

    const nlohmann::json& row;
    std::string error;
};

enum class TableFolder { Json, Language };

class JsonTableBase {
public:
    JsonTableBase(const JsonTableBase&) = delete;
    JsonTableBase& operator=(const JsonTableBase&) = delete;

    // Replaces the rows with those of the given file text.
    void Initialize(const std::string& json);
    // Reads the table's file through TableManager and initialises from it.
    void Load();
    // As Initialize, but logs nothing; the number of rows kept.
    std::size_t InitializeQuietly(const std::string& json);
    bool IsLoaded() const { return loaded; }
    // The resource path, as "json/rank".
    std::string Path() const;

protected:
    JsonTableBase(std::string fileName, TableFolder folder, std::string listName);
    virtual ~JsonTableBase() = default;

    void EnsureLoaded();

private:
    virtual void ClearRows() = 0;
    // False when the row is bad; the reason is then in `error`.
    virtual bool AddRow(const nlohmann::json& row, std::string& error) = 0;
    virtual void BuildIndexes() {}

    // Null: the file could not be read. Quiet: the problems are not logged.
    void Fill(const std::string* json, bool quiet = false);
    void ReadRows(const std::string& json, bool quiet);
    virtual std::size_t RowCount() const = 0;

    std::string fileName;
    TableFolder folder;
    std::string listName;
    bool loaded = false;
};

template <typename Row> class JsonTable : public JsonTableBase {
public:
    // The rows in file order, bad rows left out; empty until the table is loaded.
    const std::vector<Row>& Rows() const { return rows; }

protected:
    explicit JsonTable(std::string fileName, TableFolder folder = TableFolder::Json, std::string listName = "itemList")
        : JsonTableBase(std::move(fileName), folder, std::move(listName)) {}

    // Why a row that reads well cannot be used, given the rows accepted before it; empty when it can.
    virtual std::string Refuse(const Row& /*row*/, const std::vector<Row>& /*accepted*/) const { return {}; }

    // Loads the table if needed, then the first row whose `field` equals `key`; logs failureText + key on a miss.
    template <typename Key> const Row* FindFirst(Key Row::*field, const Key& key, std::string_view failureText) {
        EnsureLoaded();
        if (const Row* row = FindAccepted(field, key)) return row;
        engine::Log::Error("{}{}", failureText, key);
        return nullptr;
    }

    // The first row whose `field` equals `key`, or null; neither loads nor logs.
    template <typename Key> const Row* FindAccepted(Key Row::*field, const Key& key) const {
        for (const Row& row : rows) {
            if (row.*field == key) return &row;
        }
        return nullptr;
    }

private:
    void ClearRows() override { rows.clear(); }
    std::size_t RowCount() const override { return rows.size(); }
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
