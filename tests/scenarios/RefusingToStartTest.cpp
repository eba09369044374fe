// The program refuses to start, in one line and with exit code 2, when it cannot run as asked, and writes nothing.
#include "tests/engine/backend/sdl/XvfbDisplay.h"
#include "tests/support/DamagedJson.h"
#include "tests/support/GameProgram.h"
#include "tests/support/OtherRunningCopy.h"
#include "tests/support/TempFolder.h"

#include "engine/store/SqlitePrefsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>

namespace {

using testing_support::GameProgram;
using testing_support::ProgramRun;
using testing_support::Quoted;
using testing_support::TempFolder;

// The source tree's own resource folder, found through a path set at build time. Every test that
// damages game data copies this folder into a temporary one first, so the original must stay
// read-only here: a change to it would reach all later runs.
const std::filesystem::path kResources = std::filesystem::path(KELMAR2_SOURCE_DIR) / "resources";

// Binary mode keeps the bytes exactly as stored. A file that cannot be opened gives an empty
// string rather than an error, so a missing file and an empty one look the same to the caller.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file under the folder with its bytes.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    // The map is sorted by path, so two snapshots compare equal whatever order the directory is
    // walked in. The keys are full paths, so only snapshots of the same folder can be compared.
    // Directories, permissions and times are not recorded.
    std::map<std::string, std::string> files;
    // Only regular files are opened. This matters when the folder holds a named pipe, as in the
    // save path test: opening a pipe for reading would block until something wrote to it.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path().string()] = ReadBytes(entry.path());
    return files;
}

// The run printed exactly one line, holding `expected`.
void ExpectOneLine(const ProgramRun& run, const std::string& expected) {
    // These are EXPECT checks, so a wrong exit code does not hide a wrong message; each failure
    // also prints the whole output.
    EXPECT_EQ(run.exitCode, 2) << run.output;
    // Newlines are counted, not lines: text without a final newline counts 0 and fails, as does a
    // message followed by a second line.
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    EXPECT_NE(run.output.find(expected), std::string::npos) << run.output;
}

} // namespace

TEST(RefusingToStart, ABadCommandLineIsOnePlainLineAndNothingIsWritten) {
    // The arguments are one command line, so an empty name has to be written as a quoted pair. The
    // number cases sit at the edges: 18446744073709551616 is one more than the largest 64-bit
    // seed, and 1e400 is too large for a double, yet must be reported as out of range with the
    // text as typed, not as something that is no number.
    const struct {
        const char* arguments;
        const char* line;
    } cases[] = {
        {"--headless --seconds ten", R"(--seconds: "ten" is not a number)"},
        {"--headless --seconds -1", "--seconds: -1 is out of range: it must be from 0 to 1000000000"},
        {"--headless --seconds 1e400", "--seconds: 1e400 is out of range: it must be from 0 to 1000000000"},
        {"--headless --seconds nan", R"(--seconds: "nan" is not a number)"},
        {"--headless --seconds", "--seconds: 1 required NUMBER missing"},
        {"--headless --time-scale 1e300", "--time-scale: 1e300 is out of range: it must be from 0.001 to 1000"},
        {"--headless --time-scale 0", "--time-scale: 0 is out of range: it must be from 0.001 to 1000"},
        {"--headless --time-scale inf", R"(--time-scale: "inf" is not a number)"},
        {"--headless --seed -1", R"(--seed: "-1" is not a whole number from 0 to 18446744073709551615)"},
        {"--headless --seed 1e23", R"(--seed: "1e23" is not a whole number from 0 to 18446744073709551615)"},
        {"--headless --seed 18446744073709551616",
         R"(--seed: "18446744073709551616" is not a whole number from 0 to 18446744073709551615)"},
        {"--headless --clock \"2024/13/15 23:59:59\"",
         R"(--clock: "2024/13/15 23:59:59" is not a "yyyy/MM/dd HH:mm:ss" time)"},
        {"--seconds 5", "--seconds requires --headless"},
        {"--time-scale 2", "--time-scale requires --headless"},
        {"--headless --screenshot shot.png", "--headless excludes --screenshot"},
        {"--screenshot shot.png --frames 0", R"(--frames: "0" is not a whole number from 1 to 2147483647)"},
        {"--frames 3", "--frames requires --screenshot"},
        {"--headless --bogus", "The following argument was not expected: --bogus"},
        {"--headless --save \"\"", "--save: the name is empty"},
        {"--screenshot \"\"", "--screenshot: the name is empty"},
        {"--headless --settings \"\"", "--settings: the name is empty"},
        {"--headless --resources \"\"", "--resources: the name is empty"},
        {"--headless=0 --seconds 5", "--headless takes no value: write --headless alone"},
        {"--headless=-1", "--headless takes no value: write --headless alone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        // The program object is made anew for each case and kept in a variable, because its data
        // folder is looked at after the run has ended.
        const GameProgram program;
        ExpectOneLine(program.Run(c.arguments), c.line);
        EXPECT_FALSE(std::filesystem::exists(program.DataFolder()));
    }
}

TEST(RefusingToStart, WithoutADisplayTheWindowIsRefusedBeforeTheSaveIsMade) {
    const GameProgram program;
    // The second argument goes in front of the program's command. Removing both display variables
    // there makes the result the same on a desktop machine as on one without a screen. The
    // arguments are empty because a window is only wanted when --headless is absent.
    ExpectOneLine(program.Run("", "env -u DISPLAY -u WAYLAND_DISPLAY"),
                  "No display found; run with --headless for the game without a window.");
    EXPECT_FALSE(std::filesystem::exists(program.DataFolder()));
}

// Nobody is there to close the line's card: a screenshot run ends at once, as a headless one does.
TEST(RefusingToStart, AScreenshotRunThatIsRefusedEndsAtOnce) {
    const testing_support::XvfbDisplay display;
    // Without a virtual display the program would be refused for having no display, which is
    // another case, so the test is skipped.
    if (!display.Started()) GTEST_SKIP() << display.Failure();
    const TempFolder folder;
    const auto save = folder / "prefs.sqlite";
    // The holder must outlive the run, since the refusal depends on the save still being in use.
    // It is declared after the folder and so is destroyed before it.
    testing_support::OtherRunningCopy holder(save);
    ASSERT_TRUE(holder.Holds());
    const GameProgram program;
    // The timeout is what tests "at once": a run still waiting after 60 seconds is killed, and
    // timeout then reports 124, which fails the check for exit code 2.
    const ProgramRun run =
        program.Run("--screenshot " + Quoted(folder / "shot.png") + " --frames 5 --save " + Quoted(save),
                    "timeout 60 env DISPLAY=" + display.Name() + " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy");
    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find("it is in use by another running copy of the game"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(folder / "shot.png"));
}

TEST(RefusingToStart, HelpIsShownAndSaysWhatTheTimeScaleDoes) {
    const ProgramRun run = GameProgram().Run("--help");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output.find("the game's time scale"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("game time per real second"), std::string::npos) << run.output;
}

TEST(RefusingToStart, MissingOrBrokenGameDataAreNamedInOneLineAndNothingIsWritten) {
    using Damage = std::function<void(const std::filesystem::path& copy)>;
    // This helper and those below take the details of a case and return the function that damages
    // a copy. They capture the file name as a bare pointer, which is sound because the names
    // passed in are string literals.
    const auto remove = [](const char* file) {
        return [file](const auto& copy) { std::filesystem::remove(copy / file); };
    };
    const auto truncate = [](const char* file) {
        return [file](const auto& copy) {
            // The bytes must be read before the file is opened for writing, since opening it
            // empties it. Half is rounded down: 1001 bytes leave 500. The cut takes away the
            // closing brackets, so what remains cannot be parsed as JSON.
            const std::string bytes = ReadBytes(copy / file);
            std::ofstream(copy / file, std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
        };
    };
    const auto replace = [](const char* file, std::string from, std::string to) {
        return [=](const auto& copy) {
            std::string bytes = ReadBytes(copy / file);
            // Only the first match is replaced. If the text is not in the file, find gives npos
            // and replace throws, so a case whose text has gone from the game data fails loudly
            // instead of running on undamaged data.
            bytes.replace(bytes.find(from), from.size(), to);
            std::ofstream(copy / file, std::ios::trunc) << bytes;
        };
    };
    const auto rewrite = [](const char* file, std::function<void(nlohmann::json&)> damage) {
        // The capture is by value because the returned function runs long after this helper's own
        // parameters are gone.
        return [=](const auto& copy) { testing_support::RewriteJson(copy / file, damage); };
    };
    const auto everyNumber = [](nlohmann::json to) {
        return [to](nlohmann::json& json) { testing_support::SetEveryNumber(json, to); };
    };
    const auto everyRow = [](const char* field, nlohmann::json to) {
        return [=](nlohmann::json& json) {
            // Assigning through the key also adds the field to a row that lacks it, so afterwards
            // every row holds the bad value.
            for (auto& row : json["itemList"])
                row[field] = to;
        };
    };
    // The guests' start is the walkway's last node; without routes from it no guest reaches a station.
    const auto noRoutesFromTheStart = [](nlohmann::json& json) {
        // The lambda is held in a std::function so that it can call itself for the children.
        // Capturing by reference is fine, as it is used only before this function returns.
        std::function<void(nlohmann::json&)> clear = [&](nlohmann::json& node) {
            // Looking up a missing key on a JSON object that can be changed adds it as null, and
            // looping over null does nothing, so objects without components or children need no
            // check of their own.
            for (auto& component : node["components"])
                if (component["type"] == "MainNode" && component["index"] == 8)
                    component["paths"] = nlohmann::json::array();
            for (auto& child : node["children"])
                clear(child);
        };
        clear(json);
    };
    const char* scene = "Scenes/LoadingScene.json";
    const char* page = "Prefab/UI/Page/PageLoading.json";
    const char* mainScene = "Scenes/MainScene.json";
    const char* floor = "Prefab/Floor/Factory_1.json";
    const char* units = "json/sceneUnit.json";
    const char* waiters = "json/waiter.json";
    const char* mainScreen = "Prefab/UI/MainUI.json";
    const char* tutorial = "Prefab/UI/Guide.json";
    // The number cases aim just past a type's range: -2147483649 is one below the smallest 32-bit
    // int, and 1e308 fits a double but not a float. An absent folder and an empty one must both be
    // reported through settings.json.
    const struct {
        const char* name;
        Damage damage;
        std::string named; // the file the line names, inside the copy
        const char* line;
    } cases[] = {
        {"empty folder",
         [](const auto& copy) { std::filesystem::remove_all(copy), std::filesystem::create_directory(copy); },
         "settings.json", "is missing; --resources must name the game's resources folder"},
        {"no folder", [](const auto& copy) { std::filesystem::remove_all(copy); }, "settings.json", "is missing"},
        {"no loading scene", remove(scene), scene, "does not build the loading scene"},
        {"half a loading scene", truncate(scene), scene, "does not build the loading scene"},
        {"a scene without its driver", replace(scene, R"("type": "LoadingScene")", R"("type": "Nothing")"), scene,
         "does not build the loading scene"},
        {"no loading page", remove(page), page, "does not build the loading page"},
        {"half a loading page", truncate(page), page, "does not build the loading page"},
        {"a page without its start button", replace(page, R"("btn_begin")", R"("btn_gone")"), page,
         "does not build the loading page and its start button"},
        {"half a main scene", truncate(mainScene), mainScene, "does not build the main scene"},
        {"a main scene without its driver", replace(mainScene, R"("type": "MainScene")", R"("type": "Nothing")"),
         mainScene, "does not build the main scene"},
        {"no floor on show", remove(floor), floor, "does not build the floor on show"},
        {"a floor whose numbers pass int", rewrite(floor, everyNumber(-2147483649.0)), floor,
         "has a walkway node without a number from 1 up"},
        {"a floor whose numbers pass float", rewrite(floor, everyNumber(1e308)), floor,
         "has a walkway node without a number from 1 up"},
        {"a floor whose walkway nodes are all 1", rewrite(floor, everyNumber(1)), floor, "numbers two walkway nodes 1"},
        {"a floor with no routes from the guests' start", rewrite(floor, noRoutesFromTheStart), floor,
         "has no station whose look spots the guests can walk to"},
        {"half the units", truncate(units), units, "holds no rows of the production units"},
        {"units of the wrong kind", rewrite(units, everyRow("sceneId", "x")), units,
         "holds no rows of the production units"},
        {"units past int", rewrite(units, everyRow("id", -2147483649.0)), units,
         "holds no rows of the production units"},
        {"no waiters", remove(waiters), waiters, "holds no rows of the waiters' levels"},
        {"waiters of the wrong kind", rewrite(waiters, everyRow("sceneId", "x")), waiters,
         "holds no rows of the waiters' levels"},
        {"waiters past float", rewrite(waiters, everyRow("difficulty", 1e308)), waiters,
         "holds no rows of the waiters' levels"},
        {"no main screen", remove(mainScreen), mainScreen, "does not build the main screen"},
        {"half a tutorial", truncate(tutorial), tutorial, "does not build the tutorial"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        const auto copy = folder / "resources";
        // Each case gets a full fresh copy, because damage left from an earlier case could be
        // reported in place of its own.
        std::filesystem::copy(kResources, copy, std::filesystem::copy_options::recursive);
        c.damage(copy);
        const GameProgram program;
        const ProgramRun run = program.Run("--headless --seconds 5 --resources " + Quoted(copy));
        ExpectOneLine(run, c.line);
        // The full path inside the copy is expected, which also shows that the program read the
        // folder named by --resources and not another one.
        EXPECT_NE(run.output.find((copy / c.named).string()), std::string::npos) << run.output;
        EXPECT_FALSE(std::filesystem::exists(program.DataFolder())) << "no save, no reminders";
    }
}

// The floor a save shows first is the one it needs; the others may wait until the player gets there.
TEST(RefusingToStart, ASaveIsRefusedWhenTheFloorItShowsIsMissingAndLeftByteForByte) {
    const TempFolder folder;
    const auto save = folder / "saves" / "prefs.sqlite";
    // A normal run on undamaged data makes the save, so the later refusal can only come from the
    // missing floor.
    ASSERT_EQ(GameProgram().Run("--headless --seconds 5 --seed 7 --save " + Quoted(save)).exitCode, 0);
    {
        // The inner block closes the store before the snapshot is taken and the game opens the
        // same file.
        engine::SqlitePrefsStore store(save);
        store.SetInt("KELMAR2_curFactoryID_0", 3);
    }
    const auto copy = folder / "resources";
    std::filesystem::copy(kResources, copy, std::filesystem::copy_options::recursive);
    std::filesystem::remove(copy / "Prefab/Floor/Factory_3.json");
    // The snapshot covers the folder around the save, so a file left beside it fails the
    // comparison just as a changed save does.
    const auto before = Snapshot(save.parent_path());

    const ProgramRun refused =
        GameProgram().Run("--headless --seconds 5 --resources " + Quoted(copy) + " --save " + Quoted(save));
    ExpectOneLine(refused, (copy / "Prefab/Floor/Factory_3.json").string() + " does not build the floor on show");
    EXPECT_EQ(Snapshot(save.parent_path()), before);

    // The counter-check: floor 3, which the save shows, is put back and floor 5 is taken away. The
    // run must now succeed.
    std::filesystem::copy_file(kResources / "Prefab/Floor/Factory_3.json", copy / "Prefab/Floor/Factory_3.json");
    std::filesystem::remove(copy / "Prefab/Floor/Factory_5.json");
    EXPECT_EQ(
        GameProgram().Run("--headless --seconds 5 --resources " + Quoted(copy) + " --save " + Quoted(save)).exitCode,
        0);
}

// SQLite would put its journal beside the path and then fail on it.
TEST(RefusingToStart, ASavePathThatIsNoFileIsRefusedAndNothingIsMadeBesideIt) {
    const TempFolder folder;
    const struct {
        const char* name;
        // Returns false when the thing could not be made, and the case is then passed over.
        std::function<bool(const std::filesystem::path&)> make;
    } cases[] = {
        {"folder", [](const auto& path) { return std::filesystem::create_directory(path); }},
        {"pipe", [](const auto& path) { return mkfifo(path.c_str(), 0600) == 0; }},
        {"device", [](const auto& path) { return mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto save = folder / c.name;
        if (!c.make(save)) continue; // a device needs the right to make one
        // None of the three things is a regular file, so this snapshot is empty and any regular
        // file the run creates in the folder makes the second one differ.
        const auto before = Snapshot(folder.Path());
        const ProgramRun run = GameProgram().Run("--headless --seconds 5 --save " + Quoted(save));
        ExpectOneLine(run, "The save " + save.string() + " cannot be used: it is not a regular file");
        EXPECT_EQ(Snapshot(folder.Path()), before);
        EXPECT_FALSE(std::filesystem::exists(save.string() + "-journal"));
    }
}

TEST(RefusingToStart, AProgramWithNoGameDataBesideItSaysWhereItLooked) {
    const TempFolder folder;
    std::filesystem::create_directories(folder / "bin");
    // The executable is copied because the places it searches follow from where it lies: resources
    // in its own folder, and share/kelmar2/resources one level above.
    std::filesystem::copy_file(GameProgram::Executable(), folder / "bin" / "kelmar2");
    const ProgramRun run = GameProgram().Run("--headless --seconds 5", "", folder.Path(), folder / "bin" / "kelmar2");
    ExpectOneLine(run, "No game data found beside the program: looked for " +
                           (folder / "bin/resources/settings.json").string() + " and " +
                           (folder / "share/kelmar2/resources/settings.json").string() +
                           "; name the folder with --resources");
}

TEST(RefusingToStart, ASaveTheGameMayNotUseIsRefusedAndLeftByteForByte) {
    using std::filesystem::perms;
    const perms readOnly = perms::owner_read | perms::group_read | perms::others_read;
    // The read-only folder keeps its execute bits, so the save inside can still be reached and
    // only creating or removing files there is denied. In each case one thing alone is wrong, so
    // the reason given must match it.
    const struct {
        const char* name;
        perms file;
        perms folder;
        bool newer;
        bool held;
        std::string why;
    } cases[] = {
        {"read-only file", readOnly, perms::all, false, false, "it is read-only"},
        {"read-only folder", perms::all, readOnly | perms::owner_exec | perms::group_exec | perms::others_exec, false,
         false, "is read-only"},
        {"in use", perms::all, perms::all, false, true, "it is in use by another running copy of the game"},
        {"newer", perms::all, perms::all, true, false,
         "it was written by a newer version of the game (save version 2; this version reads 1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFolder folder;
        const auto save = folder / "saves" / "prefs.sqlite";
        ASSERT_EQ(GameProgram().Run("--headless --seconds 5 --seed 7 --save " + Quoted(save)).exitCode, 0);
        if (c.newer) {
            sqlite3* raw = nullptr;
            sqlite3_open(save.c_str(), &raw);
            // SQLite keeps user_version inside the database file, so this makes the save claim
            // version 2 without touching its tables. It has to happen before the permissions are
            // narrowed and the snapshot is taken.
            sqlite3_exec(raw, "PRAGMA user_version = 2", nullptr, nullptr, nullptr);
            sqlite3_close(raw);
        }
        // Optional, so that the save is held only in the case that asks for it; the hold then
        // lasts until the end of the loop body, past the run.
        std::optional<testing_support::OtherRunningCopy> holder;
        if (c.held) {
            ASSERT_TRUE(holder.emplace(save).Holds());
        }
        // The unprivileged player may not be able to read the checkout (a private temporary clone), so it gets its
        // own copy of the game data.
        const auto resources = folder / "resources";
        std::filesystem::copy(kResources, resources, std::filesystem::copy_options::recursive);
        // This comes before the case's own permissions are set, so that those have the last word
        // on the save and its folder.
        GameProgram::OpenToEveryone(folder.Path());
        for (const auto& entry : std::filesystem::directory_iterator(save.parent_path()))
            std::filesystem::permissions(entry.path(), c.file);
        std::filesystem::permissions(save.parent_path(), c.folder);
        const auto before = Snapshot(folder.Path());

        const GameProgram program;
        // The run needs an ordinary user's rights: root is not stopped by permission bits and
        // could write to a read-only save.
        const ProgramRun run =
            program.Run("--headless --seconds 5 --resources " + Quoted(resources) + " --save " + Quoted(save),
                        GameProgram::Unprivileged());
        ExpectOneLine(run, "The save " + save.string() + " cannot be used: ");
        EXPECT_NE(run.output.find(c.why), std::string::npos) << run.output;
        EXPECT_EQ(Snapshot(folder.Path()), before);
        // Write permission on the folder is given back because its files cannot be deleted without
        // it, and the temporary folder has to be cleared away.
        std::filesystem::permissions(save.parent_path(), perms::all);
    }
}
