/*
 * Checks that the engine's text file helpers accept regular files and refuse pipes, devices and
 * folders with a stated problem. A fixture makes a scratch folder, the tests fill it with real
 * files, FIFOs and symlinks, and tables of cases compare the returned problem with the expected
 * one, where an empty optional means success. The last test takes the same obstacles through
 * TextResources, which reports them in the log and returns nothing.
 */
#include "engine/platform/FileText.h"

#include "engine/platform/Log.h"
#include "engine/res/TextResources.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

class FileTextTest : public ::testing::Test {
protected:
    // The process id keeps test processes that run at the same time out of each other's folder.
    // Both the constructor and the destructor rely on this path, so it must be set before either
    // body runs.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kelmar2-filetext-" + std::to_string(::getpid()));

    FileTextTest() { std::filesystem::create_directories(folder / "json"); }
    ~FileTextTest() override { std::filesystem::remove_all(folder); }

    void Write(const std::string& name, const std::string& text) {
        // The stream is a temporary, so it is flushed and closed at the end of the statement and
        // the bytes are on disk before the code under test opens the file.
        std::ofstream(folder / name, std::ios::binary) << text;
    }
};

TEST_F(FileTextTest, OnlyARegularFileWithinTheBoundIsRead) {
    Write("small.json", "{\"itemList\": []}");
    // Twice the 1000 bytes the cases allow, so the size alone causes the refusal.
    Write("large.json", std::string(2000, ' '));
    // Nobody opens the writing end, so a plain blocking open for reading would hang the test here
    // instead of failing it.
    ASSERT_EQ(::mkfifo((folder / "fifo.json").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", folder / "zero.json");
    std::filesystem::create_symlink("/dev/urandom", folder / "random.json");
    std::filesystem::create_directory(folder / "folder.json");
    struct Case {
        const char* name;
        std::optional<std::string> problem;
    };
    const Case cases[] = {
        {"small.json", std::nullopt},
        {"large.json", "is larger than 1000 bytes"},
        {"fifo.json", "is not a regular file"},
        {"zero.json", "is not a regular file"},
        {"random.json", "is not a regular file"},
        {"folder.json", "is not a regular file"},
        {"absent.json", std::string(engine::kFileMissing)},
    };
    for (const Case& c : cases) {
        std::string text;
        EXPECT_EQ(engine::ReadFileText(folder / c.name, 1000, text), c.problem) << c.name;
        if (!c.problem) {
            EXPECT_EQ(text, "{\"itemList\": []}");
        }
    }
}

std::string Bytes(const std::filesystem::path& file) {
    std::string text;
    EXPECT_EQ(engine::ReadFileText(file, 1000, text), std::nullopt) << file;
    return text;
}

// Nothing that is not a regular file is waited on, filled or written through.
TEST_F(FileTextTest, OnlyARegularFileIsWrittenAndNothingElseHoldsTheWriteUp) {
    using engine::FileWrite;
    Write("old.txt", "old\n");
    Write("target.txt", "target\n");
    std::filesystem::create_symlink(folder / "target.txt", folder / "link.txt");
    ASSERT_EQ(::mkfifo((folder / "fifo.txt").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/full", folder / "full.txt");
    std::filesystem::create_symlink("/dev/null", folder / "null.txt");
    std::filesystem::create_directory(folder / "folder.txt");
    struct Case {
        const char* name;
        FileWrite how;
        std::optional<std::string> problem;
        const char* after; // the file's bytes afterwards; nothing when it is no file to read
    };
    // The order matters because the cases share files. old.txt is first appended to, giving
    // "old\nnew\n", and later replaced, leaving "new\n". link.txt is followed when appending, so
    // target.txt grows, but a whole write refuses the link itself and the target keeps its earlier
    // result.
    const Case cases[] = {
        {"old.txt", FileWrite::Append, std::nullopt, "old\nnew\n"},
        {"new/folders/made.txt", FileWrite::Append, std::nullopt, "new\n"},
        {"link.txt", FileWrite::Append, std::nullopt, "target\nnew\n"},
        {"fifo.txt", FileWrite::Append, "is not a regular file", nullptr},
        {"full.txt", FileWrite::Append, "is not a regular file", nullptr},
        {"null.txt", FileWrite::Append, "is not a regular file", nullptr},
        {"folder.txt", FileWrite::Append, "is not a regular file", nullptr},
        {"old.txt", FileWrite::Whole, std::nullopt, "new\n"},
        {"link.txt", FileWrite::Whole, "is not a regular file", "target\nnew\n"}, // the target is left alone
        {"fifo.txt", FileWrite::Whole, "is not a regular file", nullptr},
        {"full.txt", FileWrite::Whole, "is not a regular file", nullptr},
        {"folder.txt", FileWrite::Whole, "is not a regular file", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.how == FileWrite::Whole ? " whole" : " appended"));
        EXPECT_EQ(engine::WriteFileText(folder / c.name, "new\n", c.how), c.problem);
        if (c.after) {
            // For link.txt this reads through the link, so it shows the bytes of target.txt.
            EXPECT_EQ(Bytes(folder / c.name), c.after);
        }
    }
}

TEST_F(FileTextTest, AGameFileThatIsNotARegularFileIsLoggedAsDamagedAndReadsAsNothing) {
    std::filesystem::create_symlink("/dev/zero", folder / "json" / "task.json");
    ASSERT_EQ(::mkfifo((folder / "json" / "lengths.json").c_str(), 0600), 0);
    engine::LogCapture log;
    const engine::TextResources files(folder);
    // The name works without its extension here and with it on the next line; both reach a .json
    // file.
    EXPECT_EQ(files.Load("json/task"), std::nullopt);
    EXPECT_EQ(files.Load("json/lengths.json"), std::nullopt);
    EXPECT_EQ(files.Load("json/absent"), std::nullopt);
    EXPECT_TRUE(log.Contains("task.json is not a regular file; read as damaged"));
    EXPECT_TRUE(log.Contains("lengths.json is not a regular file; read as damaged"));
    // Three loads fail but two lines are expected: absence is told by the empty result alone.
    EXPECT_EQ(log.Problems().size(), 2u) << "a missing file is the caller's to report";
}

} // namespace
