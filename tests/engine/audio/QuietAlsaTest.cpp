#include "engine/audio/QuietAlsa.h"

#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/platform/Log.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// What the process writes to stderr while `run` runs.
template <class Run> std::string StandardError(const std::filesystem::path& file, Run run) {
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    const int into = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(into, STDERR_FILENO);
    close(into);
    run();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

// On a machine without a sound card ALSA explains itself in eight lines; the game's one line is enough.
TEST(QuietAlsa, OpeningSoundThroughAlsaWritesNoLineOfAlsaItself) {
    const testing_support::ScopedEnv driver("SDL_AUDIODRIVER", "alsa");
    const testing_support::TempFolder folder;
    engine::LogCapture log;
    bool opened = false;
    const std::string written = StandardError(
        folder / "stderr.txt", [&] { opened = engine::SdlMixerAudioBackend::Open(folder.Path()) != nullptr; });
    EXPECT_EQ(written.find("ALSA lib"), std::string::npos) << written;
    if (!opened) {
        EXPECT_TRUE(log.Contains("no audio device"));
    }
}
