/*
 * Checks factory unlock conditions at three levels: the table that keeps the rows, Evaluate and
 * AllConditionsHold that judge them against live game state, and the card list whose lines show
 * the result and follow bus events. UnlockFixture loads the rows and a rank ladder, and tests then
 * move levels, titles, ranks and income across each edge. A card's lines change only when an event
 * reaches them or Start runs, so state changes and broadcasts are kept apart where that matters.
 * The last test runs the same path on the game's own JSON files.
 */
#include "economy/FactoryUnlockConditionList.h"
#include "economy/FactoryUnlockConditionProgress.h"
#include "tests/economy/EconomyFixture.h"
#include "tests/progression/ProgressionFixture.h"

#include "core/ObserverConfig.h"
#include "engine/platform/Log.h"
#include "progression/RankManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Key = EnFactoryUnlockConditionKey;

// Factory 2 has one row of every kind, in this order; factory 3 a unit count and an income it cannot read, a chef
// row and a row of an unknown kind.
constexpr const char* kConditionRows = R"({"itemList": [
    {"id": 2, "description": "units", "key": 3, "number": 0, "level": 0, "value": "", "totalProgress": "2"},
    {"id": 2, "description": "chef", "key": 4, "number": 0, "level": 0, "value": "", "totalProgress": ""},
    {"id": 2, "description": "waiter", "key": 6, "number": 0, "level": 0, "value": "", "totalProgress": ""},
    {"id": 2, "description": "guest", "key": 7, "number": 0, "level": 0, "value": "", "totalProgress": ""},
    {"id": 2, "description": "earn {0} a minute", "key": 8, "number": 0, "level": 0, "value": "1000",
     "totalProgress": ""},
    {"id": 2, "description": "title", "key": 1, "number": 0, "level": 3, "value": "", "totalProgress": "1"},
    {"id": 2, "description": "rival", "key": 9, "number": 0, "level": 2, "value": "", "totalProgress": "1"},
    {"id": 3, "description": "units", "key": 3, "number": 0, "level": 0, "value": "", "totalProgress": "three"},
    {"id": 3, "description": "earn", "key": 8, "number": 0, "level": 0, "value": "lots", "totalProgress": ""},
    {"id": 3, "description": "chef", "key": 4, "number": 0, "level": 0, "value": "", "totalProgress": ""},
    {"id": 3, "description": "odd", "key": 5, "number": 0, "level": 0, "value": "", "totalProgress": ""}]})";

// The path is built from a source directory fixed at compile time, so the working directory does
// not matter. A file that cannot be opened gives an empty string.
std::string ReadShipped(const std::string& name) {
    std::ifstream in(std::filesystem::path(KELMAR2_SOURCE_DIR) / "resources" / "json" / (name + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Adds a ladder to the economy. The base constructor runs first and gets the table texts, so the
// rank and title rows are in place before the RankManager is initialised.
class UnlockFixture : public EconomyFixture {
public:
    explicit UnlockFixture(std::map<std::string, std::string> files = Tables()) : EconomyFixture(files) {
        ranks = &game.world.GetWorld().CreateGameObject("Ladder").AddComponent<RankManager>();
        ranks->Init();
    }

    static std::map<std::string, std::string> Tables() {
        return {{"json/sceneUnlockCondition", kConditionRows},
                {"json/rank", ProgressionFixture::RankRows},
                {"json/title", ProgressionFixture::TitleRows}};
    }
    // Gives the first row of that kind. A missing kind throws, which ends the test as failed
    // instead of handing back a bad reference.
    static const FactoryUnlockConditionInfo& Row(int fid, Key key) {
        for (const auto& row : FactoryUnlockConditionTable::Instance().GetFactoryConditions(fid))
            if (row.Key() == key) return row;
        throw std::runtime_error("no such row");
    }
    // Every condition of factory 2 holds.
    void MeetAll() {
        // Factory 2 is judged by the factory before it, so units and staff of factory 1 are
        // raised. The two units at level 24 fill the target of "2", and title 3 and rank 2 match
        // the level column of their rows.
        SetUnit(11, 24);
        SetUnit(12, 24);
        Factory(1).SetCurChefLevel(3);
        Factory(1).SetCurWaiterLevel(3);
        Factory(1).SetCurGuestLevel(3);
        factories->SetCoinSpeed(BigNumber(1000));
        Scene().SetCurTitleID(3);
        ranks->GetRankData_id(2)->SetIsSaled_coin(true);
    }

    // Owned by the world's "Ladder" object, not by this pointer.
    RankManager* ranks = nullptr;
};

TEST(FactoryUnlockCondition, EachKindHoldsFromItsEdgeOn) {
    struct Case {
        Key key;
        std::function<void(UnlockFixture&)> justShort;
        std::function<void(UnlockFixture&)> reach;
        std::string curShort, curMet, top;
    };
    // Each case holds a state one step short and the step that completes it. For units, 11 at
    // level 24 and 12 at 23 shows 1 of 2, and raising 12 to 24 makes it 2. For the ladder, owning
    // rank 1 counts for nothing when the row asks for rank 2.
    const std::vector<Case> cases{
        {Key::unitTopLevel, [](UnlockFixture& f) { f.SetUnit(11, 24), f.SetUnit(12, 23); },
         [](UnlockFixture& f) { f.SetUnit(12, 24); }, "1", "2", "2"},
        {Key::chefLevel, [](UnlockFixture& f) { f.Factory(1).SetCurChefLevel(2); },
         [](UnlockFixture& f) { f.Factory(1).SetCurChefLevel(3); }, "2", "3", "3"},
        {Key::waiterLevel, [](UnlockFixture& f) { f.Factory(1).SetCurWaiterLevel(2); },
         [](UnlockFixture& f) { f.Factory(1).SetCurWaiterLevel(3); }, "2", "3", "3"},
        {Key::guestLevel, [](UnlockFixture& f) { f.Factory(1).SetCurGuestLevel(2); },
         [](UnlockFixture& f) { f.Factory(1).SetCurGuestLevel(3); }, "2", "3", "3"},
        {Key::incomeSpeed, [](UnlockFixture& f) { f.factories->SetCoinSpeed(BigNumber(999)); },
         [](UnlockFixture& f) { f.factories->SetCoinSpeed(BigNumber(1000)); }, "0", "1", ""},
        {Key::userTitle, [](UnlockFixture& f) { f.Scene().SetCurTitleID(2); },
         [](UnlockFixture& f) { f.Scene().SetCurTitleID(3); }, "0", "1", "1"},
        {Key::rankBuy, [](UnlockFixture& f) { f.ranks->GetRankData_id(1)->SetIsSaled_coin(true); },
         [](UnlockFixture& f) { f.ranks->GetRankData_id(2)->SetIsSaled_coin(true); }, "0", "1", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        UnlockFixture fixture;
        const FactoryUnlockConditionInfo& row = UnlockFixture::Row(2, c.key);
        c.justShort(fixture);
        const auto shortOf = FactoryUnlockConditionProgress::Evaluate(row);
        EXPECT_FALSE(shortOf.met);
        // A missing value turns into "-", which no case expects, so absent text cannot pass for an
        // empty one.
        EXPECT_EQ(shortOf.cur.value_or("-"), c.curShort);
        EXPECT_EQ(shortOf.top.value_or(""), c.top);
        c.reach(fixture);
        // The same row is judged again without reloading: the result comes from the game state at
        // the time of the call.
        const auto met = FactoryUnlockConditionProgress::Evaluate(row);
        EXPECT_TRUE(met.met);
        EXPECT_EQ(met.cur.value_or("-"), c.curMet);
    }
}

TEST(FactoryUnlockCondition, UnknownKindOrMissingPreviousFactoryNeverHolds) {
    UnlockFixture fixture;
    // The fourth row of factory 3 has key 5, a kind that is not judged. It stays unmet and offers
    // no current value to show.
    const auto odd =
        FactoryUnlockConditionProgress::Evaluate(FactoryUnlockConditionTable::Instance().GetFactoryConditions(3)[3]);
    EXPECT_FALSE(odd.met);
    EXPECT_FALSE(odd.cur.has_value());
    // A copy, so changing the id leaves the table's own row as it was.
    FactoryUnlockConditionInfo orphan = UnlockFixture::Row(2, Key::chefLevel);
    orphan.id = 1; // no factory 0 before it
    EXPECT_FALSE(FactoryUnlockConditionProgress::Evaluate(orphan).met);
}

TEST(FactoryUnlockConditionItem, IncomeLineShowsItsAmountAndStaysMetWhenTheSpeedFalls) {
    UnlockFixture fixture;
    FactoryUnlockConditionList card(2, 7);
    const FactoryUnlockConditionItem& income = card.Items()[4];
    // The row's value replaces {0} in the description, formatted by BigNumber and not copied as
    // raw text.
    EXPECT_EQ(income.text_conditionDes, "earn " + BigNumber(std::string("1000")).ToString() + " a minute");
    EXPECT_EQ(income.text_cur, "0");
    // Evaluate gives no target text for an income row, yet the line shows 1, so it reads as 0 of 1
    // or 1 of 1.
    EXPECT_EQ(income.text_top, "1");
    EXPECT_TRUE(income.isHelpShown);
    EXPECT_FALSE(card.Items()[1].isHelpShown);

    // An income line follows the speed only on the card right after the current factory, so
    // factory 1 must be current for card 2 to react.
    fixture.Scene().SetCurFactoryID(1);
    fixture.factories->SetCoinSpeed(BigNumber(1000));
    EXPECT_EQ(income.text_cur, "1");
    EXPECT_TRUE(income.IsOK && income.isGreen);

    // The text drops back to 0 with the speed, but once met, the line keeps IsOK and its green
    // colour.
    fixture.factories->SetCoinSpeed(BigNumber(10));
    EXPECT_EQ(income.text_cur, "0");
    EXPECT_TRUE(income.IsOK && income.isGreen);
}

TEST(FactoryUnlockConditionList, OpensOnlyWhenEveryShownLineIsMet) {
    UnlockFixture fixture;
    // Nine lines for seven rows: indexes 7 and 8 have no row to show and must not hold the card
    // shut later.
    FactoryUnlockConditionList card(2, 9);
    EXPECT_FALSE(card.Items()[7].isShown);
    EXPECT_FALSE(card.Items()[8].isShown);
    EXPECT_FALSE(card.CheckIsCanUnlock());
    EXPECT_FALSE(FactoryUnlockConditionProgress::AllConditionsHold(2));

    fixture.MeetAll();
    // Reads the game state directly, so it is true before the card has looked at its lines again.
    EXPECT_TRUE(FactoryUnlockConditionProgress::AllConditionsHold(2));
    fixture.Scene().SetCurFactoryID(1);
    int refreshes = 0;
    card.onRefreshed = [&] { ++refreshes; };
    card.Start();
    // One call for each of the seven lines with a row; the two hidden lines add none.
    EXPECT_EQ(refreshes, 7);
    EXPECT_TRUE(card.CheckIsCanUnlock());
}

TEST(FactoryUnlockConditionList, FactoryWithoutRowsKeepsItsLinesShownAndLocked) {
    UnlockFixture fixture;
    FactoryUnlockConditionList card(10, 2);
    EXPECT_TRUE(card.Items()[0].isShown);
    EXPECT_FALSE(card.CheckIsCanUnlock());
    // No rows means not unlockable. A plain "all of them hold" over an empty list would be true
    // and would open the factory.
    EXPECT_FALSE(FactoryUnlockConditionProgress::AllConditionsHold(10));
}

TEST(FactoryUnlockConditionList, EventsRecheckOnlyTheLinesOfTheirKindOnTheRightCard) {
    UnlockFixture fixture;
    FactoryUnlockConditionList card2(2, 7);
    FactoryUnlockConditionList card3(3, 4);
    ObserverManager& bus = *ObserverManager::Instance();
    // Both chefs are raised before any event is sent, so the checks below show which event makes
    // which card look.
    fixture.Factory(1).SetCurChefLevel(3);
    fixture.Factory(2).SetCurChefLevel(3);

    bus.Broadcast(ObserverConfig::waiter_change_check_condition, 1);
    EXPECT_FALSE(card2.Items()[1].IsOK); // a waiter change leaves the chef line alone
    // The event carries the factory whose chef changed, and the card of the next factory reacts: 1
    // reaches card 2, while card 3 keeps its old "1" although factory 2's chef is already at 3.
    bus.Broadcast(ObserverConfig::chef_change_check_condition, 1);
    EXPECT_TRUE(card2.Items()[1].IsOK);
    EXPECT_FALSE(card3.Items()[2].IsOK);
    EXPECT_EQ(card3.Items()[2].text_cur, "1");
    bus.Broadcast(ObserverConfig::chef_change_check_condition, 2);
    EXPECT_EQ(card3.Items()[2].text_cur, "3");
    EXPECT_TRUE(card3.Items()[2].IsOK && card3.Items()[2].isGreen);

    // With factory 2 current, it is card 3 that follows the income, so even 5000 leaves card 2's
    // line of 1000 unmet.
    fixture.Scene().SetCurFactoryID(2);
    fixture.factories->SetCoinSpeed(BigNumber(5000));
    EXPECT_FALSE(card2.Items()[4].IsOK); // the income of the card after the current factory only
    fixture.ranks->GetRankData_id(2)->SetIsSaled_coin(true);
    // Buying the rank alone does not move the line; it waits for the event that ends the sale
    // effect.
    EXPECT_FALSE(card2.Items()[6].IsOK);
    bus.Broadcast(ObserverConfig::rank_sale_effect_over);
    EXPECT_TRUE(card2.Items()[6].IsOK);
}

// Dropping a row would shift the card's later lines onto the wrong conditions and could keep the factory shut.
TEST(FactoryUnlockConditionTable, KeepsEveryRowItReadsAndLogsTheTargetsItCannotJudge) {
    // Created before the fixture, because the messages checked below are logged while the fixture
    // loads its tables.
    engine::LogCapture capture;
    UnlockFixture fixture;
    EXPECT_TRUE(capture.Contains(R"(factory 3 needs "three" units, not a whole number; never met)"));
    EXPECT_TRUE(capture.Contains(R"(factory 3 income target "lots" reads as zero; met at once)"));
    const auto& rows = FactoryUnlockConditionTable::Instance().GetFactoryConditions(3);
    // All four rows stay, so the chef row keeps index 2 behind two rows with unreadable targets.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[2].Key(), Key::chefLevel);
    EXPECT_FALSE(FactoryUnlockConditionProgress::Evaluate(rows[0]).met);
    // "lots" reads as zero, and any speed reaches a target of zero, whereas the unreadable unit
    // count above never holds.
    EXPECT_TRUE(FactoryUnlockConditionProgress::Evaluate(rows[1]).met);
    EXPECT_EQ(FactoryUnlockConditionTable::Instance().GetSceneUnlockConditionInfo(9), nullptr);
    EXPECT_TRUE(capture.Contains("FactoryUnlockConditionTable error with ID: 9"));
}

TEST(FactoryUnlockConditionTable, ShippedConditionsOfTheSecondFactoryAreAllUnmetOnAFreshProfile) {
    // Replaces the short test rows with ten tables from the resources folder, so rows and targets
    // are those the game itself loads.
    std::map<std::string, std::string> files;
    for (const char* name : {"sceneUnlockCondition", "rank", "title", "scene", "sceneUnit", "unitSellCoin",
                             "unitUpgradeCoin", "chef", "waiter", "guest"})
        files[std::string("json/") + name] = ReadShipped(name);
    UnlockFixture fixture(files);
    // Starts after loading, so only what the card logs while it is built and started counts.
    engine::LogCapture capture;
    FactoryUnlockConditionList card(2, 7);
    card.Start();
    EXPECT_EQ(card.Items().size(), 7u);
    for (const auto& item : card.Items()) {
        // A shown line with a row behind it at each of the seven places means that factory 2 has
        // at least seven conditions.
        EXPECT_TRUE(item.isShown && item.conditionInfo) << item.index;
        EXPECT_FALSE(item.IsOK) << item.index;
    }
    // The message is evaluated only when the check fails, and then there is at least one line, so
    // front() has something to return.
    EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front();
}

} // namespace
