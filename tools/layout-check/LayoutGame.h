#pragma once
// LayoutGame: the whole game on a headless world for the layout check, as the program assembles it (the data and
// settings of a resources folder, the desktop host, the window's canvas size), over a memory save holding the
// given values, on a fixed seed and a fixed clock; nobody plays: the check sets up each screen itself.
// - PlayToMainScene presses start as soon as it may and runs until the main scene has started; false if it never
//   does. Play runs frames of 1/30 s.
#include "engine/store/MemoryPrefsStore.h"
#include "tools/common/HeadlessGame.h"
#include "tools/common/ScratchFolder.h"

#include <filesystem>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace layoutcheck {

using StoredValue = std::pair<std::string, std::variant<int, std::string>>;

class LayoutGame {
public:
    LayoutGame(const std::filesystem::path& resourcesRoot, const std::vector<StoredValue>& save);
    LayoutGame(const LayoutGame&) = delete;
    LayoutGame& operator=(const LayoutGame&) = delete;

    bool PlayToMainScene();
    void Play(double seconds);
    engine::World& World() { return game.World(); }

private:
    tooldocs::ScratchFolder folder{"layout-check"};
    engine::MemoryPrefsStore store;
    tooldocs::HeadlessGame game;
};

} // namespace layoutcheck
