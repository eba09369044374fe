/*
 * Runs the sound script into a temporary folder and compares the result with the shipped sound
 * folder, byte for byte by file name and then by number of files.
 */
#include "tests/support/TempFolder.h"
#include "tests/tools/ToolProcess.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as empty, so a clip
// missing from the shipped folder differs from any clip with content.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The clips are made by a script; what is shipped must be what it makes now, lengths included.
TEST(SoundClips, ShippedClipsEqualAFreshRunOfTheSoundScript) {
    testing_support::TempFolder out;
    const auto script = std::filesystem::path(KELMAR2_SOURCE_DIR) / "scripts" / "make-sounds";
    const auto run =
        testing_support::RunProgram("bash " + tooltest::Quoted(script) + " --out " + tooltest::Quoted(out.Path()));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto shipped = tooltest::ShippedResources() / "sound";
    std::size_t made = 0;
    for (const auto& entry : std::filesystem::directory_iterator(out / "sound")) {
        ++made;
        const auto name = entry.path().filename();
        SCOPED_TRACE(name.string());
        EXPECT_TRUE(ReadAll(entry.path()) == ReadAll(shipped / name)) << "differs from a fresh run";
    }
    // The loop above visits only what the script made, so a leftover shipped file shows up only in
    // this count.
    std::size_t shippedCount = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(shipped))
        ++shippedCount;
    EXPECT_EQ(made, shippedCount) << "a shipped sound file the script does not make";
}

} // namespace
