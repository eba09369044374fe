#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

testing_support::ProgramRun Layering(const fs::path& root) {
    return testing_support::RunProgram("bash " +
                                       testing_support::Quoted(fs::path(KELMAR2_SOURCE_DIR) / "scripts" / "layering") +
                                       " " + testing_support::Quoted(root));
}

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

TEST(Layering, TheTreeAsItStandsKeepsEveryRule) {
    const testing_support::ProgramRun run = Layering(KELMAR2_SOURCE_DIR);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "");
}

TEST(Layering, AnEngineFileIncludingAGameHeaderFailsTheCheckOfTheRealTree) {
    testing_support::TempFolder copy;
    for (const char* folder : {"engine", "core", "tests/engine", "tests/support"}) {
        fs::create_directories(copy / folder);
        fs::copy(fs::path(KELMAR2_SOURCE_DIR) / folder, copy / folder, fs::copy_options::recursive);
    }
    ASSERT_EQ(Layering(copy.Path()).exitCode, 0);
    Write(copy / "engine/scene/Throwaway.h", "#pragma once\n#include \"core/GameManager.h\"\n");

    const testing_support::ProgramRun run = Layering(copy.Path());

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, "engine/scene/Throwaway.h:2: the engine includes \"core/GameManager.h\" of the game\n");
}

TEST(Layering, EachRuleNamesTheIncludeThatBreaksIt) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> files;
        std::string output; // empty: the tree passes
    };
    const std::string game = "#include \"core/BigNumber.h\"\n";
    const Case cases[] = {
        {"engine files include engine headers",
         {{"engine/a/A.cpp", "#include \"engine/a/A.h\"\n#include <vector>\n"}},
         ""},
        {"an engine file includes the assembly",
         {{"engine/a/A.cpp", "#include \"app/GameSetup.h\"\n"}},
         "engine/a/A.cpp:1: the engine includes \"app/GameSetup.h\" of the game\n"},
        {"every engine module may include the base, the base only itself",
         {{"engine/platform/A.h", "#include \"engine/base/Signal.h\"\n"},
          {"engine/base/Signal.h", "#include \"engine/base/Connection.h\"\n#include <functional>\n"}},
         ""},
        {"the base includes another engine module",
         {{"engine/base/Signal.h", "#pragma once\n#include \"engine/scene/Object.h\"\n"}},
         "engine/base/Signal.h:2: the engine's base includes \"engine/scene/Object.h\" of another engine module\n"},
        {"a core header includes economy",
         {{"core/A.h", "#pragma once\n#include \"economy/FactoryData.h\"\n"}},
         "core/A.h:2: a core header includes \"economy/FactoryData.h\" from above core\n"},
        {"a core source includes a page manager it has no call for",
         {{"core/SoundPlayer.cpp", "#include \"ui/pages/PageManager.h\"\n"}},
         "core/SoundPlayer.cpp:1: core includes \"ui/pages/PageManager.h\" from above core, and that call is not on "
         "the "
         "allow-list\n"},
        {"the game manager includes its toasts, as allowed",
         {{"core/GameManager.cpp", "#include \"ui/pages/FlyMsgManager.h\"\n"}},
         ""},
        {"an allowed include in another core file",
         {{"core/GameSceneData.cpp", "#include \"ui/pages/FlyMsgManager.h\"\n"}},
         "core/GameSceneData.cpp:1: core includes \"ui/pages/FlyMsgManager.h\" from above core, and that call is not "
         "on "
         "the allow-list\n"},
        {"an engine test includes engine support",
         {{"tests/support/World.h", "#include \"engine/scene/World.h\"\n"},
          {"tests/engine/a/ATest.cpp", "#include \"tests/support/World.h\"\n#include \"tests/engine/a/Help.h\"\n"}},
         ""},
        {"an engine test includes a support header whose source reaches the game",
         {{"tests/support/Game.h", "#pragma once\n"},
          {"tests/support/Game.cpp", "#include \"tests/support/Game.h\"\n" + game},
          {"tests/engine/a/ATest.cpp", "#include \"tests/support/Game.h\"\n"}},
         "tests/engine/a/ATest.cpp:1: an engine test includes \"tests/support/Game.h\", which reaches the game\n"},
        {"an engine test includes a support header that reaches the game through another",
         {{"tests/support/Inner.h", game},
          {"tests/support/Outer.h", "#include \"tests/support/Inner.h\"\n"},
          {"tests/engine/a/ATest.cpp", "#include \"tests/support/Outer.h\"\n"}},
         "tests/engine/a/ATest.cpp:1: an engine test includes \"tests/support/Outer.h\", which reaches the game\n"},
        {"an engine test includes another folder's tests",
         {{"tests/engine/a/ATest.cpp", "#include \"tests/economy/EconomyFixture.h\"\n"}},
         "tests/engine/a/ATest.cpp:1: an engine test includes \"tests/economy/EconomyFixture.h\", which reaches "
         "the game\n"},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder tree;
        for (const auto& [path, text] : c.files)
            Write(tree / path, text);

        const testing_support::ProgramRun run = Layering(tree.Path());

        EXPECT_EQ(run.exitCode, c.output.empty() ? 0 : 1) << c.name << "\n" << run.output;
        EXPECT_EQ(run.output, c.output) << c.name;
    }
}

} // namespace
