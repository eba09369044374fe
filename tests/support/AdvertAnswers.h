#pragma once
// The host's answers to a rewarded video, as the phone sends them; each reaches the game on the next frame.
#include "engine/platform/HostBridge.h"
#include "tests/support/GameFixture.h"

#include <string>

namespace testing_support {

// The advert the game preloads at its first frame is ready to show.
inline void AdvertLoaded(GameFixture& game) {
    game.host.Send(engine::HostMessage::LoadResult, "true");
    game.world.RunFrames(1);
}

// The advert on show was watched to its reward and closed.
inline void AdvertWatched(GameFixture& game) {
    game.host.Send(engine::HostMessage::RewardVerify);
    game.host.Send(engine::HostMessage::VideoClose);
    game.world.RunFrames(1);
}

inline void AdvertFailed(GameFixture& game, const std::string& error) {
    game.host.Send(engine::HostMessage::VideoError, error);
    game.world.RunFrames(1);
}

} // namespace testing_support
