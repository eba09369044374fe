#pragma once
// MainLineTable: the table "mainLine", the main-line quests in the order they are played, looked up by id.
#include "core/JsonTable.h"
#include "core/Singleton.h"

#include <string>

struct MainLineInfo {
    int id = 0;
    std::string title;
    std::string condition;
    int value = 0;  // target progress
    int reward = 0; // diamonds

    static void Read(JsonRow& in, MainLineInfo& row);
};

class MainLineTable : public JsonTable<MainLineInfo>, public Singleton<MainLineTable> {
public:
    MainLineTable();

    const MainLineInfo* GetMainLineInfo(int id);
};
