/*
 * Exercises the event bus from compile-time argument checks to the lifetime of its listeners.
 * Adding a listener returns a Subscription that owns the registration: destroying, reassigning or
 * disconnecting it takes the listener off, so the tests hold it in a local or in the owning
 * object. Broadcasts run at once, later broadcasts wait for a flush, and most tests write what was
 * called into one shared list whose order is compared. The mid-broadcast tests fix what happens
 * when the set of listeners changes while it is being walked.
 */
#include "core/ObserverManager.h"

#include "core/BigNumber.h"
#include "core/ObserverConfig.h"
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Turns a call that does not compile into false, so refusals can be asserted. This works only
// while Broadcast rejects wrong arguments in its declaration; an error inside its body would stop
// the build instead.
template <typename Event, typename... A>
concept CanBroadcast = requires(ObserverManager& bus, const Event& event, A... args) {
    bus.Broadcast(event, args...);
};

// The same probe for listeners, with the callback's own parameters checked against those of the
// event.
template <typename Event, typename Callback>
concept CanListen = requires(ObserverManager& bus, const Event& event, Callback callback) {
    bus.AddListener(event, callback);
};

using CheckTask = decltype(ObserverConfig::check_task);
using PageClose = decltype(ObserverConfig::page_close);

// A broadcast or a listener that does not match its event's arguments is refused by the compiler.
static_assert(CanBroadcast<CheckTask, int, int>);
static_assert(!CanBroadcast<CheckTask, int>);
// Surplus arguments are refused as well, not silently dropped.
static_assert(!CanBroadcast<CheckTask, int, int, int>);
static_assert(!CanBroadcast<PageClose, int>);
static_assert(CanBroadcast<PageClose, const char*>);
static_assert(!CanBroadcast<decltype(ObserverConfig::total_coin_change), int>);
static_assert(CanListen<CheckTask, void (*)(int, int)>);
static_assert(!CanListen<CheckTask, void (*)(int)>);
static_assert(!CanListen<PageClose, void (*)(int*)>);

// Records the calls it receives; its subscriptions go with it.
struct Recorder {
    // Refers to a list outside the Recorder, so entries can still be read after it is destroyed.
    std::vector<std::string>& log;
    std::string name;
    // Declared last and therefore destroyed first, so the listener is gone before the name it
    // reads.
    Subscription subscription;

    void OnUnlock(int fid) { log.push_back(name + ":" + std::to_string(fid)); }
};

// Each test gets a new bus and an empty list. Subscriptions local to a test body end before these
// members do.
struct ObserverManagerTest : testing::Test {
    ObserverManager bus;
    std::vector<std::string> calls;

    // The caller must keep the result, because dropping it removes the listener at once. The name
    // is copied into the callback since the argument may be a temporary, and it tells apart
    // listeners of the same event: "a" called with 3 logs "a:3".
    Subscription Record(const std::string& name) {
        return bus.AddListener(ObserverConfig::factory_unlock,
                               [this, name](int fid) { calls.push_back(name + ":" + std::to_string(fid)); });
    }
};

TEST_F(ObserverManagerTest, ListenersAreCalledInTheOrderAddedWithTheBroadcastArguments) {
    std::vector<std::pair<int, int>> progress;
    auto first = bus.AddListener(ObserverConfig::check_task, [&](int id, int num) { progress.emplace_back(id, num); });
    auto second = Record("second");
    // Negating the id makes the two listeners' entries differ, so {6, 1} before {-6, 0} proves the
    // order of the calls.
    auto third = bus.AddListener(ObserverConfig::check_task, [&](int id, int) { progress.emplace_back(-id, 0); });

    bus.Broadcast(ObserverConfig::check_task, 6, 1);

    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{6, 1}, {-6, 0}}));
    EXPECT_TRUE(calls.empty()) << "a listener of another id is not called";
}

TEST_F(ObserverManagerTest, EventsCarryNoneToThreeArgumentsOfAnyType) {
    std::string seen;
    // Keeps the four listeners alive until the end of the test; a discarded Subscription would
    // unregister its listener before the broadcasts.
    std::vector<Subscription> subscriptions;
    subscriptions.push_back(bus.AddListener(ObserverConfig::total_coin_change, [&] { seen += "[none]"; }));
    subscriptions.push_back(
        bus.AddListener(ObserverConfig::page_close, [&](const std::string& page) { seen += "[" + page + "]"; }));
    subscriptions.push_back(bus.AddListener(
        ObserverConfig::trigger_top_tip, [&](const std::string& icon, const std::string& up, const std::string& down) {
            seen += "[" + icon + "," + up + "," + down + "]";
        }));
    int movedTo = 0;
    // An argument can itself be a callback. The listener calls it during the broadcast, so
    // "[moved]" is already in the text when Broadcast returns.
    subscriptions.push_back(
        bus.AddListener(ObserverConfig::factory_silder_request, [&](int fid, const std::function<void()>& done) {
            movedTo = fid;
            done();
        }));

    bus.Broadcast(ObserverConfig::total_coin_change);
    bus.Broadcast(ObserverConfig::page_close, "PageShop");
    bus.Broadcast(ObserverConfig::trigger_top_tip, "icon", "up", "down");
    bus.Broadcast(ObserverConfig::factory_silder_request, 3, [&] { seen += "[moved]"; });

    EXPECT_EQ(seen, "[none][PageShop][icon,up,down][moved]");
    EXPECT_EQ(movedTo, 3);
}

TEST_F(ObserverManagerTest, ListenerRemovingItselfMidBroadcastLetsTheOthersRunAndIsNotCalledAgain) {
    // Declared before the listener exists because the callback captures it by reference and needs
    // it to remove itself.
    Subscription self;
    int selfCalls = 0;
    auto before = Record("before");
    self = bus.AddListener(ObserverConfig::factory_unlock, [&](int) {
        ++selfCalls;
        bus.RemoveListener(self);
    });
    auto after = Record("after");

    bus.Broadcast(ObserverConfig::factory_unlock, 1);
    bus.Broadcast(ObserverConfig::factory_unlock, 2);

    EXPECT_EQ(selfCalls, 1);
    EXPECT_FALSE(self.IsConnected());
    EXPECT_EQ(calls, (std::vector<std::string>{"before:1", "after:1", "before:2", "after:2"}));
}

TEST_F(ObserverManagerTest, ListenerRemovedByAnotherMidBroadcastIsStillCalledByItButNotTheNext) {
    Subscription victim;
    // The remover is added ahead of its victim, so the removal happens before the victim's turn.
    // Event 4 still reaches the victim, event 5 does not. The second removal finds a subscription
    // already removed and changes nothing.
    auto remover = bus.AddListener(ObserverConfig::factory_unlock, [&](int) { bus.RemoveListener(victim); });
    victim = Record("victim");
    auto bystander = Record("bystander");

    bus.Broadcast(ObserverConfig::factory_unlock, 4);
    bus.Broadcast(ObserverConfig::factory_unlock, 5);

    EXPECT_EQ(calls, (std::vector<std::string>{"victim:4", "bystander:4", "bystander:5"}));
}

// An owner destroyed by an earlier listener takes its subscription with it: calling it would touch a dead object.
TEST_F(ObserverManagerTest, ListenerWhoseOwnerIsDestroyedMidBroadcastIsSkipped) {
    struct Owner {
        std::vector<std::string>& seen;
        Subscription subscription;
    };
    // Unlike a plain RemoveListener, destroying the Subscription must also stop the call still due
    // in the running broadcast.
    auto owner = std::make_unique<Owner>(Owner{calls, {}});
    auto destroyer = bus.AddListener(ObserverConfig::factory_unlock, [&](int) { owner.reset(); });
    // The captured address is that of the fixture's list, since seen is a reference. A wrong call
    // would therefore show up as "owned" in the result instead of touching freed memory.
    owner->subscription =
        bus.AddListener(ObserverConfig::factory_unlock, [seen = &owner->seen](int) { seen->push_back("owned"); });
    auto bystander = Record("bystander");

    bus.Broadcast(ObserverConfig::factory_unlock, 4);

    EXPECT_EQ(calls, (std::vector<std::string>{"bystander:4"}));
}

TEST_F(ObserverManagerTest, ListenerAddedMidBroadcastIsFirstCalledByTheNextOne) {
    Subscription late;
    auto adder = bus.AddListener(ObserverConfig::factory_unlock, [&](int) {
        // Without this guard every broadcast would replace the late listener with a newer one, and
        // the second broadcast could not show that the first one added is called.
        if (!late.IsConnected()) late = Record("late");
    });

    bus.Broadcast(ObserverConfig::factory_unlock, 1);
    EXPECT_TRUE(calls.empty());

    bus.Broadcast(ObserverConfig::factory_unlock, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"late:2"}));
}

TEST_F(ObserverManagerTest, ListenerWhoseOwnerWasDestroyedIsNotCalled) {
    auto owner = std::make_unique<Recorder>(Recorder{calls, "owner", {}});
    // This form binds a raw pointer and a member function. The pointer stays valid because the
    // object holds the subscription itself, so both end together.
    owner->subscription = bus.AddListener(ObserverConfig::factory_unlock, owner.get(), &Recorder::OnUnlock);
    auto survivor = std::make_unique<Recorder>(Recorder{calls, "survivor", {}});
    survivor->subscription = bus.AddListener(ObserverConfig::factory_unlock, survivor.get(), &Recorder::OnUnlock);

    bus.Broadcast(ObserverConfig::factory_unlock, 1);
    owner.reset();
    bus.Broadcast(ObserverConfig::factory_unlock, 2);

    EXPECT_EQ(calls, (std::vector<std::string>{"owner:1", "survivor:1", "survivor:2"}));
}

TEST_F(ObserverManagerTest, OwnerDestroyedByAnEarlierListenerMidBroadcastIsNotCalled) {
    auto doomed = std::make_unique<Recorder>(Recorder{calls, "doomed", {}});
    // Runs first and frees the object that the next listener points to. Calling that listener
    // afterwards would use a dangling pointer.
    auto destroyer = bus.AddListener(ObserverConfig::factory_unlock, [&](int) { doomed.reset(); });
    doomed->subscription = bus.AddListener(ObserverConfig::factory_unlock, doomed.get(), &Recorder::OnUnlock);

    bus.Broadcast(ObserverConfig::factory_unlock, 7);

    EXPECT_EQ(doomed, nullptr);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ObserverManagerTest, ListenerAddedTwiceIsCalledTwiceAndRemovingOneLeavesTheOther) {
    auto first = Record("twice");
    auto second = Record("twice");
    bus.Broadcast(ObserverConfig::factory_unlock, 1);
    // Equal callbacks are separate registrations, and the subscription decides which one goes. The
    // counts are two calls for event 1 and one for event 2.
    bus.RemoveListener(first);
    bus.Broadcast(ObserverConfig::factory_unlock, 2);

    EXPECT_EQ(calls, (std::vector<std::string>{"twice:1", "twice:1", "twice:2"}));
}

TEST_F(ObserverManagerTest, MovedSubscriptionKeepsTheListenerAndReassigningRemovesTheOldOne) {
    Subscription moved = Record("kept");
    Subscription holder = std::move(moved);
    // Reading the moved-from object is intended: it must be empty, or its destruction would remove
    // the listener that holder now owns.
    EXPECT_FALSE(moved.IsConnected());
    bus.Broadcast(ObserverConfig::factory_unlock, 1);

    // The new listener is registered before the assignment drops the old one, so "kept" does not
    // see event 2.
    holder = Record("replacement");
    bus.Broadcast(ObserverConfig::factory_unlock, 2);

    EXPECT_EQ(calls, (std::vector<std::string>{"kept:1", "replacement:2"}));
}

TEST(ObserverManager, SubscriptionOutlivingTheBusDoesNothingWhenItGoes) {
    // Declared outside the block so that it is destroyed after the bus and has to cope with a bus
    // that is gone.
    Subscription subscription;
    {
        ObserverManager bus;
        subscription = bus.AddListener(ObserverConfig::total_coin_change, [] {});
        EXPECT_TRUE(subscription.IsConnected());
    }
    EXPECT_FALSE(subscription.IsConnected());
}

TEST(ObserverManager, InstanceIsTheLiveBusAndNullOnceItIsGone) {
    EXPECT_EQ(ObserverManager::Instance(), nullptr);
    {
        ObserverManager bus;
        // A second bus does not take over while the first one lives.
        ObserverManager second;
        EXPECT_EQ(ObserverManager::Instance(), &bus);
    }
    EXPECT_EQ(ObserverManager::Instance(), nullptr);
}

TEST_F(ObserverManagerTest, SharedIdRefusesListenersOfOtherArgumentTypesUntilItsLastListenerGoes) {
    // Builds an event with the same id but three int arguments, so two argument lists compete for
    // one id.
    constexpr ObserverEvent<int, int, int> result{ObserverConfig::power_change.id};
    int resultCalls = 0;
    int powerCalls = 0;
    auto resultListener = bus.AddListener(result, [&](int, int, int) { ++resultCalls; });

    engine::LogCapture capture;
    auto refused = bus.AddListener(ObserverConfig::power_change, [&] { ++powerCalls; });
    EXPECT_FALSE(refused.IsConnected());
    EXPECT_TRUE(capture.Contains("Listener of event \"42\" refused"));

    // Both broadcasts use the same id, but the registered listener takes three ints, so the one
    // without arguments is not delivered to it.
    bus.Broadcast(ObserverConfig::power_change);
    bus.Broadcast(result, 1, 2, 3);
    EXPECT_EQ(powerCalls, 0) << "a broadcast of other argument types reaches nobody";
    EXPECT_EQ(resultCalls, 1);

    // With its last listener gone the id has no fixed argument types, so the listener refused
    // before is now accepted.
    bus.RemoveListener(resultListener);
    auto accepted = bus.AddListener(ObserverConfig::power_change, [&] { ++powerCalls; });
    bus.Broadcast(ObserverConfig::power_change);
    EXPECT_TRUE(accepted.IsConnected());
    EXPECT_EQ(powerCalls, 1);
}

TEST_F(ObserverManagerTest, LaterBroadcastRunsOnlyAtFlushLaterOncePerIdWithTheFirstArguments) {
    auto listener = Record("later");
    std::vector<std::string> pages;
    auto pageListener = bus.AddListener(ObserverConfig::page_close, [&](const std::string& p) { pages.push_back(p); });

    bus.LaterBroadcast(ObserverConfig::factory_unlock, 1);
    bus.LaterBroadcast(ObserverConfig::page_close, "PageShop");
    // The id is already queued with 1, so this call adds nothing and the 2 is lost. After a flush
    // the id can be queued again, as the 3 below shows.
    bus.LaterBroadcast(ObserverConfig::factory_unlock, 2);
    EXPECT_TRUE(calls.empty());

    bus.FlushLater();
    EXPECT_EQ(calls, (std::vector<std::string>{"later:1"}));
    EXPECT_EQ(pages, (std::vector<std::string>{"PageShop"}));

    bus.FlushLater();
    EXPECT_EQ(calls.size(), 1u) << "a flush runs each queued broadcast once";

    bus.LaterBroadcast(ObserverConfig::factory_unlock, 3);
    bus.FlushLater();
    EXPECT_EQ(calls, (std::vector<std::string>{"later:1", "later:3"}));
}

TEST_F(ObserverManagerTest, LaterBroadcastQueuedWhileFlushingWaitsForTheNextFlush) {
    auto chain = bus.AddListener(ObserverConfig::total_coin_change, [&] {
        // Queues its own event again on every run. If a flush also took work added during it, this
        // would never end.
        bus.LaterBroadcast(ObserverConfig::total_coin_change);
        bus.LaterBroadcast(ObserverConfig::factory_unlock, 9);
    });
    auto listener = Record("queued");

    bus.LaterBroadcast(ObserverConfig::total_coin_change);
    bus.FlushLater();
    EXPECT_TRUE(calls.empty());

    // Delivers the 9 queued by the first flush. The chain queues another 9 during this flush, but
    // that one waits, so a single entry is expected.
    bus.FlushLater();
    EXPECT_EQ(calls, (std::vector<std::string>{"queued:9"}));
}

} // namespace

TEST_F(ObserverManagerTest, ListenerCountFollowsEveryWayAListenerComesAndGoes) {
    auto first = Record("a");
    auto second = Record("b");
    auto coins = bus.AddListener(ObserverConfig::coin_change, [](const BigNumber&, const BigNumber&) {});
    EXPECT_EQ(bus.ListenerCount(), 3u);

    engine::LogCapture capture;
    // The id already has listeners taking one int, so a listener taking two is refused and must
    // leave the count at 3.
    auto refused = bus.AddListener(ObserverEvent<int, int>{ObserverConfig::factory_unlock.id}, [](int, int) {});
    EXPECT_EQ(bus.ListenerCount(), 3u) << "a refused listener is not counted";

    bus.RemoveListener(first);
    bus.RemoveListener(first);
    EXPECT_EQ(bus.ListenerCount(), 2u) << "removing twice counts once";
    {
        Subscription gone = Record("scoped");
        EXPECT_EQ(bus.ListenerCount(), 3u);
    }
    EXPECT_EQ(bus.ListenerCount(), 2u);

    bus.Cleanup();
    EXPECT_EQ(bus.ListenerCount(), 0u);
    // Its listener went with the cleanup. If this still subtracted one, the count after the next
    // listener would be 0 instead of 1.
    second.Disconnect();
    auto again = Record("again");
    EXPECT_EQ(bus.ListenerCount(), 1u) << "a subscription leaving after the cleanup takes nothing off";
}

TEST_F(ObserverManagerTest, CleanupRemovesEveryListenerOfEveryId) {
    auto unlock = Record("unlock");
    auto coins = bus.AddListener(ObserverConfig::coin_change,
                                 [&](const BigNumber&, const BigNumber&) { calls.push_back("coins"); });
    bus.Cleanup();
    bus.Broadcast(ObserverConfig::factory_unlock, 1);
    bus.Broadcast(ObserverConfig::coin_change, BigNumber(1), BigNumber(2));
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(unlock.IsConnected());
    EXPECT_FALSE(coins.IsConnected());
    // An id is free again for listeners of other arguments, and old subscriptions going away harm nothing.
    auto again =
        bus.AddListener(ObserverConfig::factory_unlock, [&](const int& fid) { calls.push_back(std::to_string(fid)); });
    // This old subscription shares its id with the new listener. It must not take that one off, so
    // event 3 still arrives.
    unlock.Disconnect();
    bus.Broadcast(ObserverConfig::factory_unlock, 3);
    EXPECT_EQ(calls, std::vector<std::string>{"3"});
}
