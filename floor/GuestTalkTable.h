#pragma once
// GuestTalkTable: the table "guestTalk", the lines guests say, grouped by kind and factory in table order.
// - GetGuestTalk(factory, type): type 0 a buying line, 1 an angry leave, any other a leave without buying; one
//   line of that kind and factory at random, or the empty text when there is none.
// - The table loader fills it at start-up; a lookup does not load it.
#include "core/JsonTable.h"
#include "core/Singleton.h"

#include <map>
#include <string>
#include <vector>

struct GuestTalkInfo {
    std::string type;
    int id = 0;
    int sceneID = 0;
    std::string content;

    static void Read(JsonRow& in, GuestTalkInfo& row);
};

class GuestTalkTable : public JsonTable<GuestTalkInfo>, public Singleton<GuestTalkTable> {
public:
    GuestTalkTable();

    std::map<std::string, std::map<int, std::vector<std::string>>> itemDic;

    std::string GetGuestTalk(int sceneID, int type) const;

private:
    void BuildIndexes() override;
};
