/*
 * Drives a factory's floor without a window, by stepping a small world by hand. A guest is spawned
 * by a timer, waits in the entry line, goes to a look spot, queues in the exit line and returns to
 * a pool, and the tests enter this path at each stage and compare the lines, spots and places.
 * Other tests cover what reacts to levels and bus events: decorations, waiters, showcases and the
 * opening of a locked floor. The last group puts every factory's floor side by side and checks
 * what pauses when another one is shown. A floor has to be stepped once after it is added, so that
 * its components have started.
 */
#include "economy/FactoryItem.h"

#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "economy/FactoryTable.h"
#include "economy/UnitItem.h"
#include "engine/components/ArmatureComponent.h"
#include "engine/components/ArmatureSystem.h"
#include "engine/render2d/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "floor/ChefController.h"
#include "floor/RoleArmatureInfo.h"
#include "floor/WaiterController.h"
#include "tests/economy/Amounts.h"
#include "tests/economy/FloorFixture.h"
#include "ui/decorators/Blink.h"
#include "ui/decorators/RoleUpgradeEffect.h"
#include "ui/effects/FullScreenEffect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Each coordinate is compared by itself with a small tolerance, since line places are sums of
// float steps.
bool Near(engine::Vector3 a, engine::Vector3 b) {
    return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f && std::abs(a.z - b.z) < 1e-4f;
}

// A decoration with eyes under `floor`, started: "walk" loops and the "eye" slot shows "eye" or "eyeclosed". With no
// on-screen gate its blink counts wherever it stands.
struct EyedDecoration {
    EyedDecoration(FloorFixture& floors, FactoryItem& floor) {
        engine::World& world = floors.economy.game.world.GetWorld();
        // The skeleton has to be in the registry before Build("eyed") asks for it by name.
        engine::ArmatureSystem::Of(world).Registry().LoadText(R"({"name": "eyed", "armatures": [{"name": "eyed",
            "animations": [{"name": "walk", "duration": 0.5, "playTimes": 0}],
            "slots": [{"name": "eye", "displays": ["eye", "eyeclosed"]}]}]})",
                                                              "eyed");
        engine::GameObject& object = world.CreateGameObject("deco", &floor.GetTransform());
        armature = &object.AddComponent<engine::ArmatureComponent>();
        armature->GetArmature().Build("eyed");
        auto& info = object.AddComponent<RoleArmatureInfo>();
        info.armature = armature;
        info.SkeletonDataName = info.AmatureName = "eyed";
        blink = &object.AddComponent<Blink>();
        // Being in this list is what makes the object a decoration for the floor; its position in
        // the list decides the guest level that shows it.
        floor.stageShowObjList.emplace_back(&object);
        // One step lets the new components start; the walk is played after it, so a start cannot
        // replace it.
        floors.StepFloors(0.02);
        Body().Play("walk");
    }

    engine::Armature& Body() const { return armature->GetArmature(); }
    engine::GameObject& Object() const { return blink->GetGameObject(); }
    bool EyesShut() const { return Body().SlotDisplay("eye") == "eyeclosed"; }
    // The count reaches its span in the next frame.
    void DueToBlink() const { blink->time_blink = blink->time_blink_span; }

    // Both point at components of an object that the floor's world owns, so this helper must not
    // be used after its FloorFixture is gone.
    engine::ArmatureComponent* armature = nullptr;
    Blink* blink = nullptr;
};

// Factory 1's floor (units 11, 12, 13), started.
class FactoryItemTest : public testing::Test {
protected:
    FactoryItemTest() : floor(floors.AddFloor(1, {11, 12, 13})) { floors.StepFloors(0.02); }

    int Spawned() const { return static_cast<int>(floor.guestList.size()); }

    // Declared before the floor, because members are initialised in this order and the reference
    // below is made by calling AddFloor() on this one.
    FloorFixture floors;
    FactoryItem& floor;
};

TEST_F(FactoryItemTest, TheSpawnTimerRunsOnlyWhileBothLinesHaveRoom) {
    struct Case {
        const char* name;
        int inEntryLine, inExitLine;
        bool spawns;
    };
    // The limits are 30 guests in the entry line and 10 in the exit line. The first case stands
    // one below each of them, the others reach one limit while the other line has ample room.
    const Case cases[] = {
        {"29 and 9: room in both", 29, 9, true},
        {"entry line full at 30", 30, 0, false},
        {"exit line full at 10", 0, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FloorFixture fixture;
        FactoryItem& f = fixture.AddFloor(1, {11, 12, 13});
        fixture.StepFloors(0.02);
        // The exit line is filled first. Spawning 9 and 29 guests together would put 38 into the
        // entry line, beyond its limit of 30; moved out first, the 9 leave room for the 29.
        fixture.SendToExit(f, fixture.Spawn(f, c.inExitLine));
        fixture.Spawn(f, c.inEntryLine);
        // With the look spots taken, guests cannot leave the entry line for one, so the line keeps
        // its length during the step.
        fixture.OccupySpots(f);
        f.guest_time = 0;
        const std::size_t before = f.guestList.size();

        // Just over one span: enough for one guest and far too short for a second.
        fixture.StepFloors(f.guest_time_span + 0.1);
        EXPECT_EQ(f.guestList.size(), before + (c.spawns ? 1 : 0));
        // A full line also holds the timer where it was.
        if (!c.spawns) {
            // The timer must not go on counting behind a full line, or a guest would appear the
            // moment a place came free.
            EXPECT_FLOAT_EQ(f.guest_time, 0);
        }
    }
}

TEST_F(FactoryItemTest, BuildNewGuestRefusesAtTheLineLimitsAndWithTheGuestPanelHidden) {
    floors.Spawn(floor, 30);
    EXPECT_EQ(floor.BuildNewGuest(), nullptr);
    EXPECT_EQ(Spawned(), 30);

    // A new floor is needed, because the first one already refuses for its full line and would
    // hide the effect of the panel.
    FloorFixture fixture;
    FactoryItem& hidden = fixture.AddFloor(1, {11, 12, 13});
    fixture.StepFloors(0.02);
    hidden.panel_guest->GetGameObject().SetActive(false);
    EXPECT_EQ(hidden.BuildNewGuest(), nullptr);
}

TEST_F(FactoryItemTest, TheSpawnSpanFollowsTheGuestLevelAndTheSecretary) {
    // Guest level 1 of the fixture's table gives 8 %.
    EXPECT_FLOAT_EQ(floor.guest_time_span, 10 / 1.08f);
    floor.UpdateGuestTimeSpan(0.25f);
    // The base span of 10 s is divided by 1 plus the bonus: 10 / 1.25 = 8, just as the 8 % above
    // gives about 9.26.
    EXPECT_FLOAT_EQ(floor.guest_time_span, 8);

    floors.economy.Scene().SetMishuTime(30);
    floor.guest_time = 0;
    // While the secretary's time runs, the span is about 2 s instead of the 8 set above: no guest
    // after 1.9 s, one after 2.1 s.
    floors.StepFloors(1.9);
    EXPECT_EQ(Spawned(), 0);
    floors.StepFloors(0.2);
    EXPECT_EQ(Spawned(), 1);
}

TEST_F(FactoryItemTest, ASpawnedGuestStartsOffTheEdgeOnItsSideAtTheLinesHeight) {
    struct Case {
        int dir;
        int guideStep;
        float x, speed;
    };
    // The side is the sign of the direction, 3.3 times 1 or -1. The third case keeps the side and
    // changes the tutorial step from 11 to 2, which raises the walking speed from 1 to 3.
    for (const Case c : {Case{1, 11, 3.3f, 1}, Case{-1, 11, -3.3f, 1}, Case{1, 2, 3.3f, 3}}) {
        SCOPED_TRACE(testing::Message() << "dir " << c.dir << ", tutorial " << c.guideStep);
        GlobalData::SetGuideStage(c.guideStep);
        floor.guestEnterDir = c.dir;
        GuestController* guest = floor.BuildNewGuest();
        ASSERT_NE(guest, nullptr);
        EXPECT_TRUE(Near(guest->GetTransform().Position(), {c.x, -2.3f, 0}));
        EXPECT_FLOAT_EQ(guest->MoveSpeed, c.speed);
        EXPECT_EQ(guest->curGuestMood, EnGuestMood::none);
        EXPECT_EQ(guest->factoryItem.Get(), &floor);
        // Guests hang under the guest panel, which is also why none can be built while that panel
        // is hidden.
        EXPECT_TRUE(guest->GetTransform().IsChildOf(*floor.panel_guest));
    }
}

TEST_F(FactoryItemTest, LinePlacesStepAwayFromTheHeads) {
    const auto guests = floors.Spawn(floor, 5);
    const std::vector<GuestController*> leaving(guests.begin(), guests.begin() + 5);
    struct EnterCase {
        int dir, index;
        engine::Vector3 expected;
    };
    // The head of the entry line stands at x 0.9 and each further place is 0.5 towards the entry
    // side: index 2 gives 0.9 + 1.0 = 1.9 for direction 1 and 0.9 - 1.0 = -0.1 for direction -1.
    // The height stays the same.
    for (const EnterCase c :
         {EnterCase{1, 2, {1.9f, -2.3f, 0}}, EnterCase{-1, 2, {-0.1f, -2.3f, 0}}, EnterCase{1, 0, {0.9f, -2.3f, 0}}}) {
        SCOPED_TRACE(testing::Message() << "entry dir " << c.dir << " index " << c.index);
        floor.guestEnterDir = c.dir;
        EXPECT_TRUE(Near(floor.GetPosInEnterLinePos(*guests[static_cast<std::size_t>(c.index)]), c.expected));
    }
    floors.SendToExit(floor, leaving);
    // Out of the entry line: the head itself, and no place in that line.
    EXPECT_TRUE(Near(floor.GetPosInEnterLinePos(*guests[0]), {0.9f, -2.3f, 0}));
    // A place query tells a guest outside the line apart with an empty result, while the position
    // query above falls back to the head's position.
    EXPECT_EQ(floor.EnterLinePlaceOf(*guests[0]), std::nullopt);
    struct OutCase {
        int dir, index;
        engine::Vector3 expected;
    };
    // The exit line starts at (-1.6, -3) with steps of 0.25, so index 4 is 1 unit away. Direction
    // 1 goes left and up to (-2.6, -2), direction 0 goes up alone to (-1.6, -2), and for direction
    // 2 the place stays at the head.
    for (const OutCase c : {OutCase{1, 4, {-2.6f, -2, 0}}, OutCase{0, 4, {-1.6f, -2, 0}}, OutCase{1, 0, {-1.6f, -3, 0}},
                            OutCase{2, 4, {-1.6f, -3, 0}}}) {
        SCOPED_TRACE(testing::Message() << "exit dir " << c.dir << " index " << c.index);
        floor.OutLineDir = c.dir;
        EXPECT_TRUE(Near(floor.GetPosInOutLinePos(*leaving[static_cast<std::size_t>(c.index)]), c.expected));
    }
    floor.RemoveOutLineList(*leaving[4]);
    EXPECT_EQ(floor.OutLinePlaceOf(*leaving[4]), std::nullopt);
}

// Each guest's place follows its line through leaves at the head and in the middle, a second join and a rejoin,
// against lines kept here beside the floor's.
TEST_F(FactoryItemTest, LinePlacesFollowEveryLeaveAndJoin) {
    const auto guests = floors.Spawn(floor, 5);
    std::vector<GuestController*> entry(guests.begin(), guests.end()), exit;
    // The expected index in the test's own copy of a line, or -1 for a guest who is not in it, the
    // same convention as PlaceOf() below.
    const auto placeAt = [](const std::vector<GuestController*>& line, const GuestController& guest) {
        const auto at = std::ranges::find(line, &guest);
        return at == line.end() ? -1 : static_cast<int>(at - line.begin());
    };
    const auto leave = [](std::vector<GuestController*>& line, GuestController* guest) { std::erase(line, guest); };
    // Compares both lines with their copies for all five guests after each step, so a place kept
    // from before the change shows up as a mismatch, also for guests the step did not touch.
    const auto expectPlaces = [&] {
        EXPECT_EQ(floor.EnterLine().Size(), entry.size());
        EXPECT_EQ(floor.OutLine().Size(), exit.size());
        for (std::size_t g = 0; g < guests.size(); ++g) {
            SCOPED_TRACE(testing::Message() << "guest " << g);
            const int enter = placeAt(entry, *guests[g]);
            const int out = placeAt(exit, *guests[g]);
            const auto enterPlace = floor.EnterLinePlaceOf(*guests[g]);
            const auto outPlace = floor.OutLinePlaceOf(*guests[g]);
            // Asked again, a line that has not changed answers the same.
            EXPECT_EQ(floor.EnterLinePlaceOf(*guests[g]), enterPlace);
            EXPECT_EQ(floor.OutLinePlaceOf(*guests[g]), outPlace);
            EXPECT_EQ(floor.EnterLine().Heads(*guests[g]), enter == 0);
            EXPECT_EQ(floor.OutLine().Heads(*guests[g]), out == 0);
            EXPECT_EQ(floor.EnterLine().PlaceOf(*guests[g]), enter);
            EXPECT_EQ(floor.OutLine().PlaceOf(*guests[g]), out);
            // The two answers must agree on membership before the position is looked at. A failure
            // leaves this lambda, not the test, so the later steps still run.
            ASSERT_EQ(enterPlace.has_value(), enter >= 0);
            ASSERT_EQ(outPlace.has_value(), out >= 0);
            if (enterPlace) {
                EXPECT_TRUE(Near(*enterPlace, {0.9f + 0.5f * static_cast<float>(enter), -2.3f, 0}));
            }
            if (outPlace) {
                // A place in the exit line moves left and up by the same amount: place 1 is 0.25
                // from the head, at (-1.85, -2.75).
                const float d = 0.25f * static_cast<float>(out);
                EXPECT_TRUE(Near(*outPlace, {-1.6f - d, -3 + d, 0}));
            }
        }
    };
    struct Step {
        const char* what;
        std::function<void()> run;
    };
    // The steps build on each other and have to run in this order: the guests who queue out are
    // those who went to a spot before, and the pool has a guest to give back once one has left the
    // floor.
    const std::vector<Step> steps{
        {"the middle guest goes to a spot",
         [&] {
             floor.HandleGuestToLookPos(*guests[2]);
             leave(entry, guests[2]);
         }},
        {"the head goes to a spot",
         [&] {
             floor.HandleGuestToLookPos(*guests[0]);
             leave(entry, guests[0]);
         }},
        {"both queue out, one twice",
         [&] {
             floor.AddOutLineList(*guests[2]);
             floor.AddOutLineList(*guests[0]);
             // Guest 2 is already in the exit line. Joining again must neither add him twice nor
             // move him behind guest 0, so the expected line stays guest 2, then guest 0.
             floor.AddOutLineList(*guests[2]);
             exit = {guests[2], guests[0]};
         }},
        {"the exit line's head leaves it",
         [&] {
             floor.RemoveOutLineList(*guests[2]);
             leave(exit, guests[2]);
         }},
        {"a guest leaves the floor",
         [&] {
             floor.HandlGuestLeave(*guests[0]);
             leave(exit, guests[0]);
         }},
        {"the pool's guest comes back at the line's end",
         [&] {
             // The guest who left in the step before is handed out again as the same object. The
             // entry line was 1, 3, 4 and becomes 1, 3, 4, 0, so no old place of his may survive.
             EXPECT_EQ(floor.BuildNewGuest(), guests[0]);
             entry.push_back(guests[0]);
         }},
        {"a guest still in the line leaves the floor",
         [&] {
             // Leaving the floor straight from the entry line also has to close the gap: guest 1
             // was at its head, and 3, 4, 0 move up.
             floor.HandlGuestLeave(*guests[1]);
             leave(entry, guests[1]);
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.run();
        expectPlaces();
    }
}

TEST_F(FactoryItemTest, ALeavingGuestLeavesTheLinesAndGoesBackToThePool) {
    GuestController* guest = floors.Spawn(floor, 1).front();
    floors.SendToExit(floor, {guest});
    // A mood other than none is set so that the check below proves it is cleared on the way to the
    // pool.
    guest->curGuestMood = EnGuestMood::finish;
    floor.HandlGuestLeave(*guest);
    EXPECT_TRUE(floor.guestList.empty());
    EXPECT_EQ(floor.OutLine().Size(), 0u);
    EXPECT_EQ(guest->curGuestMood, EnGuestMood::none);
    EXPECT_FALSE(guest->GetGameObject().ActiveSelf());
    // The pool hands the same guest out again.
    EXPECT_EQ(floor.BuildNewGuest(), guest);
}

// Adds helpers for choosing a look spot. A spot is offered when its station is open, nobody holds
// it and the route from the guests' start reaches it; the tests remove one of these conditions at
// a time.
class FreeLookPosTest : public FactoryItemTest {
protected:
    // Unit 11 is open on a new floor already, so the other two stations are enough.
    void OpenAllStations() {
        floors.economy.SetUnit(12, 1);
        floors.economy.SetUnit(13, 1);
    }
    LookPos& Spot(int index) { return *floor.GetLookPos(index); }
    // Marks the spots outside the list as taken, all by one newly spawned guest. The listed ones
    // are left as they are and not freed, so a spot taken by an earlier call has to be released by
    // the caller.
    void TakeAllBut(std::initializer_list<int> free) {
        GuestController* holder = floors.Spawn(floor, 1).front();
        for (const auto& spot : floor.lookPosList) {
            if (std::find(free.begin(), free.end(), spot->index) == free.end()) spot->Guest = holder;
        }
    }
};

TEST_F(FreeLookPosTest, OneFreeSpotIsTakenTwoGiveAlwaysTheFirst) {
    OpenAllStations();
    TakeAllBut({5});
    EXPECT_EQ(floor.GetFreeLookPos(), &Spot(5));

    TakeAllBut({2, 5});
    // Spot 2 was taken by the first call and is released by hand; spot 5 has been free all along.
    Spot(2).Guest.Reset();
    // Asked twenty times, because a choice made at random between the two free spots could hit the
    // first one once by luck.
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(floor.GetFreeLookPos(), &Spot(2));

    // Nothing is exempt this time, so spots 2 and 5 are taken too and the answer has to be null.
    TakeAllBut({});
    EXPECT_EQ(floor.GetFreeLookPos(), nullptr);
}

TEST_F(FreeLookPosTest, SpotsOfLockedStationsAreNotOffered) {
    // Only unit 11 is open on a new floor.
    for (int draw = 0; draw < 20; ++draw) {
        const LookPos* spot = floor.GetFreeLookPos();
        ASSERT_NE(spot, nullptr);
        EXPECT_EQ(spot->index, 1);
    }
}

TEST_F(FreeLookPosTest, TheTutorialsFirstGuestGoesToTheFirstSpotTakenOrNot) {
    // Every spot is held before the tutorial stage is set, so the answer below can come from the
    // tutorial's rule alone and not from a free spot.
    TakeAllBut({});
    GlobalData::SetGuideStage(1);
    EXPECT_EQ(floor.GetFreeLookPos(), &Spot(1));
}

TEST_F(FreeLookPosTest, ASpotTheGuestsStartHasNoRouteToIsNotOffered) {
    OpenAllStations();
    // Spots 1 and 5 are free. Spot 1 would win as the first of the two, so getting spot 5 shows
    // that the missing route ruled it out.
    TakeAllBut({1, 5});
    // The start node's table lacks its route to the first station's node.
    floor.pathController->GetNode_toLook_start()->paths[0] = "";
    // The routes in use are built from the path texts, so a changed text takes effect after this
    // call.
    floor.pathController->GetNode_toLook_start()->buildPaths();
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(floor.GetFreeLookPos(), &Spot(5));
}

TEST_F(FactoryItemTest, WaitersLookForTheFirstFreeSpotOfTheMoodInListOrder) {
    const auto guests = floors.Spawn(floor, 3);
    // The list is put into the order 3, 1, 2 so that list order and spot number disagree: of the
    // two wanting guests, at 2 and 3, the one at 3 must be found first.
    floor.lookPosList = {floor.GetLookPos(3), floor.GetLookPos(1), floor.GetLookPos(2)};
    floor.GetLookPos(1)->Guest = guests[0];
    floor.GetLookPos(2)->Guest = guests[1];
    floor.GetLookPos(3)->Guest = guests[2];
    guests[0]->curGuestMood = EnGuestMood::angry;
    guests[1]->curGuestMood = EnGuestMood::want;
    guests[2]->curGuestMood = EnGuestMood::want;
    EXPECT_EQ(floor.FindAngryPos(), floor.GetLookPos(1));
    EXPECT_EQ(floor.FindWantPos(), floor.GetLookPos(3));
    // A spot that already has a waiter coming is passed over, so two waiters do not serve the same
    // guest.
    floor.GetLookPos(3)->IsHaveWaiter = true;
    EXPECT_EQ(floor.FindWantPos(), floor.GetLookPos(2));
}

TEST_F(FactoryItemTest, ProductsOfAnxiousGuestsAreFetchedFirst) {
    const auto guests = floors.Spawn(floor, 2);
    floor.GetLookPos(1)->Guest = guests[0];
    floor.GetLookPos(3)->Guest = guests[1];
    // Each station offers its first waiting product.
    KeyPos& first = *floor.unitItemList[0]->keyPosList[1];
    KeyPos& second = *floor.unitItemList[1]->keyPosList[0];
    // A product is tied to a guest through the number of the look spot it is meant for: this one
    // goes to the guest at spot 1, the other to the guest at spot 3.
    first.SetLookPosIndex(1);
    second.SetLookPosIndex(3);
    // While neither guest is anxious the stations' order decides, so the first station's product
    // is chosen.
    EXPECT_EQ(floor.FindProductPos(), &first);
    guests[1]->curGuestMood = EnGuestMood::anxious;
    EXPECT_EQ(floor.FindProductPos(), &second);
    // Once a waiter is on the way to the anxious guest's product the search goes back to the
    // ordinary one, although that guest is still anxious.
    second.IsHaveWaiter = true;
    EXPECT_EQ(floor.FindProductPos(), &first);
}

TEST_F(FactoryItemTest, TheSecretarySoothesEveryAngryGuest) {
    const auto guests = floors.Spawn(floor, 3);
    guests[0]->curGuestMood = EnGuestMood::angry;
    guests[2]->curGuestMood = EnGuestMood::angry;
    // The guest between the two angry ones is merely waiting; his mood must stay as it is, and he
    // must not add a task.
    guests[1]->curGuestMood = EnGuestMood::wait;
    std::vector<std::pair<int, int>> tasks;
    // The subscription is kept in a local so that it lasts until the end of the test; the list it
    // fills is declared before it and so outlives it.
    Subscription listener = floors.economy.game.bus.AddListener(
        ObserverConfig::check_task, [&](const int& id, const int& num) { tasks.emplace_back(id, num); });
    floors.economy.game.bus.Broadcast(ObserverConfig::mishu_time_begin);
    EXPECT_EQ(guests[0]->curGuestMood, EnGuestMood::want);
    EXPECT_EQ(guests[2]->curGuestMood, EnGuestMood::want);
    EXPECT_EQ(guests[1]->curGuestMood, EnGuestMood::wait);
    // One task report per soothed guest, not a single one with the number 2.
    EXPECT_EQ(tasks, (std::vector<std::pair<int, int>>{{11, 1}, {11, 1}}));
}

TEST_F(FactoryItemTest, DecorationsAppearWithTheGuestLevelAndTheShowcaseAnnouncesTheChange) {
    std::vector<engine::GameObject*> decorations;
    for (int k = 0; k < 6; ++k) {
        decorations.push_back(&floors.economy.game.world.GetWorld().CreateGameObject("deco", &floor.GetTransform()));
        floor.stageShowObjList.emplace_back(decorations.back());
    }
    std::vector<int> announced;
    Subscription listener = floors.economy.game.bus.AddListener(ObserverConfig::guest_change_check_condition,
                                                                [&](const int& fid) { announced.push_back(fid); });
    // The six decorations belong to the guest levels 2, 3, 4, 6, 8 and 10. At level 5 the one at
    // index 2 is shown and the one at index 3, due at 6, is not.
    floors.economy.Factory(1).SetCurGuestLevel(5);
    floor.initShowObj();
    EXPECT_EQ(decorations[2]->ActiveSelf(), true);
    EXPECT_EQ(decorations[3]->ActiveSelf(), false);
    floor.showObj();
    // Without a new decoration the change is announced at once, during the call.
    EXPECT_EQ(announced, std::vector<int>{1}); // no decoration at level 5
    EXPECT_EQ(ShownShowcase(), nullptr);

    floors.economy.Factory(1).SetCurGuestLevel(6);
    floor.showObj();
    EXPECT_TRUE(decorations[3]->ActiveSelf());
    const FullScreenEffect* showcase = ShownShowcase();
    ASSERT_NE(showcase, nullptr);
    EXPECT_EQ(showcase->text_title->GetText(), "解锁新装饰");
    // The decoration itself is shown large.
    EXPECT_EQ(decorations[3]->GetTransform().LocalScale().x, 6);
    // With a showcase running the second announcement is held back, so the count is still the one
    // from level 5.
    EXPECT_EQ(announced.size(), 1u);
    // Three seconds outlast the showcase, and its end sends the announcement that was held back.
    floors.economy.game.world.Step(3);
    EXPECT_EQ(announced, (std::vector<int>{1, 1}));
}

TEST_F(FactoryItemTest, DecorationsBelowTheirLevelStopBlinkingAndThoseReachedBlinkAgain) {
    std::vector<std::unique_ptr<EyedDecoration>> decorations;
    for (int k = 0; k < 6; ++k)
        decorations.push_back(std::make_unique<EyedDecoration>(floors, floor));
    // Levels 2, 3, 4, 6, 8 and 10 show them.
    floors.economy.Factory(1).SetCurGuestLevel(5);
    floor.initShowObj();
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(decorations[k]->Object().ActiveSelf(), k < 3);
        // Hiding a decoration has to stop its animation as well, because the body is asked
        // directly and does not depend on the object being active.
        EXPECT_EQ(decorations[k]->Body().IsPlaying(), k < 3);
    }

    floors.economy.Factory(1).SetCurGuestLevel(6);
    floor.initShowObj();
    EXPECT_TRUE(decorations[3]->Object().ActiveSelf());
    EXPECT_TRUE(decorations[3]->Body().IsPlaying());
    // Index 4 is due at level 8, so raising the level to 6 must wake index 3 alone.
    EXPECT_FALSE(decorations[4]->Body().IsPlaying());
}

// The shipped waiter and chef figures, each in its place on the floor.
TEST_F(FactoryItemTest, ALevelUpSparklesOnceOnEveryShownFigureOfThatLineOnly) {
    engine::World& world = floors.economy.game.world.GetWorld();
    engine::Templates& templates = floors.economy.game.ui.Get();
    engine::GameObject* waiter =
        templates.Instantiate(world, "Prefab/Role/Waiter_1", &floor.factoryLayer->GetTransform());
    UnitItem& station = *floor.unitItemList[0];
    engine::GameObject* chef = templates.Instantiate(world, "Prefab/Role/Chef_1", &station.GetTransform());
    ASSERT_TRUE(waiter && chef);
    // The figures are created by hand, so they have to be entered in the lists: waiters belong to
    // the floor, chefs to their station. The upgrade effects are expected on the figures listed
    // there.
    floor.waiterList.emplace_back(waiter->GetComponent<WaiterController>());
    station.chefList.emplace_back(chef->GetComponent<ChefController>());
    floors.StepFloors(0.02);
    // Gives the figure's two particle systems, or an empty list when it has no effect, which the
    // size check below then reports.
    const auto sparkles = [](engine::GameObject* figure) {
        std::vector<engine::ParticleSystem*> systems;
        const RoleUpgradeEffect* effect = figure->GetComponentInChildren<RoleUpgradeEffect>();
        if (effect) systems = {effect->ps1.Get(), effect->ps2.Get()};
        return systems;
    };
    // The upgrade is a pointer to a member function, so the waiter and the chef line run through
    // the same checks with the two figures' roles swapped.
    struct Case {
        const char* line;
        void (FactoryItem::*upgrade)();
        engine::GameObject* figure;
        engine::GameObject* other;
    };
    const Case cases[] = {{"waiter", &FactoryItem::PlayWaiterUpgradeEffect, waiter, chef},
                          {"chef", &FactoryItem::PlayChefUpgradeEffect, chef, waiter}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto systems = sparkles(c.figure);
        ASSERT_EQ(systems.size(), 2u);
        for (engine::ParticleSystem* system : systems) {
            ASSERT_NE(system, nullptr);
            EXPECT_TRUE(system->IsStopped()) << "nothing sparkles before the level-up";
        }
        (floor.*c.upgrade)();
        for (engine::ParticleSystem* system : systems)
            EXPECT_TRUE(system->IsPlaying());
        // The other line's figure must stay quiet. In the second case this is the waiter, whose
        // sparkles from the first case have ended by then.
        for (engine::ParticleSystem* system : sparkles(c.other))
            EXPECT_FALSE(system->IsPlaying());
        // Three seconds is enough for the systems to run out by themselves; one that looped would
        // still be playing.
        floors.StepFloors(3);
        for (engine::ParticleSystem* system : systems)
            EXPECT_TRUE(system->IsStopped()) << "it plays once";
    }
}

// Factory 1's floor with three waiters shown, as the shipped floors have them, started; the waiter line's events
// recorded in the order they go out.
class WaiterChangeTest : public testing::Test {
protected:
    WaiterChangeTest()
        : floors(std::map<std::string, std::string>{
              {"json/scene", R"({"itemList": [{"id": 1, "name": "f1", "name_waiter": "跑堂"}]})"}}),
          floor(floors.AddFloor(1, {11, 12, 13})) {
        // Three waiters are added before the first step, so they are there when the floor starts.
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& object = floors.economy.game.world.GetWorld().CreateGameObject(
                "waiter_" + std::to_string(i + 1), &floor.factoryLayer->GetTransform());
            floor.waiterList.emplace_back(&object.AddComponent<WaiterController>());
        }
        // The floor starts before the listeners are added, so what it sends while starting is not
        // in the record.
        floors.StepFloors(0.02);
        listeners.push_back(
            floors.economy.game.bus.AddListener(ObserverConfig::waiter_change_check_condition, [this](const int& fid) {
                events.push_back("14_1 " + std::to_string(fid));
            }));
        listeners.push_back(
            floors.economy.game.bus.AddListener(ObserverConfig::mainLine_notice_over, [this](const int& quest) {
                events.push_back("36_1 " + std::to_string(quest));
            }));
    }

    // The level is changed in the data first, since waiterChange() is given the factory's id and
    // no level.
    void SetLevelAndChange(int level) {
        floors.economy.Factory(1).SetCurWaiterLevel(level);
        floor.waiterChange(1);
    }

    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& waiter : floor.waiterList)
            shown.push_back(waiter->GetGameObject().ActiveSelf());
        return shown;
    }

    FloorFixture floors;
    FactoryItem& floor;
    std::vector<std::string> events;
    // Declared last and so destroyed first, while the event list that the listeners write to and
    // the bus inside the floor fixture still exist.
    std::vector<Subscription> listeners;
};

// Waiters past the line's count leave service; one that comes into service is shown large with the factory's word
// for waiters, the quest hears of it at once and the unlock conditions when the showcase ends. A change that brings
// nobody new tells the conditions at once.
TEST_F(WaiterChangeTest, ANewWaiterComesWithItsShowcaseAndTheOthersBeyondTheCountLeaveService) {
    // At level 2 two of the three waiters remain. The third is hidden and also paused, and since
    // nobody new has come the conditions hear of it at once.
    SetLevelAndChange(2);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(floor.waiterList[2]->IsPaused());
    EXPECT_FALSE(floor.waiterList[1]->IsPaused());
    EXPECT_EQ(events, std::vector<std::string>{"14_1 1"});
    EXPECT_EQ(ShownShowcase(), nullptr) << "waiters shown from the start come without a showcase";

    events.clear();
    // The third waiter comes back into service. Having been out, he counts as new and gets the
    // showcase that the waiters shown from the start did not.
    SetLevelAndChange(3);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
    const FullScreenEffect* showcase = ShownShowcase();
    ASSERT_NE(showcase, nullptr);
    EXPECT_EQ(showcase->text_title->GetText(), "解锁新跑堂");
    // During the showcase just the quest event is out; the event for the unlock conditions follows
    // when the three seconds below have outlasted it.
    EXPECT_EQ(events, std::vector<std::string>{"36_1 40"});
    floors.StepFloors(3);
    EXPECT_EQ(events, (std::vector<std::string>{"36_1 40", "14_1 1"}));

    events.clear();
    // The same level again brings nobody into service, so there is neither a showcase nor a quest
    // event.
    SetLevelAndChange(3);
    EXPECT_EQ(events, std::vector<std::string>{"14_1 1"});
    EXPECT_EQ(ShownShowcase(), nullptr);
}

TEST_F(FactoryItemTest, UnlockingShowsTheFloorOpensItsUnlockedStationsAndDropsTheLockPanel) {
    FactoryItem& second = floors.AddFloor(2, {21, 22});
    engine::GameObject& lockPanel =
        floors.economy.game.world.GetWorld().CreateGameObject("lock", &second.GetTransform());
    // The lock panel is attached before the first step, so the floor starts in its locked state
    // with the panel in place.
    second.UIItem = &lockPanel;
    floors.StepFloors(0.02);
    EXPECT_FALSE(second.factoryLayer->ActiveSelf());
    EXPECT_TRUE(second.IsPause());

    // The data is changed before the broadcast, which carries the factory's id alone; the floor
    // has to find the unlock already recorded.
    floors.economy.Factory(2).SetIsUnlock(true);
    floors.economy.game.bus.Broadcast(ObserverConfig::factory_unlock, 2);
    floors.StepFloors(0.02);
    EXPECT_TRUE(second.factoryLayer->ActiveSelf());
    EXPECT_FALSE(second.UIItem);
    EXPECT_FALSE(second.IsPause());
    // Opening sets the spawn timer to 9, and the single step adds 0.02. With a span of about 9.26,
    // as at guest level 1, the first guest arrives roughly a quarter of a second later and not
    // after a full wait.
    EXPECT_FLOAT_EQ(second.guest_time, 9 + 0.02f);
    // Unit 21 opens with its factory; 22 waits for its first level.
    EXPECT_TRUE(second.unitItemList[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(second.unitItemList[1]->GetGameObject().ActiveSelf());
}

// Every factory's floor, all unlocked: the last factory is the current one.
class AllFloors : public testing::Test {
protected:
    static constexpr int Last = FactoryTable::FactoryCount;

    AllFloors() {
        // Each factory is unlocked before its floor is added, so no floor starts locked.
        for (int fid = 1; fid <= Last; ++fid) {
            floors.economy.Factory(fid).SetIsUnlock(true);
            items.push_back(&floors.AddFloor(fid, {}));
        }
        // Runs after the loop, when the last factory is unlocked too, and so makes that one the
        // current factory.
        floors.economy.factories->UpdateCurFactoryID();
        floors.StepFloors(0.02);
    }

    // Factory ids start at 1 while the list starts at 0.
    FactoryItem& Floor(int fid) { return *items[static_cast<std::size_t>(fid - 1)]; }

    FloorFixture floors;
    std::vector<FactoryItem*> items;
};

// A guest's kept place is only its own line's: another floor whose line looks alike, and a copy of the guest,
// find it in no line, however often its own floor was asked.
TEST_F(AllFloors, AKeptLinePlaceNamesOnlyItsOwnLineAndGuest) {
    FactoryItem& own = Floor(1);
    FactoryItem& other = Floor(2);
    const auto guests = floors.Spawn(own, 3);
    const auto others = floors.Spawn(other, 3);
    ASSERT_EQ(own.EnterLine().Size(), 3u);
    ASSERT_EQ(other.EnterLine().Size(), 3u);
    // One guest of each floor moves to the exit line, so guests[1] becomes the head of the entry
    // line and both kinds of line have somebody in them. The two floors then look the same from
    // outside.
    floors.SendToExit(own, {guests[0]});
    floors.SendToExit(other, {others[0]});
    GuestController& guest = *guests[1];
    engine::World& world = floors.economy.game.world.GetWorld();
    // The copy is made from a guest who stands in a line, so whatever the component remembers
    // about its place may be copied with it; the line must still not take the copy for the
    // original.
    GuestController* copy = world.Instantiate(guest.GetGameObject()).GetComponent<GuestController>();
    ASSERT_NE(copy, nullptr);
    // Asked in two rounds, because the first round may leave kept answers behind that could
    // mislead the second.
    for (int ask = 0; ask < 2; ++ask) {
        SCOPED_TRACE(ask);
        EXPECT_TRUE(own.EnterLinePlaceOf(guest).has_value());
        EXPECT_TRUE(own.OutLinePlaceOf(*guests[0]).has_value());
        EXPECT_EQ(other.EnterLinePlaceOf(guest), std::nullopt);
        EXPECT_EQ(other.OutLinePlaceOf(*guests[0]), std::nullopt);
        // Neither a copy nor a guest at the same place in the other floor's line may be mistaken
        // for a member of this line.
        EXPECT_EQ(own.EnterLinePlaceOf(*copy), std::nullopt);
        EXPECT_EQ(own.EnterLinePlaceOf(*others[1]), std::nullopt);
        // Both heads of their floors' lines, each only of its own.
        EXPECT_TRUE(own.EnterLine().Heads(guest));
        EXPECT_TRUE(own.OutLine().Heads(*guests[0]));
        EXPECT_FALSE(other.EnterLine().Heads(guest));
        EXPECT_FALSE(other.OutLine().Heads(*guests[0]));
        EXPECT_FALSE(own.EnterLine().Heads(*copy));
    }
}

TEST_F(AllFloors, SlidingFromFiveToTwoPausesFiveAndPlaysTwo) {
    // Starts from factory 5 so that the second move really has a playing floor to pause and a
    // paused one to start.
    floors.ShowFactory(5);
    ASSERT_FALSE(Floor(5).IsPause());
    ASSERT_TRUE(Floor(2).IsPause());

    floors.ShowFactory(2);
    for (int fid = 1; fid <= Last; ++fid) {
        SCOPED_TRACE(fid);
        // The current factory never pauses.
        EXPECT_EQ(Floor(fid).IsPause(), fid != 2 && fid != Last);
        // The shown floor and its direct neighbours keep their objects: with factory 2 shown these
        // are 1, 2 and 3. The neighbours are paused all the same.
        const bool near = fid <= 3;
        EXPECT_EQ(Floor(fid).hide_items[0]->ActiveSelf(), near);
        // The current factory keeps its waiters' objects.
        EXPECT_EQ(Floor(fid).hide_items[1]->ActiveSelf(), near || fid == Last);
    }
}

TEST_F(AllFloors, APausedFloorEarnsItsMinuteProfitEverySecondAShownOneDoesNot) {
    floors.ShowFactory(1);
    ASSERT_TRUE(Floor(2).IsPause());
    // Factory 2 sells unit 21 at 21 coins: 21 × 6.10213 a minute.
    const double perSecond = 21 * 6.10213 / 60;
    const BigNumber before = floors.economy.Scene().Coin();
    const BigNumber factoryBefore = floors.economy.Factory(2).TotalFactoryCoin();
    // The profit is paid once a second, so 3.1 s holds three payments with a little room for the
    // step size: 21 × 6.10213 / 60 is about 2.136, three times that about 6.41.
    floors.StepFloors(3.1);
    // Floors 3 to the one before the last earn nothing: they have no open unit.
    EXPECT_TRUE(AmountNear(floors.economy.Scene().Coin() - before, 3 * perSecond));
    // The same amount goes to the player's coins and to the factory's own total.
    EXPECT_TRUE(AmountNear(floors.economy.Factory(2).TotalFactoryCoin() - factoryBefore, 3 * perSecond));

    // A shown floor earns through its guests and not by the minute. No guest has paid within these
    // 3.1 s, so the total must stand still.
    floors.ShowFactory(2);
    const BigNumber shown = floors.economy.Factory(2).TotalFactoryCoin();
    floors.StepFloors(3.1);
    EXPECT_EQ(floors.economy.Factory(2).TotalFactoryCoin(), shown);
}

TEST_F(AllFloors, APausedFloorPausesItsGuestsAndSpawnsNone) {
    floors.ShowFactory(4);
    // The guests are spawned while factory 4 is on show, so the pause that follows has somebody to
    // stop.
    const auto guests = floors.Spawn(Floor(4), 2);
    floors.ShowFactory(6);
    ASSERT_TRUE(Floor(4).IsPause());
    EXPECT_TRUE(guests[0]->IsPaused());
    EXPECT_TRUE(guests[1]->IsPaused());
    const std::size_t count = Floor(4).guestList.size();
    // Thirty seconds would be long enough for several guests on a running floor.
    floors.StepFloors(30);
    EXPECT_EQ(Floor(4).guestList.size(), count);

    floors.ShowFactory(4);
    EXPECT_FALSE(guests[0]->IsPaused());
}

TEST_F(AllFloors, AFloorLeavingTheScreenHoldsItsDecorationsBlinkAndReturningResumesIt) {
    floors.ShowFactory(4);
    EyedDecoration shown(floors, Floor(4));
    EyedDecoration hidden(floors, Floor(4));
    // Hidden by hand after its walk has begun, so its animation still runs; the pause must pass
    // over it because it is not shown.
    hidden.Object().SetActive(false);
    // The blink is made due so that the floor leaves the screen in the middle of it, with the eyes
    // closed.
    shown.DueToBlink();
    floors.StepFloors(0.02);
    ASSERT_TRUE(shown.EyesShut());

    floors.ShowFactory(6);
    ASSERT_TRUE(Floor(4).IsPause());
    // Stopping the animation freezes the figure as it stands, which the step below tests against
    // the length of a blink.
    EXPECT_FALSE(shown.Body().IsPlaying());
    EXPECT_TRUE(hidden.Body().IsPlaying()) << "a hidden decoration is left alone";
    floors.StepFloors(0.5); // past the blink's 0.2 s, short of the next one
    EXPECT_TRUE(shown.EyesShut()) << "the eyes open only once the floor is back";

    floors.ShowFactory(4);
    EXPECT_TRUE(shown.Body().IsPlaying());
    // Longer than the blink's 0.2 s, so whatever was left of it when the floor was paused has run
    // out and the eyes are open again.
    floors.StepFloors(0.25);
    EXPECT_FALSE(shown.EyesShut());
}

} // namespace
