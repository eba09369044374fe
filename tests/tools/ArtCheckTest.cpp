/*
 * Runs the check-art tool on a small resource folder and searches what it prints. SetUp writes
 * atlases, a page, a skeleton, tables and sounds where some names resolve and others do not, Run
 * passes that folder to the tool, and Lists looks for a piece of text in its output. The test
 * checks both sides: broken names must be reported and sound ones must stay out. A name changed in
 * the data has to be changed in the expected lines too.
 */
#include "tests/support/TempFolder.h"
#include "tests/tools/ToolProcess.h"

#include <gtest/gtest.h>

#include <fstream>

using tooltest::Quoted;

namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
    // An output stream does not create folders; without this the write would fail silently and the
    // tool would see a missing file.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A small world of data: a page, a figure, two tables and every sound effect but one.
class ArtCheck : public testing::Test {
protected:
    void SetUp() override {
        // Neither sprite names a picture, which is what makes both placeholders.
        Write(root / "atlas/default.json", R"({ "sprites": { "white": { "size": [4, 4] },
            "panel": { "size": [300, 200] } } })");
        // "gone" points to a file that is not written below, while "hat" shares the logo's
        // picture, which is allowed.
        Write(root / "atlas/pictures.json", R"({ "sprites": {
            "logo": { "size": [10, 10], "picture": "art/logo.svg" },
            "logo_fan": { "size": [10, 10], "picture": "art/logo_fan.svg" },
            "gone": { "size": [10, 10], "picture": "art/gone.svg" },
            "hat": { "size": [10, 10], "picture": "art/logo.svg" } } })");
        Write(root / "art/logo.svg", "<svg/>");
        Write(root / "art/logo_fan.svg", "<svg/>");
        // The title's language component makes the tool look for "logo_en" and "logo_fan" beside
        // "logo"; only "logo_en" is absent. The guest asks for animation "run" where the skeleton
        // has just "walk", and for display "mad" where it has "calm".
        Write(root / "Prefab/UI/Page/PageTest.json", R"({ "name": "PageTest", "children": [
            { "name": "bg", "components": [ { "type": "Image", "sprite": "white" } ] },
            { "name": "frame", "components": [ { "type": "Image", "sprite": "panel" } ] },
            { "name": "title", "components": [ { "type": "Image", "sprite": "logo" },
                                               { "type": "ImageLanguageUtils" } ] },
            { "name": "icon", "components": [ { "type": "Image", "sprite": "gone" },
                                              { "type": "Blinker", "frames": [ "hat", "cap" ] } ] },
            { "name": "guest", "components": [
                { "type": "ArmatureComponent", "skeleton": "walker", "animation": "run" },
                { "type": "RoleArmatureInfo", "SkeletonDataName": "walker", "angryName": "mad",
                  "noAngryName": "calm" } ] },
            { "name": "ghost", "components": [ { "type": "ArmatureComponent", "skeleton": "nobody" } ] } ] })");
        // A display is either an object naming its sprite or a bare string that is the sprite
        // itself, so "calm" resolves through "hat" and "beret" is looked up directly.
        Write(root / "skeleton/walker.json", R"({ "name": "walker", "armatures": [ { "name": "walker",
            "slots": [ { "name": "head", "displays": [ { "name": "calm", "sprite": "hat" }, "beret" ] } ],
            "animations": [ { "name": "walk", "duration": 1 } ] } ] })");
        // The sprite names are built from the id: 7 leads to "icon_product_7_1" and "chexiang_7".
        Write(root / "json/sceneUnit.json", R"({ "itemList": [ { "id": 7 } ] })");
        // The icon field holds two names split at the semicolon: "logo" is found and "battle_x" is
        // reported.
        Write(root / "json/battle.json", R"({ "itemList": [ { "id": 1, "icon": "logo;battle_x" } ] })");
        for (const char* clip : {"click_btn", "click", "money", "bgm"})
            Write(root / "sound" / (std::string(clip) + ".ogg"), "");
    }

    tooltest::ToolRun Run() { return tooltest::RunTool("--resources " + Quoted(root.Path()), "check-art"); }

    static bool Lists(const tooltest::ToolRun& run, const std::string& line) {
        return run.output.find(line) != std::string::npos;
    }

    testing_support::TempFolder root;
};

TEST_F(ArtCheck, ListsEveryNameWithoutItsPictureFigureOrSound) {
    const auto run = Run();
    EXPECT_EQ(run.exitCode, 1);
    for (const char* line :
         {"sprite \"panel\": a placeholder without a picture  (Prefab/UI/Page/PageTest.json (PageTest/frame))",
          "sprite \"white\": a placeholder without a picture", "sprite \"logo_en\": not in the atlas",
          "sprite \"gone\": its picture art/gone.svg is missing", "sprite \"cap\": not in the atlas",
          "animation \"run\" of figure \"walker\": not there", "slot display \"mad\" of figure \"walker\": not there",
          "figure \"nobody\": no skeleton data", "sprite \"icon_product_7_1\": not in the atlas  (json/sceneUnit.json)",
          "sprite \"chexiang_7\": not in the atlas", "sprite \"battle_x\": not in the atlas  (json/battle.json)",
          "clip \"sound/level_up\": no sound file  (EnSound)",
          "sprite \"beret\": not in the atlas  (figure \"walker\", slot \"head\")"}) {
        EXPECT_TRUE(Lists(run, line)) << line << "\n" << run.output;
    }
    // The quotes are part of the search: "logo" with both quotes does not match the reported
    // "logo_en".
    for (const char* fine : {"\"logo\"", "\"logo_fan\"", "\"hat\"", "\"calm\"", "sound/money\"", "sound/bgm\""})
        EXPECT_FALSE(Lists(run, fine)) << fine << "\n" << run.output;
}

} // namespace
