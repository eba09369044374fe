/*
 * Checks how the font file for texts is chosen: a configured font that opens wins, otherwise the
 * first candidate that opens, and nothing if there is none. A refused configured font is named in
 * the log. The tests borrow a font installed on the machine and are skipped where there is none.
 */
#include "engine/backend/sdl/FontLocator.h"
#include "engine/platform/Log.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Checks existence alone, in the order of the standard paths.
std::optional<std::filesystem::path> AnInstalledFont() {
    for (const auto& path : engine::StandardFontPaths())
        if (std::filesystem::exists(path)) return path;
    return std::nullopt;
}

// A font file of its own name, standing for the installed one.
std::filesystem::path LinkTo(const std::filesystem::path& font, const std::filesystem::path& file) {
    // A link gives the font a name of its own without copying it, so the results can be told apart
    // by path.
    std::filesystem::create_symlink(font, file);
    return file;
}

} // namespace

TEST(FontLocator, ConfiguredFontWinsThenTheFirstInstalledOne) {
    const auto font = AnInstalledFont();
    if (!font) GTEST_SKIP() << "no font installed";
    testing_support::TempFolder folder;
    const auto configured = LinkTo(*font, folder / "mine.ttf");
    const auto installed = LinkTo(*font, folder / "installed.ttc");
    // The absent file comes first, so finding the installed one proves the search goes on.
    const std::vector<std::filesystem::path> candidates{folder / "absent.ttc", installed};

    // The path comes back as it was given, not as the link's target.
    EXPECT_EQ(engine::FindTextFont(configured, candidates), configured);
    EXPECT_EQ(engine::FindTextFont({}, candidates), installed);

    // Captures from here on, so the message must come from the lookup with the wrong name.
    engine::LogCapture log;
    EXPECT_EQ(engine::FindTextFont(folder / "typo.ttf", candidates), installed);
    EXPECT_TRUE(log.Contains("typo.ttf"));

    EXPECT_EQ(engine::FindTextFont({}, std::vector<std::filesystem::path>{folder / "absent.ttc", folder.Path()}),
              std::nullopt); // a folder is no font
}

// A damaged file falls back as a missing one does, instead of leaving the game with no text at all.
TEST(FontLocator, ADamagedFontIsSkippedLikeAMissingOne) {
    const auto font = AnInstalledFont();
    if (!font) GTEST_SKIP() << "no font installed";
    testing_support::TempFolder folder;
    const auto damaged = folder / "damaged.ttf";
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // lookup.
    std::ofstream(damaged) << std::string(4096, '\x5a');
    const auto cut = folder / "cut.ttc";
    std::ofstream(cut) << std::ifstream(*font, std::ios::binary).rdbuf();
    // Leaves the first 64 bytes of a real font: it begins like one but its data is gone.
    std::filesystem::resize_file(cut, 64);
    // The cut file stands first, so getting the real font shows that both bad files were passed
    // over.
    const std::vector<std::filesystem::path> candidates{cut, *font};

    engine::LogCapture log;
    EXPECT_EQ(engine::FindTextFont(damaged, candidates), *font);
    EXPECT_TRUE(log.Contains("damaged.ttf\" (fonts.cjk) is not a font that opens"));
}
