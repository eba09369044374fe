#include "engine/backend/sdl/PictureCache.h"

#include "engine/platform/Log.h"
#include "tests/engine/backend/sdl/SoftwareTarget.h"
#include "tests/support/TempFolder.h"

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
        std::ofstream(folder / "broken.svg") << "<svg><rect/></svg>";
    }

    static SDL_Point Size(SDL_Texture* texture) {
        SDL_Point size{0, 0};
        if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
        return size;
    }

    testing_support::SoftwareTarget target{100, 100};
    testing_support::TempFolder folder;
    PictureCache cache{target.Renderer()};
};

TEST_F(PictureCacheTest, AnSvgPictureIsRasterisedAtTheWindowsScale) {
    const std::string file = (folder / "box.svg").string();
    cache.SetWindowScale(0.9f); // up to the next quarter: its own size
    SDL_Texture* first = cache.Find(file);
    EXPECT_EQ(Size(first).x, 40);
    EXPECT_EQ(Size(first).y, 20);
    EXPECT_EQ(cache.Find(file), first) << "kept";

    cache.SetWindowScale(1.8f);
    EXPECT_FLOAT_EQ(cache.RasterScale(), 2.0f);
    EXPECT_EQ(Size(cache.Find(file)).x, 80);
    EXPECT_EQ(Size(cache.Find(file)).y, 40);
}

TEST_F(PictureCacheTest, APictureThatWillNotLoadIsLoggedOnceAndStaysMissing) {
    LogCapture log;
    for (const char* name : {"broken.svg", "absent.png", "broken.svg", "absent.png"})
        EXPECT_EQ(cache.Find((folder / name).string()), nullptr);
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [](const std::string& line) { return line.find("broken.svg") != std::string::npos; }),
              1);
    EXPECT_EQ(std::count_if(log.Lines().begin(), log.Lines().end(),
                            [](const std::string& line) { return line.find("absent.png") != std::string::npos; }),
              1);
}

} // namespace
