/*
 * Checks how a time server's reply becomes the game's network time, and what is used when there is
 * no good reply. The parser is tested alone first, then whole requests run in a game session
 * against a loopback server. Each request must call back once, with the server's time if the reply
 * is valid and the local time otherwise.
 */
#include "services/GameTimeManager.h"

#include "core/GeneralUtils.h"
#include "engine/time/WallClock.h"
#include "tests/support/GameSession.h"
#include "tests/support/LoopbackHttpServer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// 2024-03-15 12:00:00 UTC.
constexpr long long kNoonUtcMillis = 1710504000000;

} // namespace

TEST(GameTimeManager, TheBodyIsAWholeCountOfMillisecondsInLocalTime) {
    ASSERT_TRUE(GameTimeManager::ParseNetTime(std::to_string(kNoonUtcMillis)).has_value());
    // The odd 999 ms are dropped: 1710504000999 / 1000 gives 1710504000, the same second.
    EXPECT_EQ(*GameTimeManager::ParseNetTime(std::to_string(kNoonUtcMillis + 999)),
              engine::LocalTimeOfUnixSeconds(kNoonUtcMillis / 1000));
    for (const char* bad : {"", "soon", "12.5", "-1", "1710504000000x"})
        EXPECT_FALSE(GameTimeManager::ParseNetTime(bad).has_value()) << bad;
}

// The server's time is kept when it answers; every other outcome is the local time, and the answer comes once.
TEST(GameTimeManager, TheServersTimeOrTheLocalTimeIsAnsweredOnce) {
    testsupport::LoopbackHttpServer server;
    server.Reply("/api/time", 200, std::to_string(kNoonUtcMillis));
    server.Reply("/api/broken", 200, "soon");
    server.Reply("/api/down", 503, "");
    const auto local = TestWorld::Start();
    const auto net = engine::LocalTimeOfUnixSeconds(kNoonUtcMillis / 1000);
    // On a machine without a network even the good address is answered with the local time, so the
    // expected value of the first case follows this.
    const bool reachable = GeneralUtils::IsNetwork();
    struct Case {
        std::string url;
        engine::LocalDateTime answer;
        bool kept;
    };
    // The trailing space on the first address must not stop the request.
    for (const Case& c : {Case{server.Url("/api/time") + " ", reachable ? net : local, reachable},
                          Case{server.Url("/api/broken"), local, false}, Case{server.Url("/api/down"), local, false},
                          Case{"", local, false}, Case{"ftp://example.org/time", local, false}}) {
        SCOPED_TRACE(c.url);
        GameSession game(GameSession::Options().WithSettings({{"server", {{"timeUrl", c.url}}}}));
        game.Boot();
        GameTimeManager& times = game.GetWorld().CreateGameObject("Times").AddComponent<GameTimeManager>();
        int answers = 0;
        std::optional<engine::LocalDateTime> answered;
        times.GetNetTime([&](const engine::LocalDateTime& at) { ++answers, answered = at; });
        game.RunUntil([&] { return answers > 0; }, 300);
        // Plays on after the first answer so that a second one would be counted.
        game.Play(0.5);
        EXPECT_EQ(answers, 1);
        ASSERT_TRUE(answered.has_value());
        // Seconds are left out, because the game clock moves on while the request runs.
        EXPECT_EQ(answered->SameDay(c.answer) && answered->hour == c.answer.hour && answered->minute == c.answer.minute,
                  true)
            << answered->Format() << " / " << c.answer.Format();
        EXPECT_EQ(times.NetStartTime() == net, c.kept);
    }
}
