#pragma once
// NicknameTable: the table "randomName" of first and last names, from which random nicknames are drawn.
#include "core/JsonTable.h"
#include "core/Singleton.h"

#include <string>

struct NicknameInfo {
    std::string name;
    std::string lastName;

    static void Read(JsonRow& in, NicknameInfo& row);
};

class NicknameTable : public JsonTable<NicknameInfo>, public Singleton<NicknameTable> {
public:
    NicknameTable();

    // The first name of one random row and the last name of another, joined by a blank for English and Vietnamese
    // and written together otherwise; the first name alone when that row has no last name. Empty (logged) when the
    // table has no rows. Loads the table first if it was never loaded.
    std::string GetRandomName();
};
