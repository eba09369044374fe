/*
 * Checks that a LogCapture collects the lines logged during its lifetime, that the level filters
 * them, and that Problems narrows them to warnings and errors in the order logged.
 */
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

using engine::Log;
using engine::LogCapture;

TEST(Log, CaptureSeesLinesOnlyWhileAlive) {
    {
        LogCapture capture;
        Log::Warn("table {} is missing", "json/scene");
        EXPECT_TRUE(capture.Contains("table json/scene is missing"));
    }
    LogCapture later;
    EXPECT_TRUE(later.Lines().empty());
}

TEST(Log, LinesBelowTheLevelAreDropped) {
    LogCapture capture;
    Log::SetLevel(engine::LogLevel::Warn);
    Log::Info("quiet");
    Log::Error("loud");
    // The level is set by a static call and outlasts the capture, so it goes back to Info for
    // later tests that log at that level.
    Log::SetLevel(engine::LogLevel::Info);
    EXPECT_FALSE(capture.Contains("quiet"));
    EXPECT_TRUE(capture.Contains("loud"));
}

TEST(Log, ProblemsHoldOnlyWarningsAndErrors) {
    LogCapture capture;
    Log::Info("fine");
    Log::Warn("odd");
    Log::Error("bad");
    EXPECT_EQ(capture.Problems(), (std::vector<std::string>{"odd", "bad"}));
}
