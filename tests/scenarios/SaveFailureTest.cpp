// A save that cannot be written is never a silent success: the run that ends with changes its save could not take
// says so in one line and exits non-zero, and the changes reach the file once the disk takes writes again.
#include "tests/engine/backend/sdl/XvfbDisplay.h"
#include "tests/support/GameProgram.h"
#include "tests/support/OtherRunningCopy.h"
#include "tests/support/TempFolder.h"

#include "engine/store/SqlitePrefsStore.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using testing_support::GameProgram;
using testing_support::ProgramRun;
using testing_support::Quoted;
using testing_support::TempFolder;

// A file system of its own, `size` bytes large, for as long as the object lives; only root may make one.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const std::string& size) {
        if (geteuid() != 0) {
            failure = "only root can mount a small file system";
            return;
        }
        if (::mount("kelmar2-test", folder.Path().c_str(), "tmpfs", 0, ("size=" + size).c_str()) != 0)
            failure = std::string("tmpfs cannot be mounted here: ") + std::strerror(errno);
        else
            mounted = true;
    }
    ~SmallFileSystem() {
        if (mounted) ::umount2(folder.Path().c_str(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Mounted() const { return mounted; }
    const std::string& Failure() const { return failure; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return folder / name; }

    // Writes a file until the disk is full.
    void Fill() const {
        std::ofstream out(folder / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (out.write(block.data(), static_cast<std::streamsize>(block.size())))
            ;
    }
    void Free() const { std::filesystem::remove(folder / "filler"); }

private:
    TempFolder folder;
    bool mounted = false;
    std::string failure;
};

long Lines(const std::string& output, const std::string& holding) {
    long count = 0;
    for (size_t at = 0; (at = output.find(holding, at)) != std::string::npos; at += holding.size())
        ++count;
    return count;
}

std::string StoredText(const std::filesystem::path& save, const std::string& key) {
    engine::SqlitePrefsStore store(save);
    return store.GetString(key, "(none)");
}

} // namespace

TEST(SaveFailure, ARunOnAFullDiskExitsNonZeroInOneLineAndItsChangesReachTheFileOnceTheDiskTakesWrites) {
    // Room for the journal of a whole run once the filler is gone.
    const SmallFileSystem disk("8m");
    if (!disk.Mounted()) GTEST_SKIP() << disk.Failure();
    const TempFolder played;
    const GameProgram program;
    ASSERT_EQ(program.Run("--headless --seconds 30 --seed 3 --save " + Quoted(played / "prefs.sqlite")).exitCode, 0);
    {
        engine::SqlitePrefsStore store(played / "prefs.sqlite");
        store.SetInt("KELMAR2_guideStep", 11);
        store.SetString("KELMAR2_Coin_0", "1.234|6");
    }
    const auto save = disk / "prefs.sqlite";
    std::filesystem::copy_file(played / "prefs.sqlite", save);
    disk.Fill();

    const ProgramRun full = program.Run("--headless --seconds 30 --seed 3 --save " + Quoted(save));
    EXPECT_EQ(full.exitCode, 3) << full.output;
    EXPECT_EQ(Lines(full.output, "The game could not save to " + save.string()), 1) << full.output;
    EXPECT_EQ(Lines(full.output, "what was played since its last good save is lost"), 1) << full.output;
    EXPECT_EQ(StoredText(save, "KELMAR2_Coin_0"), "1.234|6");

    disk.Free();
    const ProgramRun freed = program.Run("--headless --seconds 120 --seed 3 --save " + Quoted(save));
    EXPECT_EQ(freed.exitCode, 0) << freed.output;
    EXPECT_EQ(Lines(freed.output, "could not save"), 0) << freed.output;
    EXPECT_NE(StoredText(save, "KELMAR2_Coin_0"), "1.234|6");
}

TEST(SaveFailure, TheSaveInUseCardEndsAtOnceOnAQuitSignal) {
    const testing_support::XvfbDisplay display;
    if (!display.Started()) GTEST_SKIP() << display.Failure();
    const TempFolder folder;
    const auto save = folder / "prefs.sqlite";
    const GameProgram program;
    ASSERT_EQ(program.Run("--headless --seconds 5 --seed 7 --save " + Quoted(save)).exitCode, 0);
    const testing_support::OtherRunningCopy otherCopy(save);
    ASSERT_TRUE(otherCopy.Holds());
    for (const char* signal : {"TERM", "INT", "HUP"}) {
        SCOPED_TRACE(signal);
        // The card waits for the player; the signal after 3 s must end it, else the kill after 30 more gives 137.
        const ProgramRun run = program.Run(
            "--save " + Quoted(save),
            "env DISPLAY=" + display.Name() +
                " SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy timeout --preserve-status -k 30 -s " + signal + " 3");
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_EQ(Lines(run.output, "it is in use by another running copy of the game"), 1) << run.output;
    }
}
