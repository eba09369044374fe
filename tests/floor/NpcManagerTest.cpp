// The special visitors' timetable, their taps and their bodies, on a small floor for every factory with the
// shipped visitor templates and figures, on the test world's manual clock.
#include "floor/NpcManager.h"
#include "core/GameManager.h"
#include "core/GameSceneData.h"
#include "core/GlobalData.h"
#include "economy/FactoryTable.h"
#include "economy/SceneSilder.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/components/ArmatureComponent.h"
#include "engine/components/ArmatureSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/Armature.h"
#include "engine/ui/RectTransform.h"
#include "floor/NPC.h"
#include "floor/NPCProgressBar.h"
#include "floor/RoleArmatureInfo.h"
#include "floor/RoleFeelTalkPanel.h"
#include "floor/RoleInScreen.h"
#include "tests/economy/FloorFixture.h"
#include "tests/support/GameSession.h"
#include "tests/support/GameUi.h"
#include "tests/support/RecordingBehaviour.h"
#include "ui/pages/PageConfig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// A quarter is exact in binary, so sums of frames carry no rounding and the tests can compare
// seconds with plain equality.
constexpr int kFps = 4; // frames of 0.25 s: the timers add up exactly

// A spot where a visitor stands, as an offset from its factory's layer.
struct Anchor {
    const char* name;
    float x, y;
};
// The names matter beyond the lookup in AddAnchors: a shown investor's object carries the name of
// its spot. The three investor spots enter the floor's list in this order.
const Anchor kAnchors[] = {{"pos_npc_stock", 2.75f, 0.2f},     {"pos_npc_rank", -2.75f, 0.2f},
                           {"pos_npc_braxil", 1.1f, -0.6f},    {"pos_npc_tousu", -0.55f, -2.75f},
                           {"pos_npc_touzi_1", 2.55f, -3.15f}, {"pos_npc_touzi_2", 1.85f, -3.3f},
                           {"pos_npc_touzi_3", 0.4f, -3.3f}};

// A page request's arguments as text: ids in decimal, sprite names as they are.
std::vector<std::string> ArgTexts(const PageArgs& args) {
    // Arguments of any other type in the variant would be left out of the result.
    std::vector<std::string> texts;
    for (const PageArg& arg : args) {
        if (const int* id = std::get_if<int>(&arg)) texts.push_back(std::to_string(*id));
        if (const std::string* text = std::get_if<std::string>(&arg)) texts.push_back(*text);
    }
    return texts;
}

// Runs the manager over a full row of factories. Tests pick a factory with Current, set stored
// counts and wait spans, let time pass with Play and then read the manager's visitor slots
// directly.
class NpcManagerTest : public testing::Test {
protected:
    NpcManagerTest() {
        // Waits, bodies and visitor kinds are drawn at random; the seed makes the draws repeat
        // from run to run.
        engine::Random::Global().Seed(7);
        engine::World& world = World();
        // The figures are loaded before the manager makes visitors, whose bodies are looked up
        // here by name.
        engine::ArmatureSystem::Of(world).Registry().LoadDirectory(GameSession::ResourcesRoot() / "skeleton");
        sound = &floors.economy.game.AddSoundController({"sound/oh", "sound/heng", "sound/en"});
        for (int fid = 1; fid <= FactoryTable::FactoryCount; ++fid)
            AddAnchors(*floorList.emplace_back(&floors.AddFloor(fid, {})));
        engine::GameObject& object = world.CreateGameObject("npcs");
        manager = &object.AddComponent<NpcManager>();
        manager->template_npc_stock = "Prefab/Role/Npc_stock";
        manager->template_npc_touzi = "Prefab/Role/Npc_touzi";
        manager->template_npc_zhibo = "Prefab/Role/Npc_zhibo";
        manager->template_npc_rank = "Prefab/Role/Npc_rank";
        manager->template_npc_braxil_list = {"Prefab/Role/Npc_braxil"};
        manager->template_npc_tousu_list = {"Prefab/Role/Npc_tousu_1", "Prefab/Role/Npc_tousu_2"};
        manager->touziNpcDBDataList = {"npc_touzi_1", "npc_touzi_2"};
        // The tipster's slot stands still when no stock plays are left, so the fixture grants
        // some.
        GlobalData::SetDailyCanStockNum(3);
        manager->Init();
        // Factory 1 draws no timed visitors, so none can turn up while the fixture is still being
        // set up.
        Current(1);
        // Because the spans are worked out in this frame, a test that changes a stored count
        // afterwards must set the matching timeSpan itself.
        Play(1.0 / kFps); // the manager starts: the spans from the stored counts
        for (FactoryItem* floor : floorList)
            floor->Unlock(); // visitors stand on the current factory, the highest unlocked one
    }

    engine::World& World() { return floors.economy.game.world.GetWorld(); }
    GameSceneData& Scene() { return floors.economy.Scene(); }
    void Current(int fid) { Scene().SetCurFactoryID(fid); }
    void Play(double seconds) { floors.economy.game.world.Step(seconds, kFps); }

    // The points hang under the factory's layer, so the same offsets serve for floors at different
    // heights.
    void AddAnchors(FactoryItem& floor) {
        for (const Anchor& anchor : kAnchors) {
            engine::GameObject& point = World().CreateGameObject(anchor.name, &floor.factoryLayer->GetTransform());
            point.GetTransform().SetLocalPosition({anchor.x, anchor.y, 0});
            const std::string name = anchor.name;
            if (name == "pos_npc_stock") floor.pos_npc_stock = &point.GetTransform();
            if (name == "pos_npc_rank") floor.pos_npc_rank = &point.GetTransform();
            if (name == "pos_npc_braxil") floor.pos_npc_braxil = &point.GetTransform();
            if (name == "pos_npc_tousu") floor.pos_npc_tousu = &point.GetTransform();
            if (name.starts_with("pos_npc_touzi")) floor.pos_npc_touziList.emplace_back(&point.GetTransform());
        }
    }

    // Adds the offset to the layer's world position, which holds as long as the layer is neither
    // turned nor scaled. The factory must be one the fixture built, since the cast is not checked;
    // an unknown name gives the zero vector.
    engine::Vector3 AnchorOf(int fid, const std::string& name) {
        auto* floor = dynamic_cast<FactoryItem*>(floors.economy.factories->GetFactoryItem(fid));
        for (const Anchor& anchor : kAnchors)
            if (anchor.name == name) {
                engine::Vector3 at = floor->factoryLayer->GetTransform().Position();
                return {at.x + anchor.x, at.y + anchor.y, at.z};
            }
        return {};
    }

    // Plays until `shown` holds, in frames of 0.25 s; the seconds it took, or none within `limit`.
    template <class F> std::optional<double> SecondsUntil(F shown, double limit) {
        // The condition is tested before a frame is played, so one that already holds takes 0
        // seconds, and 30 means exactly 120 frames. The world is left in the frame where it first
        // held, so a following call measures from there. A condition first met at `limit` itself
        // still counts.
        for (double t = 0; t <= limit; t += 1.0 / kFps) {
            if (shown()) return t;
            Play(1.0 / kFps);
        }
        return std::nullopt;
    }

    // Compares x and y within a small tolerance; depth is left out.
    static bool At(const NPC& npc, engine::Vector3 where) {
        const engine::Vector3 at = npc.GetTransform().Position();
        return std::abs(at.x - where.x) < 1e-4f && std::abs(at.y - where.y) < 1e-4f;
    }

    // Declared first, so it is there before the floors log anything and is destroyed after them.
    engine::LogCapture log;
    FloorFixture floors;
    std::vector<FactoryItem*> floorList;
    engine::RecordingAudioBackend* sound = nullptr;
    NpcManager* manager = nullptr;
};

// ---- which visitors come to which factory

TEST_F(NpcManagerTest, EachFactoryDrawsItsOwnSetOfVisitors) {
    struct Case {
        int factory;
        bool tipsterOrHost, investors, complainer;
    };
    // The sets grow with the factory number: none at 1, the tipster from 2, investors from 3, the
    // complainer from 4. Factory 9 shows that nothing changes further up.
    for (const Case& c : {Case{1, false, false, false}, Case{2, true, false, false}, Case{3, true, true, false},
                          Case{4, true, true, true}, Case{9, true, true, true}}) {
        SCOPED_TRACE(c.factory);
        GlobalData::SetDailyTousuNum(0);
        GlobalData::SetTouziNpcShowNum(0);
        GlobalData::SetStockNpcShowNum(0);
        Current(c.factory);
        manager->HandleTousuClick();
        manager->HandleStockCick();
        // Walks a copy of the list, because sending an investor off takes it out of touziNpcList.
        for (const auto& investor : std::vector(manager->touziNpcList))
            manager->HandleTouziCick(*investor);
        // Elapsed times and spans go back to those of a day without visitors, so one case's
        // waiting does not shorten the next one's.
        manager->time_touzi = manager->time_stock = manager->time_tousu = 0;
        manager->timeSpan_touzi = NpcManager::TouziSpan(0);
        manager->timeSpan_stock = NpcManager::StockSpan(0);
        manager->timeSpan_tousu = NpcManager::TousuSpan(0);
        std::set<EmNPCType> seen;
        // The longest first wait is the complainer's 600 s, so 700 s lets each kind come at least
        // once. Looking after every frame also catches visitors that leave again before the end.
        for (int frame = 0; frame < 700 * kFps; ++frame) {
            Play(1.0 / kFps);
            if (manager->npc_stock) seen.insert(manager->npc_stock->npcType);
            if (!manager->touziNpcList.empty()) seen.insert(EmNPCType::touzi);
            if (manager->npc_tousu) seen.insert(EmNPCType::tousu);
        }
        EXPECT_EQ(seen.contains(EmNPCType::stock) || seen.contains(EmNPCType::zhibo), c.tipsterOrHost);
        EXPECT_EQ(seen.contains(EmNPCType::touzi), c.investors);
        EXPECT_EQ(seen.contains(EmNPCType::tousu), c.complainer);
        if (c.factory == 2) {
            EXPECT_FALSE(seen.contains(EmNPCType::zhibo)) << "factory 2 always has the tipster";
        }
        EXPECT_FALSE(manager->npc_rank) << "the rival comes only when asked";
    }
}

TEST_F(NpcManagerTest, NoVisitorComesWhileTheTutorialRuns) {
    GlobalData::SetGuideStage(10);
    // Factory 4 draws all the timed kinds, so here it is the tutorial alone that keeps them away.
    Current(4);
    // More than twice the first complainer's wait of 600 s. The counts must stay at 0 as well, so
    // no visit is used up unseen.
    Play(1300);
    EXPECT_FALSE(manager->npc_tousu);
    EXPECT_FALSE(manager->npc_stock);
    EXPECT_TRUE(manager->touziNpcList.empty());
    EXPECT_EQ(GlobalData::DailyTousuNum(), 0);
    EXPECT_EQ(GlobalData::TouziNpcShowNum(), 0);
}

// ---- the complainer

TEST_F(NpcManagerTest, TheDaysComplainersComeOnTheirSpansAndNoneAfterTheFifth) {
    struct Case {
        int stored;
        std::optional<double> first; // seconds until the first of the scene
        int storedAfter;
    };
    // The wait is 600 s times one more than the stored count: 2 gives 3 * 600 = 1800. A negative
    // count is treated as 0, so -3 waits 600 s and is stored as 1 afterwards. With 5 stored the
    // day's visits are used up.
    for (const Case& c :
         {Case{0, 600, 1}, Case{-3, 600, 1}, Case{2, 1800, 3}, Case{4, 3000, 5}, Case{5, std::nullopt, 5}}) {
        SCOPED_TRACE(c.stored);
        GlobalData::SetDailyTousuNum(c.stored);
        Current(4);
        manager->HandleTousuClick();
        manager->timeSpan_tousu = NpcManager::TousuSpan(c.stored);
        // The limit lies just past the longest wait, 3000 s. For the fifth case the empty optional
        // is the expected result.
        const auto took = SecondsUntil([&] { return static_cast<bool>(manager->npc_tousu); }, 3100);
        EXPECT_EQ(took, c.first);
        // Read straight from the store, with a default no case expects, so a count kept in memory
        // but not written would fail.
        EXPECT_EQ(floors.economy.game.Store().GetInt("KELMAR2_dailyTousuNum", -99), c.storedAfter)
            << "counted and stored as it is shown";
    }
}

TEST_F(NpcManagerTest, ALeftAloneComplainerCostsOneReputationEachTenSecondsAndLeavesAfterTwoMinutes) {
    GlobalData::SetDailyTousuNum(0);
    Current(4);
    manager->timeSpan_tousu = NpcManager::TousuSpan(0);
    World().GetTime().SetTimeScale(2); // the frenzy's double speed does not hurry visitors
    Play(600);
    ASSERT_TRUE(manager->npc_tousu);
    // A leaving complainer is switched off, not destroyed at once, so this reference can still be
    // read after the manager's slot is empty.
    NPC& complainer = *manager->npc_tousu;
    EXPECT_TRUE(At(complainer, AnchorOf(4, "pos_npc_tousu")));
    const int happy = Scene().Happy();
    // One frame short of ten seconds, to pin the loss to the exact frame in which the tenth second
    // is completed.
    Play(9.75);
    EXPECT_EQ(Scene().Happy(), happy);
    Play(0.25);
    EXPECT_EQ(Scene().Happy(), happy - 1);
    Play(50);
    EXPECT_EQ(Scene().Happy(), happy - 6);
    // 60 of the 120 seconds have passed, so half of the 100 wide bar is left.
    EXPECT_FLOAT_EQ(complainer.progressBar->img_progress->SizeDelta().x, 50);
    Play(60);
    // At exactly 120 s the twelfth point is lost and the complainer still stands; it takes time
    // beyond the 120 to send it away.
    ASSERT_TRUE(manager->npc_tousu) << "still there at 120 s";
    EXPECT_EQ(Scene().Happy(), happy - 12);
    Play(0.25);
    EXPECT_FALSE(manager->npc_tousu) << "gone in the first frame after 120 s";
    EXPECT_FALSE(complainer.GetGameObject().ActiveSelf());
    // The second of the day waits 1200 s from the first one's leaving.
    EXPECT_EQ(SecondsUntil([&] { return static_cast<bool>(manager->npc_tousu); }, 1300), 1200);
}

TEST_F(NpcManagerTest, TheComplaintPageSendsTheComplainerAwayAndRestartsTheWait) {
    GlobalData::SetDailyTousuNum(0);
    Current(5);
    manager->timeSpan_tousu = NpcManager::TousuSpan(0);
    // The visit is 30 s old when the page ends it, well before it would end by itself.
    Play(630);
    ASSERT_TRUE(manager->npc_tousu);
    manager->HandleTousuClick();
    EXPECT_FALSE(manager->npc_tousu);
    manager->HandleTousuClick(); // nothing shown: nothing happens
    // One complainer is counted by now, so the wait is 2 * 600 s, measured from the first click.
    // The second click must not have restarted or shortened it.
    EXPECT_EQ(SecondsUntil([&] { return static_cast<bool>(manager->npc_tousu); }, 1300), 1200);
}

// ---- investors

TEST_F(NpcManagerTest, InvestorsComeThirtySecondsApartThenLaterAndNeverMoreThanThree) {
    GlobalData::SetTouziNpcShowNum(0);
    Current(3);
    manager->timeSpan_touzi = NpcManager::TouziSpan(0);
    const auto count = [&] { return manager->touziNpcList.size(); };
    // Each measurement starts in the frame where the last investor appeared, so the two results of
    // 30 are separate waits, not times since the start.
    EXPECT_EQ(SecondsUntil([&] { return count() == 1; }, 100), 30);
    EXPECT_EQ(SecondsUntil([&] { return count() == 2; }, 100), 30);
    const auto third = SecondsUntil([&] { return count() == 3; }, 500);
    ASSERT_TRUE(third);
    // From the third investor on the wait is drawn at random, from 240 s up to but not including
    // 480 s.
    EXPECT_GE(*third, 240);
    EXPECT_LT(*third, 480);
    EXPECT_EQ(floors.economy.game.Store().GetInt("KELMAR2_touziNpcShowNum", 0), 3);
    std::set<std::string> names;
    for (const auto& investor : manager->touziNpcList)
        names.insert(investor->GetGameObject().Name());
    // Three different names mean that no two investors share a spot.
    EXPECT_EQ(names, (std::set<std::string>{"pos_npc_touzi_1", "pos_npc_touzi_2", "pos_npc_touzi_3"}));
    // Over four times the longest wait: the timer must not pile up visits while the spots are
    // full.
    Play(2000);
    EXPECT_EQ(count(), 3u) << "no fourth, and the wait holds";
    EXPECT_EQ(GlobalData::TouziNpcShowNum(), 3);
    // A tap frees the second spot, which the next investor takes, a full wait later.
    NPC& second = *manager->touziNpcList[1];
    manager->HandleTouziCick(second);
    // On leaving, the investor gives up the name of its spot for the general one.
    EXPECT_EQ(second.GetGameObject().Name(), NpcManager::TouziName);
    const auto next = SecondsUntil([&] { return count() == 3; }, 500);
    ASSERT_TRUE(next);
    // A full wait even after the 2000 s above, so the time spent with all spots taken does not
    // count toward the next visit.
    EXPECT_GE(*next, 240);
    EXPECT_TRUE(At(*manager->touziNpcList.back(), AnchorOf(3, "pos_npc_touzi_2")));
}

TEST_F(NpcManagerTest, AnInvestorFindingEverySpotTakenStandsAtTheOrigin) {
    auto* floor = dynamic_cast<FactoryItem*>(floors.economy.factories->GetFactoryItem(3));
    // Leaves the first spot alone, so the second investor finds none free.
    floor->pos_npc_touziList.resize(1);
    Current(3);
    manager->timeSpan_touzi = NpcManager::TouziSpan(0);
    // Two waits of 30 s bring exactly two investors.
    Play(60);
    ASSERT_EQ(manager->touziNpcList.size(), 2u);
    EXPECT_TRUE(At(*manager->touziNpcList[0], AnchorOf(3, "pos_npc_touzi_1")));
    EXPECT_TRUE(At(*manager->touziNpcList[1], {0, 0, 0}));
}

TEST_F(NpcManagerTest, EachInvestorWearsOneOfTheInvestorBodies) {
    Current(3);
    // A one-second span replaces the usual wait, so each round of two seconds brings an investor.
    manager->timeSpan_touzi = 1;
    std::set<std::string> bodies;
    for (int i = 0; i < 12; ++i) {
        Play(2);
        ASSERT_FALSE(manager->touziNpcList.empty());
        NPC& investor = *manager->touziNpcList.back();
        const RoleArmatureInfo* info = investor.roleInfo();
        ASSERT_TRUE(info && info->armature);
        // The body hangs directly under the visitor, so it moves and is hidden together with it.
        EXPECT_EQ(info->armature->GetGameObject().GetTransform().Parent(), &investor.GetTransform());
        bodies.insert(info->armature->GetArmature().DataName());
        manager->HandleTouziCick(investor);
        // Set again after the investor has left, because the next wait would otherwise be the
        // regular long one.
        manager->timeSpan_touzi = 1;
    }
    EXPECT_EQ(bodies, (std::set<std::string>{"npc_touzi_1", "npc_touzi_2"}));
}

TEST_F(NpcManagerTest, EmptyBodyOrTemplateListsShowNoVisitorAndSaySo) {
    // Emptied after Init, so the manager meets the empty lists when a visit falls due and not
    // during setup.
    manager->touziNpcDBDataList.clear();
    manager->template_npc_tousu_list.clear();
    GlobalData::SetDailyTousuNum(0);
    Current(4);
    manager->timeSpan_tousu = NpcManager::TousuSpan(0);
    // Long enough for the investor's 30 s and the complainer's 600 s to run out. A visit that
    // fails must not use up one of the day's count, hence the zeros below.
    Play(700);
    EXPECT_TRUE(manager->touziNpcList.empty());
    EXPECT_FALSE(manager->npc_tousu);
    EXPECT_EQ(GlobalData::TouziNpcShowNum(), 0);
    EXPECT_EQ(GlobalData::DailyTousuNum(), 0);
    EXPECT_TRUE(log.Contains("no investor bodies"));
    EXPECT_TRUE(log.Contains("no complainer template"));
}

// ---- tipster or host

TEST_F(NpcManagerTest, TipstersComeAMinuteAfterTheLastLeftThenThreeMinutesAndStayAMinute) {
    GlobalData::SetStockNpcShowNum(0);
    Current(2);
    manager->timeSpan_stock = NpcManager::StockSpan(0);
    const auto shown = [&] { return static_cast<bool>(manager->npc_stock); };
    const auto gone = [&] { return !manager->npc_stock; };
    // The wait depends on how many have been shown: 60 s at counts 0 and 1, 180 s at 2 and 3. As
    // the previous round ends in the frame of the leaving, each wait is measured from there.
    for (const double wait : {60.0, 60.0, 180.0, 180.0}) {
        SCOPED_TRACE(wait);
        EXPECT_EQ(SecondsUntil(shown, 200), wait);
        EXPECT_EQ(manager->npc_stock->npcType, EmNPCType::stock);
        EXPECT_TRUE(At(*manager->npc_stock, AnchorOf(2, "pos_npc_stock")));
        EXPECT_EQ(SecondsUntil(gone, 100), 60);
    }
    // Four came although the fixture granted three stock plays: showing a tipster does not spend
    // one.
    EXPECT_EQ(GlobalData::StockNpcShowNum(), 4);
}

TEST_F(NpcManagerTest, WithNoStockPlaysLeftTheSlotHoldsStill) {
    Current(6);
    manager->timeSpan_stock = NpcManager::StockSpan(0);
    Play(70);
    ASSERT_TRUE(manager->npc_stock);
    // Taken away while the tipster is on show, to see that its stay of 60 s freezes too and not
    // just the wait for the next.
    GlobalData::SetDailyCanStockNum(0);
    Play(300);
    EXPECT_TRUE(manager->npc_stock) << "a shown visitor neither counts down nor leaves";
    manager->HandleStockCick();
    // With the slot empty and no plays left, ten minutes bring nobody, and the count keeps the one
    // visit.
    Play(600);
    EXPECT_FALSE(manager->npc_stock);
    EXPECT_EQ(GlobalData::StockNpcShowNum(), 1);
}

TEST_F(NpcManagerTest, AwayFromFactoryTwoTheSlotGoesToTipsterOrHost) {
    Current(7);
    std::set<EmNPCType> kinds;
    for (int i = 0; i < 20; ++i) {
        // Shortened at the start of each round, since sending the visitor off is followed by a
        // regular wait. Twenty rounds give both kinds room to be drawn.
        manager->timeSpan_stock = 1;
        Play(1.5);
        ASSERT_TRUE(manager->npc_stock);
        kinds.insert(manager->npc_stock->npcType);
        manager->HandleStockCick();
    }
    EXPECT_EQ(kinds, (std::set<EmNPCType>{EmNPCType::stock, EmNPCType::zhibo}));
}

// ---- the rival

TEST_F(NpcManagerTest, TheRivalOfEachFactoryPlaysItsFigureAnimation) {
    struct Case {
        int factory, rankID;
        const char* animation;
    };
    // The animation is the rival's ID passed through FixRankNpcID: 19 plays "5" and 5 plays "19",
    // while 17 and 1 play their own number.
    for (const Case& c : {Case{1, 19, "5"}, Case{2, 17, "17"}, Case{8, 5, "19"}, Case{10, 1, "1"}}) {
        SCOPED_TRACE(c.factory);
        Current(c.factory);
        EXPECT_EQ(manager->GetCurShowNPCRankID(), c.rankID);
        manager->ShowRankNpc();
        ASSERT_TRUE(manager->npc_rank);
        NPC& rival = *manager->npc_rank;
        // Read before a frame is played, as "hold" takes over in the next one and would hide the
        // figure's own animation.
        EXPECT_EQ(rival.roleInfo()->armature->GetArmature().LastAnimationName(), c.animation);
        EXPECT_TRUE(At(rival, AnchorOf(c.factory, "pos_npc_rank")));
        Play(0.25);
        EXPECT_EQ(rival.ris()->curActName, "hold") << "asked for at the end of the frame";
        // The head uses the ID as it is, not the swapped one: factory 1 shows "rival_19" although
        // its animation is "5".
        EXPECT_EQ(rival.roleInfo()->armature->GetArmature().SlotDisplay("head"), "rival_" + std::to_string(c.rankID))
            << "the face of the rival whose page a tap opens, kept while it holds";
        manager->HandleRankClick();
    }
}

TEST_F(NpcManagerTest, ARivalAskedForDuringAFrameHoldsOnceItsFigureHasStarted) {
    Current(1);           // on screen
    static CallLog calls; // outlives the fixture's world, which records the asker's OnDestroy
    auto& asker = World().CreateGameObject("asker").AddComponent<RecordingBehaviour>("asker", calls);
    // Asks from inside an update, so the rival's figure is made in the middle of a frame and has
    // not started yet. The check on the slot keeps later frames from asking again.
    asker.onUpdate = [&] {
        if (!manager->npc_rank) manager->ShowRankNpc();
    };
    Play(1);
    ASSERT_TRUE(manager->npc_rank);
    const engine::Armature& body = manager->npc_rank->roleInfo()->armature->GetArmature();
    // The name alone would not prove that the body moves, since a stopped one may keep its last
    // animation name; that is why playing is checked too.
    EXPECT_EQ(body.LastAnimationName(), "hold");
    EXPECT_TRUE(body.IsPlaying()) << "a new copy's figure stops its body when it starts";
    EXPECT_EQ(body.SlotDisplay("head"), "rival_19") << "factory 1's rival";
}

TEST_F(NpcManagerTest, TheRivalStaysTwoMinutesAndAskingAgainRestartsThem) {
    Current(8);
    manager->ShowRankNpc();
    Play(100);
    manager->ShowRankNpc();
    NPC* rival = manager->npc_rank.Get();
    // By now 219.75 s have passed since the first request but 119.75 s since the second, so the
    // stay can only be counted from the second.
    Play(119.75);
    EXPECT_EQ(manager->npc_rank.Get(), rival) << "the same rival, its stay restarted";
    // The rival is gone at exactly 120 s, a frame earlier in its stay than the complainer, which
    // still stands at that moment.
    Play(0.25);
    EXPECT_FALSE(manager->npc_rank);
    manager->HandleRankClick(); // nothing shown: nothing happens
}

TEST_F(NpcManagerTest, OutsideTheTenFactoriesThereIsNoRival) {
    // The ladder covers factories 1 to 10; the cases sit just below, just above and at a negative
    // number.
    for (const int fid : {0, 11, -2}) {
        SCOPED_TRACE(fid);
        Current(fid);
        EXPECT_EQ(manager->GetCurShowNPCRankID(), -1);
        manager->ShowRankNpc();
        EXPECT_FALSE(manager->npc_rank);
    }
    EXPECT_TRUE(log.Contains("no ladder rival"));
}

TEST(NpcManagerRankIds, TheFigureAnimationSwapsTwoPairsOfIds) {
    // The swap undoes itself: 6 gives 20 and 20 gives 6. Other numbers pass through unchanged,
    // including 0 and the -1 that stands for no rival.
    const std::vector<std::pair<int, int>> cases{{6, 20}, {20, 6}, {5, 19}, {19, 5}, {1, 1}, {7, 7}, {0, 0}, {-1, -1}};
    for (const auto& [id, expected] : cases)
        EXPECT_EQ(NpcManager::FixRankNpcID(id), expected) << id;
}

// ---- taps

TEST_F(NpcManagerTest, ATapOpensTheVisitorsPageByName) {
    // `leaves` tells whether the tap itself sends the visitor off. The complainer and the rival
    // stay standing behind their page.
    struct Case {
        EmNPCType type;
        std::string_view page;
        std::vector<std::string> args; // "<body>": the face of the body the visitor wears
        bool leaves;
        const char* sound;
    };
    Current(8);
    const std::vector<Case> cases{
        {EmNPCType::touzi, PageConfig::PageInvestor, {"<body>_head"}, true, "sound/oh"},
        {EmNPCType::tousu, PageConfig::PageComplaint, {"<body>_head_angry"}, false, "sound/heng"},
        {EmNPCType::rank, PageConfig::PageNPCTuchao, {"5"}, false, "sound/en"},
        {EmNPCType::stock, PageConfig::PageStockGetReward, {}, true, "sound/en"},
        {EmNPCType::zhibo, PageConfig::PageZhubo, {}, true, "sound/oh"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        ForgetPageRequests();
        // Keeps the count from building up over the cases, as the day's complainers end after the
        // fifth.
        GlobalData::SetDailyTousuNum(0);
        // The three timed slots fall due almost at once, whichever visitor the case needs.
        manager->timeSpan_tousu = 0.25f;
        manager->timeSpan_touzi = 0.25f;
        manager->timeSpan_stock = 0.25f;
        if (c.type == EmNPCType::rank) manager->ShowRankNpc();
        NPC* npc = nullptr;
        // At most 40 frames, or 10 s. The loop is needed for the tipster and the host, who share
        // one slot and are drawn by chance.
        for (int i = 0; i < 40 && !npc; ++i) {
            Play(0.25);
            if (c.type == EmNPCType::rank) npc = manager->npc_rank.Get();
            if (c.type == EmNPCType::tousu) npc = manager->npc_tousu.Get();
            if (c.type == EmNPCType::touzi && !manager->touziNpcList.empty()) npc = manager->touziNpcList[0].Get();
            if (manager->npc_stock && manager->npc_stock->npcType == c.type) npc = manager->npc_stock.Get();
            // The other kind came: send it off and wait the short span again, whatever the draws before were.
            if (!npc && manager->npc_stock) {
                manager->HandleStockCick();
                manager->timeSpan_stock = 0.25f;
            }
        }
        ASSERT_TRUE(npc);
        npc->OnPointerUp({});
        const auto requests = PageRequests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].name, c.page);
        std::vector<std::string> expected = c.args;
        const std::string body = npc->roleInfo()->armature->GetArmature().DataName();
        // "<body>" is six characters long, so the rest of the text follows the figure's name:
        // npc_touzi_1 with "<body>_head" becomes "npc_touzi_1_head".
        for (std::string& arg : expected)
            if (arg.starts_with("<body>")) arg = body + arg.substr(6);
        EXPECT_EQ(ArgTexts(requests[0].args), expected);
        EXPECT_EQ(npc->GetGameObject().ActiveSelf(), !c.leaves);
        ASSERT_FALSE(sound->Played().empty());
        EXPECT_EQ(sound->Played().back(), c.sound);
        // From here on the floor is emptied for the next case, so that a visitor left over from
        // this one is not taken for the one it waits for.
        ForgetPageRequests();
        manager->HandleRankClick();
        manager->HandleTousuClick();
        manager->HandleStockCick();
        for (const auto& investor : std::vector(manager->touziNpcList))
            manager->HandleTouziCick(*investor);
    }
}

TEST_F(NpcManagerTest, TapsThroughAPageOrDuringASlideDoNothing) {
    Current(8);
    manager->ShowRankNpc();
    Play(0.25);
    NPC& rival = *manager->npc_rank;
    // A state that blocks taps, with a function that switches it on or off.
    struct Case {
        const char* what;
        void (*set)(bool on);
    };
    const Case cases[] = {
        {"sliding", [](bool on) { SceneSilder::isSilding = on; }},
        {"page open",
         [](bool on) {
             if (on)
                 PageManager::Instance()->ShowPage_noPool(PageConfig::PageCopyright);
             else
                 ForgetPageRequests();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ForgetPageRequests();
        c.set(true);
        // Counted after the state is set, so the page opened by the second case is part of the
        // starting number and not taken for a result of the tap.
        const std::size_t before = PageRequests().size();
        const std::size_t sounds = sound->Played().size();
        rival.OnPointerUp({});
        EXPECT_EQ(PageRequests().size(), before);
        EXPECT_EQ(sound->Played().size(), sounds);
        // The sliding flag is static and would otherwise reach into the next case and into other
        // tests.
        c.set(false);
    }
    // The same rival is tapped again with both states off, which proves that the silence above
    // came from them and not from the rival.
    rival.OnPointerUp({});
    EXPECT_EQ(PageRequestNames(), PageNameList{PageConfig::PageNPCTuchao}) << "the tap works again";
}

// ---- bodies, bubbles and bars

TEST_F(NpcManagerTest, ABodyThatCannotBeBuiltKeepsTheOldOne) {
    NPC* npc = manager->GetNPC(EmNPCType::touzi);
    ASSERT_TRUE(npc);
    Play(0.25);
    // A reference that turns false once its object is destroyed, so it can be asked about the old
    // body at the end.
    const engine::Ref<engine::ArmatureComponent> old = npc->roleInfo()->armature;
    // An unknown figure is refused before the present body is given up, so the visitor is never
    // left without one.
    EXPECT_FALSE(npc->UpdateBody("no_such_figure"));
    EXPECT_EQ(npc->roleInfo()->armature.Get(), old.Get());
    EXPECT_TRUE(npc->UpdateBody("npc_touzi_2"));
    engine::ArmatureComponent* body = npc->roleInfo()->armature.Get();
    EXPECT_NE(body, old.Get());
    EXPECT_EQ(body->GetArmature().LastAnimationName(), "hold");
    EXPECT_EQ(body->GetTransform().LocalPosition().x, 0);
    // The replaced body goes away as the world runs on, so its reference is tested after a frame
    // and not straight after the change.
    Play(0.25);
    EXPECT_FALSE(old) << "the old body is gone";
}

TEST_F(NpcManagerTest, OnlyTheVipListensForTheStartOfItsPayments) {
    for (const EmNPCType type : {EmNPCType::braxil, EmNPCType::touzi}) {
        SCOPED_TRACE(static_cast<int>(type));
        NPC* npc = manager->GetNPC(type);
        ASSERT_TRUE(npc);
        int calls = 0;
        npc->eventFrameAction = [&] { ++calls; };
        // Lets the figure start first, as its start stops the body and would cut off an animation
        // asked for earlier.
        Play(0.25);
        npc->PlayAnimation("hold");
        Play(1.5);
        // The VIP's "hold" throws his money at 0.29 s, 0.86 s and 1.43 s of these 1.5 s.
        EXPECT_EQ(calls, type == EmNPCType::braxil ? 3 : 0);
        // The function refers to `calls`, which ends with this pass while the visitor lives on.
        npc->eventFrameAction = nullptr;
    }
}

TEST_F(NpcManagerTest, TheVipsBodyComesFromTheFactorysShareOfTheList) {
    // Plain letters will do, because getBraxilTemplate hands back a name and nothing is built from
    // it here.
    manager->template_npc_braxil_list = {"a", "b", "c", "d", "e"};
    struct Case {
        int factory;
        std::set<std::string> allowed;
    };
    for (const Case& c :
         {Case{1, {"a"}}, Case{2, {"a", "b"}}, Case{3, {"a", "b", "c"}}, Case{7, {"a", "b", "c", "d", "e"}}}) {
        SCOPED_TRACE(c.factory);
        Current(c.factory);
        std::set<std::string> seen;
        // Eighty draws from at most five names, so that each allowed one turns up and a forbidden
        // one would too. Factory 2 draws from the first two, factory 7 from all five, as the list
        // has no more.
        for (int i = 0; i < 80; ++i)
            seen.insert(manager->getBraxilTemplate());
        EXPECT_EQ(seen, c.allowed);
    }
    manager->template_npc_braxil_list = {"only"};
    Current(3);
    EXPECT_EQ(manager->getBraxilTemplate(), "only") << "a short list is drawn from as far as it goes";
}

TEST(NPCProgressBar, TheBarShowsTheShareLeftWithinItsWidth) {
    TestWorld test;
    engine::GameObject& object = test.GetWorld().CreateGameObject("bar");
    auto& fill = test.GetWorld().CreateGameObject("fill", &object.GetTransform()).AddComponent<engine::RectTransform>();
    auto& bar = object.AddComponent<NPCProgressBar>();
    bar.img_progress = &fill;
    // The full width is 100, so 0.5 gives 50 and 0.01 gives 1. Shares outside 0 to 1 are held at
    // the ends: 1.7 gives 100 and -0.3 gives 0.
    for (const auto& [t, width] :
         std::vector<std::pair<float, float>>{{0.5f, 50}, {1, 100}, {1.7f, 100}, {0, 0}, {-0.3f, 0}, {0.01f, 1}}) {
        bar.SetProgress(t);
        EXPECT_FLOAT_EQ(fill.SizeDelta().x, width) << t;
        EXPECT_FLOAT_EQ(fill.SizeDelta().y, NPCProgressBar::Height);
    }
}

TEST_F(NpcManagerTest, ADelayedLineHidesThreeGameSecondsAfterTheLastOne) {
    NPC* npc = manager->GetNPC(EmNPCType::stock);
    ASSERT_TRUE(npc && npc->feelTalkPanel);
    Play(0.25);
    engine::GameObject& bubble = npc->feelTalkPanel->GetGameObject();
    npc->Talk("一", true);
    Play(2);
    npc->Talk("二", true);
    // Four seconds after the first line and two after the second: a wait still running from the
    // first would have hidden the bubble at three.
    Play(2);
    EXPECT_TRUE(bubble.ActiveSelf()) << "the second line restarted the wait";
    // Now 3.25 s after the second line, just past its three seconds.
    Play(1.25);
    EXPECT_FALSE(bubble.ActiveSelf());
    // Without the delay flag the line starts no countdown, so the bubble is still up after five
    // seconds.
    npc->Talk("三", false);
    Play(5);
    EXPECT_TRUE(bubble.ActiveSelf());
}

} // namespace
