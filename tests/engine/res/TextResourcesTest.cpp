/*
 * Loads text from a temporary folder of real files and checks what comes back for good, missing,
 * damaged and forbidden paths. The fixture fills the folder before each of its tests, which then
 * call Load. The log tells the failures apart: a missing file is silent, while a folder in a
 * file's place and a path out of the root are reported.
 */
#include "engine/res/TextResources.h"

#include "engine/platform/Log.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using engine::TextResources;

class TextResourcesTest : public testing::Test {
protected:
    TextResourcesTest() {
        Write("json/scene.json", "{\"scene\": 1}");
        Write("language/language.txt", "语言\nlanguage");
        Write("both.json", "from json");
        Write("both.txt", "from txt");
        Write("notes.md", "markdown");
        Write("empty.txt", "");
        std::filesystem::create_directories(root / "folder.json");
        std::ofstream(folder / "outside.json") << "outside the root";
    }

    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root / path).parent_path());
        // Binary mode stops Windows from changing line feeds, which would break the exact
        // comparison with the loaded text.
        std::ofstream(root / path, std::ios::binary) << text;
    }

    // Declaration order matters: root is built from folder and resources from root, before the
    // constructor body writes its files.
    testing_support::TempFolder folder;
    std::filesystem::path root = folder / "resources";
    TextResources resources{root};
};

TEST_F(TextResourcesTest, PathWithoutExtensionTriesJsonThenTxt) {
    const struct {
        const char* path;
        const char* text;
    } cases[] = {
        {"json/scene", "{\"scene\": 1}"},
        {"language/language", "语言\nlanguage"},
        {"both", "from json"},
        {"both.txt", "from txt"},
        {"notes.md", "markdown"},
        {"empty", ""},
        {"./json/scene", "{\"scene\": 1}"},
    };
    for (const auto& c : cases) {
        const auto text = resources.Load(c.path);
        ASSERT_TRUE(text) << c.path;
        EXPECT_EQ(*text, c.text) << c.path;
    }
}

TEST_F(TextResourcesTest, MissingFileIsEmptyAndNotLogged) {
    engine::LogCapture log;
    // "notes" has just a notes.md, which the .json and .txt tries pass over, and "json" names a
    // folder.
    for (const char* path : {"json/absent", "notes", "notes.txt", "json"})
        EXPECT_FALSE(resources.Load(path)) << path;
    EXPECT_TRUE(log.Lines().empty());
}

// A folder where the file should be is damaged, not missing.
TEST_F(TextResourcesTest, AFolderInAFilesPlaceIsEmptyAndLogged) {
    engine::LogCapture log;
    EXPECT_FALSE(resources.Load("folder"));
    EXPECT_TRUE(log.Contains("folder.json is not a regular file; read as damaged"));
}

TEST_F(TextResourcesTest, PathLeavingTheRootIsRefusedAndLogged) {
    // outside.json exists beside the root, so the first two paths lead to a real file and not to a
    // missing one.
    for (const std::string path : {"../outside", "json/../../outside", "..", "/etc/hostname", ""}) {
        engine::LogCapture log;
        EXPECT_FALSE(resources.Load(path)) << path;
        EXPECT_TRUE(log.Contains("resources: refused the path \"" + path + "\"")) << path;
    }
}

TEST(TextResourcesRoot, DefaultIsTheSourceTreesResourcesFolder) {
    EXPECT_EQ(std::filesystem::canonical(TextResources::FindDefaultRoot()),
              std::filesystem::canonical(std::filesystem::path(KELMAR2_SOURCE_DIR) / "resources"));
}

} // namespace
