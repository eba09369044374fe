/*
 * Runs scripts/layering in bash on source trees and compares its exit code and printed text with
 * what the rules on includes between folders call for. Apart from the check of the real tree, each
 * test builds a tree in a temporary folder, lets the script record its counts, changes the tree or
 * the record, and checks again. The order matters: the check compares the tree with the record
 * kept inside it, so recording after the change would accept a raised count. Expected output is
 * matched whole, so a stray message or another order of lines fails a test too.
 */
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The script is taken from the source checkout even when root is a temporary folder, so a made-up
// tree needs no copy of it. The option stands directly before the quoted root and must therefore
// bring its own trailing space: "--record " gives layering --record <root>, and the default ""
// leaves the root as the sole argument.
testing_support::ProgramRun Layering(const fs::path& root, const std::string& option = "") {
    return testing_support::RunProgram("bash " +
                                       testing_support::Quoted(fs::path(KELMAR2_SOURCE_DIR) / "scripts" / "layering") +
                                       " " + option + testing_support::Quoted(root));
}

// The tree's counts between the folders above core become its record, as after `scripts/layering --record`.
void Record(const fs::path& root) {
    const testing_support::ProgramRun run = Layering(root, "--record ");
    // A failed assertion here marks the test as failed but returns from Record alone; the calling
    // test goes on with its next line.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Recording prints nothing when it succeeds, so any text at all counts as a failure.
    ASSERT_EQ(run.output, "");
}

// Replaces the whole file and creates the folders it needs. The stream is a temporary that closes
// at the end of its statement, so the text is on disk before the script starts. An empty text
// leaves an empty file behind and does not remove it.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A count that fell since the record prints a note and passes.
TEST(Layering, TheTreeAsItStandsKeepsEveryRule) {
    const testing_support::ProgramRun run = Layering(KELMAR2_SOURCE_DIR);
    // The output is not compared, because a note may stand there in a passing run; it is shown
    // when the check fails.
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

// Works on a copy so that the faulty header never touches the checkout, yet with the real engine,
// core and test files around it, which the small trees of the other tests do not have.
TEST(Layering, AnEngineFileIncludingAGameHeaderFailsTheCheckOfTheRealTree) {
    testing_support::TempFolder copy;
    for (const char* folder : {"engine", "core", "tests/engine", "tests/support"}) {
        // Copying a folder creates just its last part, so for "tests/engine" the parent "tests"
        // has to exist beforehand.
        fs::create_directories(copy / folder);
        fs::copy(fs::path(KELMAR2_SOURCE_DIR) / folder, copy / folder, fs::copy_options::recursive);
    }
    // The scripts folder is not copied, so the copy starts without a record, and a missing record
    // would fail the check by itself.
    Record(copy.Path());
    // The untouched copy has to pass first; then the failure below can come from nothing but the
    // header added next.
    ASSERT_EQ(Layering(copy.Path()).exitCode, 0);
    Write(copy / "engine/scene/Throwaway.h", "#pragma once\n#include \"core/GameManager.h\"\n");

    const testing_support::ProgramRun run = Layering(copy.Path());

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, "engine/scene/Throwaway.h:2: the engine includes \"core/GameManager.h\" of the game\n");
}

// Each case gets a tree with just the files that matter to one rule. No case includes one folder
// above core from another, because such an include would add a message about counts, which the
// next test covers.
TEST(Layering, EachRuleNamesTheIncludeThatBreaksIt) {
    struct Case {
        const char* name;
        // Maps a path below the tree's root to the file's text. The headers named in the includes
        // are mostly absent from the tree: their path alone decides which folder they belong to.
        std::map<std::string, std::string> files;
        std::string output; // empty: the tree passes
    };
    const std::string game = "#include \"core/BigNumber.h\"\n";
    // Messages are expected in the script's own order, by rule first and then by file: engine
    // files, core headers, core sources, other game folders. That is why core/Sneak.inl, treated
    // as a header, comes before core/Sneak.cc, while engine/a/A.txt is not read at all. For engine
    // tests the message names the test's own include, however long the chain: ATest.cpp includes
    // Outer.h, which includes Inner.h, which includes core/BigNumber.h, and the report is for
    // Outer.h in ATest.cpp:1. A relative path is reported resolved: "../tools/soak/Soak.h" in
    // floor/B.h becomes "tools/soak/Soak.h".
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
        {"a game folder includes the assembly or the tests",
         {{"services/A.cpp", "#include \"app/GameSetup.h\"\n#include \"tests/support/World.h\"\n"},
          {"floor/B.h", "#include \"../tools/soak/Soak.h\"\n"}},
         "floor/B.h:1: the game includes \"tools/soak/Soak.h\", which stands above the game\n"
         "services/A.cpp:1: the game includes \"app/GameSetup.h\", which stands above the game\n"
         "services/A.cpp:2: the game includes \"tests/support/World.h\", which stands above the game\n"},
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
        {"headers and sources of every ending are read",
         {{"core/Sneak.hpp", "#pragma once\n#include \"ui/pages/PageMain.h\"\n"},
          {"core/GlobalConfig.h", "#pragma once\n#include \"core/Sneak.hpp\"\n"},
          {"core/Sneak.inl", "#include \"economy/FactoryData.h\"\n"},
          {"core/Sneak.cc", "#include \"ui/pages/PageManager.h\"\n"},
          {"engine/a/A.hh", "#include \"core/GameManager.h\"\n"},
          {"engine/a/A.cxx", "#include \"ui/A.h\"\n"},
          {"engine/a/A.c", "#include \"app/GameSetup.h\"\n"},
          {"engine/a/A.txt", "#include \"core/GameManager.h\"\n"}},
         "engine/a/A.c:1: the engine includes \"app/GameSetup.h\" of the game\n"
         "engine/a/A.cxx:1: the engine includes \"ui/A.h\" of the game\n"
         "engine/a/A.hh:1: the engine includes \"core/GameManager.h\" of the game\n"
         "core/Sneak.hpp:2: a core header includes \"ui/pages/PageMain.h\" from above core\n"
         "core/Sneak.inl:1: a core header includes \"economy/FactoryData.h\" from above core\n"
         "core/Sneak.cc:1: core includes \"ui/pages/PageManager.h\" from above core, and that call is not on the "
         "allow-list\n"},
        {"the benchmarks and the fuzz targets use the assembly, the tools and the game",
         {{"bench/frame.cpp", "#include \"app/GameComponents.h\"\n#include \"tools/soak/SoakGame.h\"\n" + game},
          {"fuzz/tree/tree.cpp", "#include \"app/GameComponents.h\"\n#include \"ui/pages/PageConfig.h\"\n"}},
         ""},
        {"the game or the engine includes a benchmark or a fuzz target",
         {{"floor/A.cpp", "#include \"bench/FrameTimes.h\"\n"},
          {"core/B.h", "#include \"fuzz/tree/Tree.h\"\n"},
          {"engine/a/A.h", "#include \"bench/FrameTimes.h\"\n"}},
         "engine/a/A.h:1: the engine includes \"bench/FrameTimes.h\" of the game\n"
         "core/B.h:1: a core header includes \"fuzz/tree/Tree.h\" from above core\n"
         "floor/A.cpp:1: the game includes \"bench/FrameTimes.h\", which stands above the game\n"},
        {"a benchmark, a fuzz target or a tool includes the tests",
         {{"bench/store.cpp", "#include \"tests/support/TempFolder.h\"\n"},
          {"fuzz/tree/tree.cpp", "#include \"tests/support/GameFixture.h\"\n"},
          {"tools/soak/main.cpp", "#include \"tests/support/TestWorld.h\"\n"}},
         "tools/soak/main.cpp:1: \"tests/support/TestWorld.h\" is built only into the test programs\n"
         "bench/store.cpp:1: \"tests/support/TempFolder.h\" is built only into the test programs\n"
         "fuzz/tree/tree.cpp:1: \"tests/support/GameFixture.h\" is built only into the test programs\n"},
        {"an engine test includes a support header whose source of another ending reaches the game",
         {{"tests/support/Game.hpp", "#pragma once\n"},
          {"tests/support/Game.cc", "#include \"tests/support/Game.hpp\"\n" + game},
          {"tests/engine/a/ATest.cc", "#include \"tests/support/Game.hpp\"\n"}},
         "tests/engine/a/ATest.cc:1: an engine test includes \"tests/support/Game.hpp\", which reaches the game\n"},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps the files of one case out of the next.
        testing_support::TempFolder tree;
        // Recorded while the tree is still empty, so each pair of folders stands at 0 and the
        // record itself gives no message.
        Record(tree.Path());
        for (const auto& [path, text] : c.files)
            Write(tree / path, text);

        const testing_support::ProgramRun run = Layering(tree.Path());

        // The exit code follows from the expected text, since none of these cases expects a note,
        // the one kind of message that goes with a passing run.
        EXPECT_EQ(run.exitCode, c.output.empty() ? 0 : 1) << c.name << "\n" << run.output;
        EXPECT_EQ(run.output, c.output) << c.name;
    }
}

// Above core: the tree is recorded with the files before, then checked with the files after (an empty text
// empties the file), then recorded again, which it then passes.
TEST(Layering, ACountBetweenFoldersAboveCoreMayFallButNotRise) {
    // The exit code is a field of its own here, because text alone does not mean failure: a fallen
    // count prints a note and still exits with 0.
    struct Case {
        const char* name;
        // Files in after overwrite those of the same path in before; a file named in before alone
        // stays as it was. To take an include away, a case has to list the file again with an
        // empty text.
        std::map<std::string, std::string> before, after;
        int exitCode;
        std::string output;
    };
    // Each pair is judged on its own, not by the total. When the include moves from floor/F.cpp to
    // progression/P.cpp, the tree still has one include of ui, but floor -> ui falls from 1 to 0,
    // which is a note, and progression -> ui rises from 0 to 1, which fails. These trees are no
    // git checkouts, so a rise lists all includes of the pair, old ones too: the first case goes
    // from 1 to 2 and prints both lines. Angle brackets count like quotes, as <progression/Rank.h>
    // shows.
    const Case cases[] = {
        {"an include up into the interface",
         {{"economy/A.cpp", "#include \"economy/A.h\"\n#include \"ui/pages/Page.h\"\n"}},
         {{"economy/A.cpp", "#include \"economy/A.h\"\n#include \"ui/pages/Page.h\"\n#include \"ui/Tweens.h\"\n"}},
         1,
         "economy -> ui: found 2, recorded 1; all of them, as no commit of the record tells which are new:\n"
         "  economy/A.cpp:2: #include \"ui/pages/Page.h\"\n"
         "  economy/A.cpp:3: #include \"ui/Tweens.h\"\n"},
        {"a pair recorded at none, from a subfolder to a subfolder",
         {},
         {{"ui/pages/Page.h", "#pragma once\n#include \"sidegames/cards/Card.h\"\n"}},
         1,
         "ui -> sidegames: found 1, recorded 0; all of them, as no commit of the record tells which are new:\n"
         "  ui/pages/Page.h:2: #include \"sidegames/cards/Card.h\"\n"},
        {"an include gone",
         {{"floor/F.cpp", "#include \"ui/A.h\"\n"}},
         {{"floor/F.cpp", ""}},
         0,
         "note: floor -> ui: found 0, recorded 1; lower the record with scripts/layering --record\n"},
        {"an include moved from one pair to another",
         {{"floor/F.cpp", "#include \"ui/A.h\"\n"}},
         {{"floor/F.cpp", ""}, {"progression/P.cpp", "#include \"ui/A.h\"\n"}},
         1,
         "note: floor -> ui: found 0, recorded 1; lower the record with scripts/layering --record\n"
         "progression -> ui: found 1, recorded 0; all of them, as no commit of the record tells which are new:\n"
         "  progression/P.cpp:1: #include \"ui/A.h\"\n"},
        {"an include written relative to the including file counts where the compiler finds it",
         {{"ui/pages/PageMain.h", "#pragma once\n"}},
         {{"services/A.cpp", "#include \"../ui/pages/PageMain.h\"\n#include <progression/Rank.h>\n"}},
         1,
         "services -> ui: found 1, recorded 0; all of them, as no commit of the record tells which are new:\n"
         "  services/A.cpp:1: #include \"ui/pages/PageMain.h\"\n"
         "services -> progression: found 1, recorded 0; all of them, as no commit of the record tells which are new:\n"
         "  services/A.cpp:2: #include \"progression/Rank.h\"\n"},
        {"an include beside the including file stays in its folder",
         {},
         {{"ui/pages/A.cpp", "#include \"A.h\"\n"}, {"ui/pages/A.h", "#pragma once\n"}},
         0,
         ""},
        {"an include from a header of another ending counts",
         {},
         {{"economy/A.hpp", "#pragma once\n#include \"ui/A.h\"\n"}, {"economy/A.ipp", "#include \"ui/B.hpp\"\n"}},
         1,
         "economy -> ui: found 2, recorded 0; all of them, as no commit of the record tells which are new:\n"
         "  economy/A.hpp:2: #include \"ui/A.h\"\n"
         "  economy/A.ipp:1: #include \"ui/B.hpp\"\n"},
        {"includes into core, and those of the assembly, the tools, the tests, the benchmarks and the fuzz "
         "targets, are not counted",
         {},
         {{"economy/A.h", "#include \"core/BigNumber.h\"\n"},
          {"app/Setup.cpp", "#include \"ui/A.h\"\n#include \"economy/A.h\"\n"},
          {"tools/soak/main.cpp", "#include \"economy/A.h\"\n"},
          {"tests/economy/ATest.cpp", "#include \"ui/A.h\"\n"},
          {"bench/frame.cpp", "#include \"ui/A.h\"\n"},
          {"fuzz/tree/tree.cpp", "#include \"economy/A.h\"\n"}},
         0,
         ""},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder tree;
        for (const auto& [path, text] : c.before)
            Write(tree / path, text);
        // Has to stand between the two loops: the files before set the allowed counts, and the
        // files after are measured against them.
        Record(tree.Path());
        for (const auto& [path, text] : c.after)
            Write(tree / path, text);

        const testing_support::ProgramRun run = Layering(tree.Path());

        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << "\n" << run.output;
        EXPECT_EQ(run.output, c.output) << c.name;
        // Recording takes the counts as they now are, higher or lower, so even a case that has
        // just failed passes afterwards.
        Record(tree.Path());
        const testing_support::ProgramRun again = Layering(tree.Path());
        EXPECT_EQ(again.exitCode, 0) << c.name << "\n" << again.output;
        // An exit code of 0 would still allow a note about a fallen count. Empty output shows that
        // the new record matches the tree exactly.
        EXPECT_EQ(again.output, "") << c.name;
    }
}

// In a git checkout, a rise names only the includes its folder's files gained since the record was committed.
TEST(Layering, ARiseNamesTheIncludesAddedSinceTheRecordWasCommitted) {
    testing_support::TempFolder tree;
    // Together with the include in B.h this makes economy -> ui 2, the number the record holds
    // when it is committed.
    Write(tree / "economy/A.cpp", "#include \"ui/A.h\"\n");
    Write(tree / "economy/B.h", "#pragma once\n#include \"ui/B.h\"\n");
    Record(tree.Path());
    // Runs git inside the temporary tree, whatever the current folder is. The trailing space lets
    // a subcommand follow directly.
    const std::string git = "git -C " + testing_support::Quoted(tree.Path()) + " ";
    // The name, the address and the signing switch are set for this one commit, so it works on a
    // machine without a git identity or a signing key. Adding all files puts the record into the
    // commit along with the sources, and && stops at the first step that fails.
    const testing_support::ProgramRun commit = testing_support::RunProgram(
        git + "init -q && " + git + "add -A && " + git +
        "-c user.name=test -c user.email=test@example.invalid -c commit.gpgsign=false commit -qm record");
    ASSERT_EQ(commit.exitCode, 0) << commit.output;
    Write(tree / "economy/A.cpp", "#include \"ui/C.h\"\n#include \"ui/A.h\"\n");
    // A.cpp already includes "ui/A.h", but here it stands in another file and counts as new. The
    // file is not added to git, and it has to be found all the same.
    Write(tree / "economy/sub/N.h", "#include \"ui/A.h\"\n");

    const testing_support::ProgramRun run = Layering(tree.Path());

    EXPECT_EQ(run.exitCode, 1);
    // Four are found: two in A.cpp, one in B.h and one in N.h. Two were recorded, so exactly the
    // two new ones are listed.
    EXPECT_EQ(run.output, "economy -> ui: found 4, recorded 2; added since the record:\n"
                          "  economy/A.cpp:1: #include \"ui/C.h\"\n"
                          "  economy/sub/N.h:1: #include \"ui/A.h\"\n");
}

// A record it cannot read fails the check, naming the line; a pair it lacks is not taken as none.
TEST(Layering, ADamagedRecordIsNamed) {
    // There is no exit code field, because each kind of damage has to fail the check with 1.
    struct Case {
        const char* name;
        std::function<std::optional<std::string>(std::string)> damage; // the record's new text, or none
        std::string output;
    };
    // Builds a damage function that swaps one piece of the record's text for another; an empty
    // replacement cuts the piece out. Both strings are captured by copy, since the returned
    // function outlives the call.
    const auto replace = [](std::string from, std::string to) {
        return [from, to](std::string text) -> std::optional<std::string> {
            // If the record does not contain the text, find gives npos and replace throws
            // std::out_of_range, so the test fails instead of going on with an undamaged record.
            return text.replace(text.find(from), from.size(), to);
        };
    };
    // The line numbers depend on the record's layout: an added line lands on 33 and "economy ui"
    // stands on 4, so a change to the number of recorded lines changes them too. Pairs at 0 are
    // recorded as well, which is why "floor ui 7" is a repeat although the tree has no floor
    // folder. An unreadable count gives two messages, one for the line and one for the pair, which
    // then has no record.
    const Case cases[] = {
        {"no record", [](std::string) -> std::optional<std::string> { return std::nullopt; },
         "scripts/layering.counts: missing; record the includes between the folders above core with scripts/layering "
         "--record\n"},
        {"a pair with core", [](std::string text) -> std::optional<std::string> { return text + "economy core 3\n"; },
         "scripts/layering.counts:33: \"economy core 3\" is not two folders above core and a count\n"},
        {"a pair twice", [](std::string text) -> std::optional<std::string> { return text + "floor ui 7\n"; },
         "scripts/layering.counts:33: \"floor ui 7\" records floor -> ui a second time\n"},
        {"a count that is not a number", replace("economy ui 1\n", "economy ui many\n"),
         "scripts/layering.counts:4: \"economy ui many\" is not two folders above core and a count\n"
         "economy -> ui: found 1, and no record; re-record with scripts/layering --record\n"},
        {"a pair left out", replace("economy ui 1\n", ""),
         "economy -> ui: found 1, and no record; re-record with scripts/layering --record\n"},
    };
    for (const Case& c : cases) {
        testing_support::TempFolder tree;
        // This single include produces the record line "economy ui 1", which two of the cases look
        // for.
        Write(tree / "economy/A.cpp", "#include \"ui/A.h\"\n");
        Record(tree.Path());
        const fs::path counts = tree / "scripts/layering.counts";
        std::ostringstream recorded;
        // Reads the whole file in one go, line ends included, so that the damaged text differs
        // from the record just where the case changes it.
        recorded << std::ifstream(counts).rdbuf();
        // No value means that the record is deleted. A text, even an empty one, would be written
        // back as the record.
        if (const auto damaged = c.damage(recorded.str()))
            Write(counts, *damaged);
        else
            fs::remove(counts);

        const testing_support::ProgramRun run = Layering(tree.Path());

        EXPECT_EQ(run.exitCode, 1) << c.name;
        EXPECT_EQ(run.output, c.output) << c.name;
    }
}

} // namespace
