#include "engine/backend/sdl/FontLocator.h"
#include "engine/platform/Log.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

std::filesystem::path Touch(const std::filesystem::path& file) {
    std::ofstream(file) << "font";
    return file;
}

} // namespace

TEST(FontLocator, ConfiguredFontWinsThenTheFirstInstalledOne) {
    testing_support::TempFolder folder;
    const auto configured = Touch(folder / "mine.ttf");
    const auto installed = Touch(folder / "installed.ttc");
    const std::vector<std::filesystem::path> candidates{folder / "absent.ttc", installed};

    EXPECT_EQ(engine::FindTextFont(configured, candidates), configured);
    EXPECT_EQ(engine::FindTextFont({}, candidates), installed);

    engine::LogCapture log;
    EXPECT_EQ(engine::FindTextFont(folder / "typo.ttf", candidates), installed);
    EXPECT_TRUE(log.Contains("typo.ttf"));

    EXPECT_EQ(engine::FindTextFont({}, std::vector<std::filesystem::path>{folder / "absent.ttc", folder.Path()}),
              std::nullopt); // a folder is no font
}
