#pragma once
// EconomyTable<Row>: a configuration table of the economy whose rows are checked as they are read.
// - Reading follows JsonTable: a row type lists its fields once in `static void Read(JsonRow&, Row&)`.
// - A row that reads well but breaks the table's rules (Refuse gives the reason) is logged with its place in
//   the file and left out, like a row of the wrong type; loading goes on.
// - A row refused as a duplicate never hides the first row with its key.
#include "core/JsonTable.h"

#include <string>
#include <utility>
#include <vector>

template <typename Row> class EconomyTable : public JsonTable<Row> {
protected:
    explicit EconomyTable(std::string fileName) : JsonTable<Row>(std::move(fileName)) {}

    std::string Refuse(const Row& row, const std::vector<Row>& accepted) const override = 0;
};
