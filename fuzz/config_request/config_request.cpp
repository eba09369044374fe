// Whatever the configuration server sends back (a status line, headers and a body, or any bytes at all), the
// game's configuration request answers exactly once, without a crash or undefined behaviour, and lets go of all
// it made: the fuzz build's leak checker looks after the inputs that allocate more than they free and once more
// at the end, so a request that keeps itself alive fails the run.
#include "core/GameContext.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/WallClock.h"
#include "services/AnnouncementManager.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace {

// Long enough for any reply on this machine; a request still open then is a hang.
constexpr double kTimeoutSeconds = 5;
constexpr int kAcceptWaitMs = 10000;
constexpr int kMostFrames = 20000;

int listener = -1;

int Listen() {
    const int made = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (made < 0 || ::bind(made, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(made, 4) != 0 ||
        ::getsockname(made, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        std::abort();
    listener = made;
    return ntohs(address.sin_port);
}

// One connection: the request is read, `reply` is sent as it stands, and the connection closes.
void ServeOnce(std::string_view reply) {
    pollfd waiting{listener, POLLIN, 0};
    if (::poll(&waiting, 1, kAcceptWaitMs) != 1) std::abort(); // the request never came
    const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) std::abort();
    char head[4096];
    (void)::recv(connection, head, sizeof head, 0);
    while (!reply.empty()) {
        const ssize_t sent = ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        if (sent <= 0) break; // the client stopped reading
        reply.remove_prefix(static_cast<std::size_t>(sent));
    }
    ::shutdown(connection, SHUT_RDWR);
    ::close(connection);
}

struct Game {
    engine::Settings settings;
    GameContext context;
    engine::ManualWallClock clock;
    engine::World world;

    explicit Game(int port)
        : settings(engine::Settings::FromJson({{"server",
                                                {{"configBaseUrl", "http://127.0.0.1:" + std::to_string(port)},
                                                 {"timeoutSeconds", kTimeoutSeconds}}}})),
          context({.settings = &settings}), clock(*engine::LocalDateTime::Parse("2024/03/15 09:30:00")), world(clock) {}
};

std::unique_ptr<Game> game;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::Get().set_level(spdlog::level::off);
    game = std::make_unique<Game>(Listen());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string reply(reinterpret_cast<const char*>(data), size);
    engine::World& world = game->world;
    engine::GameObject& global = world.CreateGameObject("Global");
    auto& manager = global.AddComponent<AnnouncementManager>();
    int answers = 0;
    std::thread server([&reply] { ServeOnce(reply); });
    manager.RequestAnnouncement([&answers](const std::string&) { ++answers; });
    for (int frame = 0; frame < kMostFrames && answers == 0; ++frame) {
        world.Frame(0.016);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    server.join();
    world.Frame(0.016); // a second answer would come now
    if (answers != 1) std::abort();
    world.DestroyImmediate(global);
    AnnouncementManager::Reset();
    return 0;
}
