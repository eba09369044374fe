// Game data the game can do without, damaged, is logged once and the game plays on: it never aborts.
#include "tests/support/DamagedJson.h"
#include "tests/support/GameProgram.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

using testing_support::GameProgram;
using testing_support::ProgramRun;
using testing_support::Quoted;
using testing_support::TempFolder;
using Json = nlohmann::json;

// Runs the game headless as a program of its own and judges it by its exit code and printed
// output. Each case plants one kind of damage in a temporary folder, starts the program with a
// fixed seed, then looks for the expected complaint and for the closing summary that names
// MainScene. Two tests damage JSON in a linked copy of the resources; the third puts something
// unusable beside the save.
const std::filesystem::path kResources = std::filesystem::path(KELMAR2_SOURCE_DIR) / "resources";

// The shipped resources as links, so that one file can be replaced without copying the rest.
void LinkResources(const std::filesystem::path& to) {
    // Linking needs the parent folder to exist, and the walk reaches a folder before what it
    // holds, so the tree can be built in one pass.
    std::filesystem::create_directories(to);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kResources)) {
        const auto target = to / std::filesystem::relative(entry.path(), kResources);
        // Folders are made for real, since a file replaced inside a linked folder would be
        // replaced in the shipped resources.
        if (entry.is_directory())
            std::filesystem::create_directory(target);
        else
            std::filesystem::create_symlink(entry.path(), target);
    }
}

// The lines of the output that hold both texts.
int LinesHolding(const std::string& output, const std::string& first, const std::string& second) {
    // Both texts have to stand on one line; a file's name on one line and the complaint on the
    // next count for nothing. A line adds 1 however often it repeats them.
    std::istringstream lines(output);
    int holding = 0;
    for (std::string line; std::getline(lines, line);)
        holding += line.find(first) != std::string::npos && line.find(second) != std::string::npos;
    return holding;
}

} // namespace

TEST(DamagedGameData, AFieldOfTheWrongKindInATemplateOrAnAtlasIsLoggedOnceAndTheGamePlays) {
    const struct {
        const char* file;
        std::function<void(Json&)> damage;
        // For a component type of 7 the expected type is empty, because the number gives no name
        // to quote. The text for atlas/pictures begins at a closing quote, as the damaged sprite
        // is simply the first one and its name is not written here.
        const char* line; // logged on a line naming the file
    } cases[] = {
        {"Scenes/LoadingScene", [](Json& j) { j["name"] = 5; }, R"(node '(root)': "name" is not a text)"},
        {"Scenes/MainScene", [](Json& j) { j["name"] = 5; }, R"(node '(root)': "name" is not a text)"},
        {"Prefab/Floor/Factory_1", [](Json& j) { j["active"] = "yes"; }, R"("active" is not true or false)"},
        {"Prefab/Role/Chef_1", [](Json& j) { j["children"] = 5; }, R"("children" is not a list)"},
        {"Prefab/Role/Waiter_1", [](Json& j) { j["position"] = "here"; }, R"("position" is not [x, y] or [x, y, z])"},
        {"Prefab/Role/Guest_1", [](Json& j) { j["components"][0]["type"] = 7; }, "unknown component type ''"},
        {"Prefab/UI/Guide", [](Json& j) { j["children"][0]["name"] = 5; }, R"(node 'Guide/?': "name" is not a text)"},
        {"Prefab/UI/FactoryLockCard", [](Json& j) { j["template"] = 3; }, R"("template" is not a text)"},
        {"atlas/default", [](Json& j) { j["pixelsPerUnit"] = "100"; },
         "pixelsPerUnit \"100\" is not a positive number"},
        {"atlas/pictures", [](Json& j) { j["sprites"].begin().value()["picture"] = 5; }, "' names no picture file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const TempFolder folder;
        const auto copy = folder / "resources";
        LinkResources(copy);
        testing_support::RewriteJson(copy / (std::string(c.file) + ".json"), c.damage);

        const ProgramRun run = GameProgram().Run("--headless --seconds 30 --seed 3 --resources " + Quoted(copy));

        EXPECT_EQ(run.exitCode, 0) << run.output;
        // A count of 1 fails a run that is silent and also one that repeats itself. The log names
        // the file without .json, as in "atlas/default: ".
        EXPECT_EQ(LinesHolding(run.output, c.file + std::string(": "), c.line), 1) << "said once\n" << run.output;
        EXPECT_NE(run.output.find("headless: 30 s, scene MainScene"), std::string::npos) << run.output;
    }
}

// Numbers no screen can hold put the start button where no tap reaches it: they are bad values, and the game starts.
TEST(DamagedGameData, TheLoadingPageWithNumbersPastAnyScreenStillStartsTheGame) {
    // Each number is bad in its own way: 1e30 fits a float but no int, 1e308 is past a float,
    // -2147483649 is one below the lowest 32-bit int, and -1e9 fits an int, so only a limit on the
    // range can refuse it.
    for (const Json& number : {Json(1e30), Json(1e308), Json(-2147483649.0), Json(-1e9)}) {
        SCOPED_TRACE(number.dump());
        const TempFolder folder;
        const auto copy = folder / "resources";
        LinkResources(copy);
        testing_support::RewriteJson(copy / "Prefab/UI/Page/PageLoading.json",
                                     [&](Json& json) { testing_support::SetEveryNumber(json, number); });

        const ProgramRun run = GameProgram().Run("--headless --seconds 10 --seed 3 --resources " + Quoted(copy));

        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(
            run.output.find("Prefab/UI/Page/PageLoading: node 'btn_begin': RectTransform.anchorMin has a bad value"),
            std::string::npos)
            << run.output;
        EXPECT_NE(run.output.find("headless: 10 s, scene MainScene"), std::string::npos) << run.output;
    }
}

// The files the game keeps beside the save are read and written as game files are: a pipe in their place holds
// nothing up, a device fills nothing, and a file that cannot be used is one line (not one a reminder or an event).
TEST(DamagedGameData, AFileBesideTheSaveThatIsNoFileIsOneLineAndTheGamePlays) {
    using Make = std::function<void(const std::filesystem::path&)>;
    // Opening a pipe to read normally waits for a writer, and none comes here. A failed ASSERT
    // leaves only this lambda, so the run would still follow.
    const Make fifo = [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); };
    const Make folder = [](const auto& file) { std::filesystem::create_directories(file / "inside"); };
    // Reads from /dev/zero never end, and writes to /dev/full fail as on a full disk.
    const auto link = [](const char* target) -> Make {
        return [target](const auto& file) { std::filesystem::create_symlink(target, file); };
    };
    const Make pastTheBound = [](const auto& file) {
        std::ofstream(file) << "{";
        // 9 << 20 is 9437184 bytes, past the bound of 8388608. The stream above is a temporary,
        // closed at the end of its statement, so the size is set last.
        std::filesystem::resize_file(file, 9u << 20);
    };
    const std::string reminders = "is not a regular file; moved to";
    const std::string events = ": it is not a regular file; the game plays on without them";
    const struct {
        const char* name;
        const char* file;
        Make make;
        std::string line; // logged once, after the file's path
    } cases[] = {
        {"reminders as a FIFO", "notifications.json", fifo, reminders},
        {"reminders as a link to /dev/full", "notifications.json", link("/dev/full"), reminders},
        {"reminders as a link to /dev/zero", "notifications.json", link("/dev/zero"), reminders},
        {"reminders as a folder", "notifications.json", folder, reminders},
        {"reminders past the bound", "notifications.json", pastTheBound, "is larger than 8388608 bytes; moved to"},
        {"events as a FIFO", "analytics.jsonl", fifo, events},
        {"events as a link to /dev/full", "analytics.jsonl", link("/dev/full"), events},
        {"events as a folder", "analytics.jsonl", folder, events},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder data;
        const auto file = data / c.file;
        c.make(file);

        // timeout ends a run that is still going after 60 seconds, and kills it 5 seconds later if
        // it has not stopped, so a blocked read shows as a bad exit code and not as a stalled
        // test.
        const ProgramRun run = GameProgram().Run("--headless --seconds 10 --seed 3 --save " + Quoted(data / "s.sqlite"),
                                                 "timeout -k 5 60");

        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(LinesHolding(run.output, file.string(), c.line), 1) << "said once\n" << run.output;
        EXPECT_NE(run.output.find("headless: 10 s, scene MainScene"), std::string::npos) << run.output;
    }
}
