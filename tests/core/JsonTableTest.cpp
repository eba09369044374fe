/*
 * Drives a table of typed rows through Initialize with inline JSON text, and through a first
 * lookup that fetches the text from a fake file source. The tests build a probe table whose row
 * reader names four fields, then check its rows, its lookups or the lines it logs. A log capture
 * has to exist before the call whose messages it checks, and the fake files before the lookup that
 * triggers the load. Damage inside one row costs only that row, while a bad root or row list
 * leaves the table empty but still loaded.
 */
#include "core/JsonTable.h"

#include "engine/platform/Log.h"
#include "tests/support/FakeTableFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The initialisers are values that zeroing would not give, so a field left at its default can be
// told from one overwritten with zero, false or empty text.
struct ProbeInfo {
    int id = 7;
    float speed = 1.5f;
    bool open = true;
    std::string text = "default";

    // Each member goes in by reference with its JSON name. A field that is absent or null leaves
    // the member's initialiser in place.
    static void Read(JsonRow& in, ProbeInfo& row) {
        in.Read("id", row.id);
        in.Read("speed", row.speed);
        in.Read("open", row.open);
        in.Read("text", row.text);
    }
};

class ProbeTable : public JsonTable<ProbeInfo> {
public:
    // The name ends up in the path json/probe, which is both the key of the file read and the name
    // used in log messages.
    ProbeTable() : JsonTable("probe") {}
    // Returns the first row whose id equals the key, or nullptr. A miss logs the text with the key
    // appended, and a table not yet loaded is loaded by this call.
    const ProbeInfo* GetProbeInfo(int id) { return FindFirst(&ProbeInfo::id, id, "Probe error with ID: "); }
};

// Keeps the order of the rows, so one comparison checks which rows survived and in what sequence.
std::vector<int> Ids(const ProbeTable& table) {
    std::vector<int> ids;
    for (const auto& row : table.Rows())
        ids.push_back(row.id);
    return ids;
}

TEST(JsonTable, ReadsEachFieldTypeAndIgnoresFieldsTheRowDoesNotHave) {
    ProbeTable table;
    // The whole number 2 is accepted for a float field, 2147483647 is the top edge of int, and the
    // unknown array "extra" must not cost the row.
    table.Initialize(R"({"itemList": [
        {"id": -3, "speed": 2, "open": false, "text": "你好", "extra": [1, 2]},
        {"id": 2147483647, "speed": 0.25}
    ]})");

    ASSERT_EQ(table.Rows().size(), 2u);
    const ProbeInfo& first = table.Rows()[0];
    EXPECT_EQ(first.id, -3);
    EXPECT_FLOAT_EQ(first.speed, 2.0f);
    EXPECT_FALSE(first.open);
    EXPECT_EQ(first.text, "你好");
    EXPECT_EQ(table.Rows()[1].id, 2147483647);
    EXPECT_FLOAT_EQ(table.Rows()[1].speed, 0.25f);
}

TEST(JsonTable, MissingOrNullFieldReadsAsTheRowTypesDefault) {
    ProbeTable table;
    // The explicit nulls count as missing: the second row keeps id 7 and its default text, while
    // its speed of 3 replaces 1.5.
    table.Initialize(R"({"itemList": [{}, {"id": null, "text": null, "speed": 3}]})");

    ASSERT_EQ(table.Rows().size(), 2u);
    for (const ProbeInfo& row : table.Rows()) {
        EXPECT_EQ(row.id, 7);
        EXPECT_TRUE(row.open);
        EXPECT_EQ(row.text, "default");
    }
    EXPECT_FLOAT_EQ(table.Rows()[0].speed, 1.5f);
    EXPECT_FLOAT_EQ(table.Rows()[1].speed, 3.0f);
}

TEST(JsonTable, FirstRowWinsOnDuplicateKeys) {
    ProbeTable table;
    table.Initialize(R"({"itemList": [{"id": 1, "text": "first"}, {"id": 1, "text": "second"}]})");

    ASSERT_NE(table.GetProbeInfo(1), nullptr);
    EXPECT_EQ(table.GetProbeInfo(1)->text, "first");
}

TEST(JsonTable, LookupMissLogsTheFailureTextWithTheKeyAndYieldsNothing) {
    ProbeTable table;
    table.Initialize(R"({"itemList": [{"id": 1}]})");

    // Started after the load, so it holds only what the lookup logs.
    engine::LogCapture capture;
    EXPECT_EQ(table.GetProbeInfo(-12), nullptr);
    EXPECT_TRUE(capture.Contains("Probe error with ID: -12"));
}

TEST(JsonTable, MalformedFileIsLoggedWithItsPathAndLoadsEmpty) {
    struct Case {
        const char* what;
        const char* text;
        const char* logged;
    };
    // The first two texts fail to parse. The other three are valid JSON without an array under
    // "itemList" at the root, and share one message.
    const Case cases[] = {
        {"not JSON", R"({"itemList": [)", "Table file \"json/probe\" is not JSON"},
        {"empty text", "", "Table file \"json/probe\" is not JSON"},
        {"root is an array", R"([{"id": 1}])", "Table file \"json/probe\" has no \"itemList\" array"},
        {"no row list", R"({"rows": [{"id": 1}]})", "Table file \"json/probe\" has no \"itemList\" array"},
        {"row list is an object", R"({"itemList": {"id": 1}})", "Table file \"json/probe\" has no \"itemList\" array"},
    };
    for (const Case& c : cases) {
        ProbeTable table;
        // Row 5 gives the failed load something to clear; starting from an empty table would prove
        // nothing.
        table.Initialize(R"({"itemList": [{"id": 5}]})");
        engine::LogCapture capture;
        table.Initialize(c.text);
        EXPECT_TRUE(table.Rows().empty()) << c.what << ": the earlier rows are gone";
        EXPECT_TRUE(table.IsLoaded()) << c.what;
        EXPECT_TRUE(capture.Contains(c.logged)) << c.what;
        EXPECT_EQ(table.GetProbeInfo(5), nullptr) << c.what;
    }
}

TEST(JsonTable, BadRowIsLoggedAndSkippedWhileTheOthersLoad) {
    struct Case {
        const char* row;
        const char* reason;
    };
    // The reason is matched as a part of the log line. For the range cases, 4000000000 lies above
    // the int limit of 2147483647, and 1e39 above the float limit of about 3.4e38.
    const Case cases[] = {
        {R"(12)", "not an object"},
        {R"("text")", "not an object"},
        {R"([1])", "not an object"},
        {R"({"id": "2"})", "field \"id\" is not a whole number"},
        {R"({"id": 2.5})", "field \"id\" is not a whole number"},
        {R"({"id": 4000000000})", "field \"id\" is not a whole number in the int range"},
        {R"({"id": -4000000000})", "field \"id\" is not a whole number in the int range"},
        {R"({"id": true})", "field \"id\" is not a whole number"},
        {R"({"speed": "fast"})", "field \"speed\" is not a number"},
        {R"({"speed": 1e39})", "field \"speed\" is not a number in the float range"},
        {R"({"speed": -1e308})", "field \"speed\" is not a number in the float range"},
        {R"({"open": 1})", "field \"open\" is not true or false"},
        {R"({"text": 5})", "field \"text\" is not a text"},
        {R"({"text": {"zh": "x"}})", "field \"text\" is not a text"},
    };
    for (const Case& c : cases) {
        ProbeTable table;
        engine::LogCapture capture;
        // The bad row sits between two good ones, so a loader that stopped at it would lose id 3.
        // Rows are numbered from 0 in the message, which makes this one row 1.
        table.Initialize(std::string(R"({"itemList": [{"id": 1}, )") + c.row + R"(, {"id": 3}]})");
        EXPECT_EQ(Ids(table), (std::vector<int>{1, 3})) << c.row;
        EXPECT_TRUE(capture.Contains(std::string("Table file \"json/probe\": row 1 skipped: ") + c.reason)) << c.row;
    }
}

TEST(JsonTable, FirstLookupLoadsTheFileOnceThroughTheTableManager) {
    FakeTableFiles files;
    files.files["json/probe"] = R"({"itemList": [{"id": 4, "text": "four"}]})";
    ProbeTable table;
    EXPECT_FALSE(table.IsLoaded());

    ASSERT_NE(table.GetProbeInfo(4), nullptr);
    EXPECT_EQ(table.GetProbeInfo(4)->text, "four");
    EXPECT_EQ(table.GetProbeInfo(5), nullptr);
    // Three lookups, one of them a miss, share a single read.
    EXPECT_EQ(files.reads["json/probe"], 1);
}

TEST(JsonTable, MissingFileIsLoggedByNameOnceAndTheTableStaysEmpty) {
    FakeTableFiles files;
    ProbeTable table;
    engine::LogCapture capture;

    EXPECT_EQ(table.GetProbeInfo(1), nullptr);
    EXPECT_EQ(table.GetProbeInfo(2), nullptr);

    EXPECT_TRUE(capture.Contains("Table file \"json/probe\" is missing or unreadable"));
    // The second lookup reads no file but still reports its own miss.
    EXPECT_TRUE(capture.Contains("Probe error with ID: 2"));
    EXPECT_EQ(files.reads["json/probe"], 1) << "an empty table is not read again at each lookup";
}

} // namespace
