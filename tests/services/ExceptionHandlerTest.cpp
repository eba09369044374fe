/*
 * Feeds errors to the exception handler, both directly and through the log, and checks which of
 * them it takes. Error lines from any thread wait in the main-thread queue and reach the handler
 * when that queue is drained. The handler remembers its last message and compares lengths to
 * filter repeats. The queue, the exit request and the log level are shared by the whole process,
 * so the fixture puts them back after each test.
 */
#include "services/ExceptionHandler.h"

#include "engine/platform/Log.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/ProgramExit.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

// The handler's echo is a debug line.
struct ExceptionHandlerTest : ::testing::Test {
    ExceptionHandlerTest() { engine::Log::SetLevel(engine::LogLevel::Debug); }
    TestWorld world;
    // Declared after the world because its initializer creates the component there.
    ExceptionHandler& handler = world.GetWorld().CreateGameObject("Global").AddComponent<ExceptionHandler>();

    ~ExceptionHandlerTest() override {
        // The destructor body runs while the world and handler still exist, so leftover lines are
        // delivered here and not to the next test's handler. The exit request is cleared
        // afterwards, since a delivered error may raise one.
        engine::MainThreadQueue::Instance().Drain();
        engine::ProgramExit::Clear();
        engine::Log::SetLevel(engine::LogLevel::Info);
    }
};

} // namespace

TEST_F(ExceptionHandlerTest, ARepeatOrAnErrorOfTheSameLengthIsHandledOnceAndOtherKindsNotAtAll) {
    struct Case {
        const char* what;
        const char* text;
        const char* type;
        bool handled;
    };
    // "disk full" and "disk gone" both have nine characters, so with the same type and trace the
    // second counts as a repeat.
    const Case cases[] = {
        {"first error", "disk full", "Error", true},
        {"the same again", "disk full", "Error", false},
        {"another of the same length", "disk gone", "Error", false},
        {"a warning", "odd value here", "Warning", false},
        {"a longer exception", "null reference", "Exception", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        const std::string before = handler.OldErrorMessage();
        handler.Handler(c.text, "at main", c.type);
        EXPECT_EQ(handler.OldErrorMessage() != before, c.handled);
        EXPECT_EQ(log.Contains(std::string("Exception:<") + c.text + "(" + c.type + ")>at main"), c.handled);
    }
    EXPECT_EQ(handler.OldErrorMessage(), "logString(Exception):<null reference>stackTrace:<at main>");
    EXPECT_FALSE(engine::ProgramExit::Requested());
}

// Errors written on any thread are handled on the main thread; the handler's own line is not an error.
TEST_F(ExceptionHandlerTest, ErrorLinesOfTheLogReachItOnTheMainThreadOnce) {
    std::thread([] { engine::Log::Error("save failed on a worker"); }).join();
    engine::Log::Warn("only a warning");
    // The worker has been joined, so its line is already written, yet nothing is handled before
    // the drain.
    EXPECT_EQ(handler.OldErrorMessage(), "");
    engine::LogCapture log;
    engine::MainThreadQueue::Instance().Drain();
    EXPECT_EQ(handler.OldErrorMessage(), "logString(Error):<save failed on a worker>stackTrace:<>");
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Exception:<save failed on a worker(Error)>"});
    // A second drain would show a loop if the handler's own line were queued as a new error.
    engine::MainThreadQueue::Instance().Drain();
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(ExceptionHandlerTest, WithQuitOnErrorAHandledErrorEndsTheRun) {
    handler.IsQuitWhenException = true;
    handler.Handler("disk full", "", "Error");
    EXPECT_TRUE(engine::ProgramExit::Requested());
    EXPECT_EQ(engine::ProgramExit::ExitCode(), ExceptionHandler::QuitExitCode);
}

TEST_F(ExceptionHandlerTest, AGoneHandlerHearsNothing) {
    engine::Log::Error("written before it went");
    // The first line is queued while the handler is alive, but the drain comes after it is gone.
    world.GetWorld().DestroyImmediate(handler.GetGameObject());
    engine::Log::Error("written after");
    engine::LogCapture log;
    engine::MainThreadQueue::Instance().Drain();
    EXPECT_FALSE(log.Contains("Exception:<"));
}
