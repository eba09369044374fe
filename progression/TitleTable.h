#pragma once
// TitleTable: the table "title", the rungs of titles earned by lifetime coins, looked up by id.
// - Ids run from 1 without gaps, the last row holding the highest.
// - A lookup that finds no row logs and answers an empty row (id 0), never nothing.
#include "core/JsonTable.h"
#include "core/Singleton.h"

#include <string>

struct TitleInfo {
    int id = 0;
    std::string name;
    std::string exp;  // big-number text: the lifetime coins that earn the title
    std::string coin; // big-number text: the coins awarded with it

    static void Read(JsonRow& in, TitleInfo& row);
};

class TitleTable : public JsonTable<TitleInfo>, public Singleton<TitleTable> {
public:
    TitleTable();

    const TitleInfo& GetTitleInfo(int id);
};
