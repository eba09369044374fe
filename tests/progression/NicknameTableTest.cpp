/*
 * Feeds small JSON tables to NicknameTable and checks the names drawn from them. A first and a
 * last name are picked separately and joined by a rule that depends on the system language. The
 * language and the random generator are global, so a test that depends on them sets them itself,
 * and the fixture puts the language back.
 */
#include "progression/NicknameTable.h"

#include "core/GeneralUtils.h"
#include "engine/platform/Random.h"
#include "tests/support/FakeTableFiles.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct NicknameTableTest : testing::Test {
    NicknameTable table;
    // The language outlives the test. Left at English, it would put a blank into the names the
    // following tests expect.
    void TearDown() override { GeneralUtils::SetSystemLanguage(SystemLanguage::ChineseSimplified); }
};

TEST_F(NicknameTableTest, FirstAndLastNameAreJoinedByABlankOnlyForEnglishAndVietnamese) {
    struct Case {
        SystemLanguage language;
        const char* name;
    };
    const Case cases[] = {
        {SystemLanguage::English, "Anna Li"},
        {SystemLanguage::Vietnamese, "Anna Li"},
        {SystemLanguage::ChineseSimplified, "AnnaLi"},
        {SystemLanguage::ChineseTraditional, "AnnaLi"},
        {SystemLanguage::Korean, "AnnaLi"},
        {SystemLanguage::Spanish, "AnnaLi"},
    };
    // With a single row the draw is certain, so only the joining can differ between languages.
    table.Initialize(R"({"itemList": [{"name": "Anna", "lastName": "Li"}]})");
    for (const Case& c : cases) {
        GeneralUtils::SetSystemLanguage(c.language);
        EXPECT_EQ(table.GetRandomName(), c.name) << SystemLanguageName(c.language);
    }
}

TEST_F(NicknameTableTest, FirstAndLastNameComeFromIndependentRowsAndAMissingLastNameLeavesTheFirstAlone) {
    table.Initialize(R"({"itemList": [{"name": "张", "lastName": "伟"}, {"name": "王"}]})");
    // A fixed seed makes the hundred draws the same on each run, so the four outcomes cannot be
    // missed by chance now and then.
    engine::Random::Global().Seed(3);
    std::set<std::string> names;
    for (int draw = 0; draw < 100; ++draw)
        names.insert(table.GetRandomName());

    // Two first names times two last-name entries give four results. \"张\" alone proves the
    // independence: it joins the first row's name with the second row's missing last name.
    EXPECT_EQ(names, (std::set<std::string>{"张伟", "王伟", "张", "王"}));
}

TEST_F(NicknameTableTest, FirstDrawLoadsTheNameTable) {
    FakeTableFiles files;
    // The file must be in place before the first draw, because the table is not initialised by
    // hand here.
    files.files["json/randomName"] = R"({"itemList": [{"name": "李", "lastName": "娜"}]})";

    EXPECT_EQ(table.GetRandomName(), "李娜");
    EXPECT_EQ(table.GetRandomName(), "李娜");
    // Two draws cost one read, so the loaded table is kept.
    EXPECT_EQ(files.reads["json/randomName"], 1);
}

TEST_F(NicknameTableTest, NewPlayersNicknameIsDrawnFromTheGamesNameTable) {
    // GetRandomNickname draws from the shared instance, so that one is filled and not the
    // fixture's own table.
    NicknameTable::Instance().Initialize(R"({"itemList": [{"name": "赵", "lastName": "敏"}]})");
    EXPECT_EQ(GeneralUtils::GetRandomNickname(), "赵敏");
}

} // namespace
