#pragma once
// Shown texts of the generated tables (Chinese; translations live in the language table).
#include "tools/gen-tables/Parameters.h"

#include <array>
#include <string>

namespace gentables {

struct UnitText {
    std::string name;                    // the station's own name
    std::array<std::string, 3> products; // product 1 first
};

struct FactoryText {
    std::string name;
    std::string description;
    std::string waiterWord;
    std::string chefWord;
    std::string guestWord;
    std::array<UnitText, kUnitsPerFactory> units;
};

struct RivalText {
    std::string name;
    std::string desc1;
    std::string desc2;
    std::string asset;
    std::string speak1;
};

struct ManagerText {
    int id;
    std::string name;
    std::string description;
    std::string sources; // obtain codes, comma-separated
};

struct ManagerGroupText {
    int groupId;
    std::string name;
    double profitPercent;
    std::array<ManagerText, 3> managers;
};

struct ConditionTexts {
    std::string unitTopLevel;
    std::string chefLevel;
    std::string waiterLevel;
    std::string guestLevel;
    std::string incomeSpeed; // {0}: the coins per minute asked
    std::string userTitle;   // {0}: the title's name
    std::string rankBuy;     // {0}: the rival's name, {1}: the rival's business
};

const std::array<FactoryText, FactoryTable::FactoryCount>& FactoryTexts();
// Rival 1 (the richest) first.
const std::array<RivalText, 2 * FactoryTable::FactoryCount>& RivalTexts();
// The rival's line after the buy-out and on the buy-out popup, cycled over the rivals.
const std::array<std::string, 5>& RivalAfterSaleLines();
const std::array<std::string, 5>& RivalSaleLines();
const std::array<std::string, 2 * FactoryTable::FactoryCount + 1>& TitleNames();
const std::array<ManagerGroupText, 5>& ManagerGroups();
const ConditionTexts& UnlockConditionTexts();
// Group description; {0}: the group's profit percent.
const std::string& ManagerGroupDescription();

} // namespace gentables
