/*
 * Runs gen-atlas as a separate program over the shipped resources and over small picture trees
 * built in a temporary folder, then compares its exit code, its output and the files it leaves. A
 * tree is first built with --out, which writes the atlas and any PNG under the same root as the
 * pictures. With --check on that root, the tool then has to pass while nothing has changed and
 * name the stale file once a picture has.
 */
#include "engine/backend/sdl/SdlHandles.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/ToolProcess.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

using tooltest::Quoted;

namespace {

tooltest::ToolRun RunAtlasTool(const std::string& arguments) {
    return tooltest::RunTool(arguments, "gen-atlas");
}

// Writes a tiny SVG, making its folders and replacing any earlier file of that name. The
// attributes go into the svg tag unescaped, so callers supply their own quotes. The stream is a
// temporary that closes at the end of its statement, so the file is complete before the tool
// starts.
void WritePicture(const std::filesystem::path& file, const std::string& attributes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" " << attributes << "><rect/></svg>\n";
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PictureAtlas, ShippedAtlasEqualsAFreshRunOfThePictures) {
    const auto run = RunAtlasTool("--check " + Quoted(tooltest::ShippedResources()));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "");
}

TEST(PictureAtlas, EachPictureIsOneSpriteNamedAfterItsFile) {
    testing_support::TempFolder root;
    WritePicture(root / "art/ui/btn_go.svg", R"(width="200" height="80" data-border="30 12 30 10")");
    // With no width and height, the last two viewBox numbers give the size, 64 by 128. The extra
    // folder level shows in the picture path but not in the sprite name.
    WritePicture(root / "art/world/deep/tree.svg", R"(viewBox="0 0 64 128")");
    ASSERT_EQ(RunAtlasTool("--out " + Quoted(root.Path())).exitCode, 0);
    EXPECT_EQ(
        ReadAll(root / "atlas/pictures.json"),
        "{\n  \"pixelsPerUnit\": 100,\n  \"sprites\": {\n"
        "    \"btn_go\": { \"size\": [200, 80], \"border\": [30, 12, 30, 10], \"picture\": \"art/ui/btn_go.svg\" },\n"
        "    \"tree\": { \"size\": [64, 128], \"picture\": \"art/world/deep/tree.svg\" }\n  }\n}\n");
    EXPECT_EQ(RunAtlasTool("--check " + Quoted(root.Path())).exitCode, 0);

    // The atlas on disk was written before this picture existed, so a fresh run would hold one
    // sprite more.
    WritePicture(root / "art/ui/new.svg", R"(width="10" height="10")");
    const auto stale = RunAtlasTool("--check " + Quoted(root.Path()));
    EXPECT_EQ(stale.exitCode, 1);
    EXPECT_EQ(stale.output, "differs from a fresh run: atlas/pictures.json\n");
}

TEST(PictureAtlas, ALargePictureShipsDrawnIntoAPngBesideIt) {
    testing_support::TempFolder root;
    // A data-raster of 0.5 halves the drawn pixels, 40x20 to 20x10, while the atlas keeps the size
    // at 40x20 and points to the PNG instead of the SVG.
    WritePicture(root / "art/floors/floor.svg", R"(width="40" height="20" data-raster="0.5" data-color="#ff0000")");
    ASSERT_EQ(RunAtlasTool("--out " + Quoted(root.Path())).exitCode, 0);
    EXPECT_NE(ReadAll(root / "atlas/pictures.json")
                  .find(R"("floor": { "size": [40, 20], "color": "#ff0000", "picture": "art/floors/floor.png" })"),
              std::string::npos);
    const engine::SurfaceHandle png{IMG_Load((root / "art/floors/floor.png").c_str())};
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 20);
    EXPECT_EQ(png->h, 10);
    EXPECT_EQ(RunAtlasTool("--check " + Quoted(root.Path())).exitCode, 0);

    // Size, scale and colour stay as they were, so the atlas text still matches and only the PNG
    // is reported.
    WritePicture(root / "art/floors/floor.svg",
                 R"(width="40" height="20" data-raster="0.5" data-color="#ff0000"><circle r="9" fill="#00f")");
    const auto stale = RunAtlasTool("--check " + Quoted(root.Path()));
    EXPECT_EQ(stale.exitCode, 1);
    EXPECT_EQ(stale.output, "differs from a fresh run: art/floors/floor.png\n");
}

TEST(PictureAtlas, PicturesItCannotNameOrSizeAreListedAndLeftOut) {
    testing_support::TempFolder root;
    WritePicture(root / "art/a/coin.svg", R"(width="48" height="48")");
    WritePicture(root / "art/b/coin.svg", R"(width="64" height="64")");
    WritePicture(root / "art/a/blank.svg", R"(class="x")");
    WritePicture(root / "art/a/panel.svg", R"(width="48" height="48" data-border="1 2")");
    WritePicture(root / "art/a/star.svg", R"(width="32" height="32")");
    WritePicture(root / "art/a/paint.svg", R"(width="32" height="32" data-color="red")");
    // The second and fourth borders add up to 40, more than the 32 the picture has; the first and
    // third, 20 together, would fit.
    WritePicture(root / "art/a/tight.svg", R"(width="32" height="32" data-border="10 20 10 20")");
    const auto run = RunAtlasTool("--out " + Quoted(root.Path()));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("two pictures are named \"coin\": art/a/coin.svg and art/b/coin.svg"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("art/a/blank.svg: no width and height"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("art/a/panel.svg: data-border is not four numbers"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("art/a/paint.svg: data-color is not #rrggbb"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("art/a/tight.svg: data-border is wider or taller than the picture"), std::string::npos)
        << run.output;
    // A failing run still writes the atlas: the sound star is in it, and neither of the two coins
    // is kept.
    const std::string atlas = ReadAll(root / "atlas/pictures.json");
    EXPECT_NE(atlas.find("\"star\""), std::string::npos);
    EXPECT_EQ(atlas.find("\"coin\""), std::string::npos);
    EXPECT_EQ(atlas.find("\"panel\""), std::string::npos);
}

} // namespace
