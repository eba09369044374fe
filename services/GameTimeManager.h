#pragma once
// GameTimeManager: the time as the game's server tells it.
// - GetNetTime asks the server's time address (the setting server.timeUrl, blanks around it ignored) with a 3 s
//   deadline and calls back once: with the server's time in local time, which it keeps as NetStartTime, or with
//   the local time now when there is no network or address, the request fails, or the body is not a count of
//   milliseconds since 1970-01-01 00:00 UTC (each logged).
// - NowTime is NetStartTime plus the real seconds since the game started.
// - Only https addresses are asked, plain http only on this machine.
#include "core/SingletonMoonBehaviour.h"
#include "engine/time/LocalDateTime.h"

#include <functional>
#include <memory>
#include <string>

class GameTimeManager : public SingletonMoonBehaviour<GameTimeManager> {
public:
    static constexpr double DeadlineSeconds = 3;

    void GetNetTime(std::function<void(const engine::LocalDateTime&)> ac);
    engine::LocalDateTime NowTime() const;
    const engine::LocalDateTime& NetStartTime() const { return netStartTime; }

    // The body's moment in local time; nothing when it is not a whole count of milliseconds.
    static std::optional<engine::LocalDateTime> ParseNetTime(const std::string& body);

private:
    engine::LocalDateTime LocalNow() const;

    engine::LocalDateTime netStartTime = engine::LocalDateTime::Min();
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};
