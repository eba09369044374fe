/*
 * Checks the cache that turns picture files into SDL textures. A found texture is kept per file,
 * SVG pictures are drawn anew at the window's scale rounded up to a quarter, and a failure is
 * remembered so that it is logged once. The size a file claims is compared with its limit before
 * its pixels are decoded. The fixture writes small pictures into a temporary folder and uses a
 * software renderer, so no window is needed.
 */
#include "engine/backend/sdl/PictureCache.h"

#include "engine/platform/Log.h"
#include "tests/engine/backend/sdl/SoftwareTarget.h"
#include "tests/support/TempFolder.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

using namespace engine;

namespace {

class PictureCacheTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(target.Ready()) << SDL_GetError();
        std::ofstream(folder / "box.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">)"
                                          << R"(<rect width="40" height="20" fill="#ff0000"/></svg>)";
        // Has neither a namespace nor a size, and must be refused.
        std::ofstream(folder / "broken.svg") << "<svg><rect/></svg>";
    }

    // A null texture gives 0 x 0, so a picture that did not load fails the size check instead of
    // crashing the test.
    static SDL_Point Size(SDL_Texture* texture) {
        SDL_Point size{0, 0};
        if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
        return size;
    }

    // The target is declared before the cache, which takes its renderer; members are destroyed in
    // reverse, so the renderer outlives the cache.
    testing_support::SoftwareTarget target{100, 100};
    testing_support::TempFolder folder;
    PictureCache cache{target.Renderer()};
};

TEST_F(PictureCacheTest, AnSvgPictureIsRasterisedAtTheWindowsScale) {
    const std::string file = (folder / "box.svg").string();
    // Rounding 0.9 up to a quarter gives 1.0, so the picture keeps its 40 x 20.
    cache.SetWindowScale(0.9f); // up to the next quarter: its own size
    SDL_Texture* first = cache.Find(file);
    EXPECT_EQ(Size(first).x, 40);
    EXPECT_EQ(Size(first).y, 20);
    EXPECT_EQ(cache.Find(file), first) << "kept";

    // 1.8 rounds up to 2.0, and the same file must now come back at 80 x 40 instead of as the
    // texture kept before.
    cache.SetWindowScale(1.8f);
    EXPECT_FLOAT_EQ(cache.RasterScale(), 2.0f);
    EXPECT_EQ(Size(cache.Find(file)).x, 80);
    EXPECT_EQ(Size(cache.Find(file)).y, 40);
}

// Each name is asked for twice, and the second time must give null again without another line.
TEST_F(PictureCacheTest, APictureThatWillNotLoadIsLoggedOnceAndStaysMissing) {
    LogCapture log;
    for (const char* name : {"broken.svg", "absent.png", "broken.svg", "absent.png"})
        EXPECT_EQ(cache.Find((folder / name).string()), nullptr);
    // Counts the lines, as a plain search would also accept a message repeated on each request.
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [](const std::string& line) { return line.find("broken.svg") != std::string::npos; }),
              1);
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [](const std::string& line) { return line.find("absent.png") != std::string::npos; }),
              1);
}

// A damaged picture's header sets what decoding it costs (30000 x 30000 is 3.6 GB of pixels): what its atlas entry
// allows is checked first.
TEST_F(PictureCacheTest, APictureLargerThanItsAtlasEntryAllowsIsRefusedUnread) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    // Saved before the surface is freed; a failure here ends the test, since two cases read this
    // file.
    ASSERT_EQ(IMG_SavePNG(surface, (folder / "tile.png").c_str()), 0);
    SDL_FreeSurface(surface);
    // The header of a PNG claiming 30000 x 30000, and nothing after it.
    std::ofstream(folder / "huge.png", std::ios::binary)
        << std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x75\x30\0\0\x75\x30", 24);
    // Well-formed, but its width is far beyond what either limit allows.
    std::ofstream(folder / "wide.svg") << R"(<svg xmlns="http://www.w3.org/2000/svg" width="200000" height="20"/>)";
    // The contents decide the kind of picture, not the file's ending.
    std::ofstream(folder / "other.png", std::ios::binary) << "GIF89a not a png";
    // The limit is four times the atlas size on each side, so 15 x 8 allows 60 x 32 and a 64-pixel
    // width is too much. Without an atlas size, 8192 a side applies. A null line means the log is
    // not looked at.
    const struct {
        const char* file;
        Vector2 atlasSize;
        bool loads;
        const char* line;
    } cases[] = {
        {"tile.png", {16, 8}, true, nullptr}, // four times its entry: the most a picture may be
        {"box.svg", {}, true, nullptr},       // no entry: up to MaxSide
        {"tile.png", {15, 8}, false, "claims 64 x 32 pixels, more than 60 x 32"},
        {"huge.png", {720, 1280}, false, "claims 30000 x 30000 pixels"},
        {"huge.png", {}, false, "claims 30000 x 30000 pixels, more than 8192 x 8192"},
        {"wide.svg", {100, 20}, false, "claims 200000 x 20 pixels"},
        {"other.png", {64, 32}, false, "is not a PNG or SVG picture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        LogCapture log;
        // A new cache for each case: tile.png and huge.png come up twice with different limits,
        // and a remembered result would answer for the second.
        PictureCache fresh{target.Renderer()};
        EXPECT_EQ(fresh.Find((folder / c.file).string(), c.atlasSize) != nullptr, c.loads);
        if (c.line) {
            // The first logged line is added to the failure text; the check for an empty log keeps
            // front() off an empty list.
            EXPECT_TRUE(log.Contains(c.line)) << (log.Lines().empty() ? "" : log.Lines().front());
        }
    }
}

} // namespace
