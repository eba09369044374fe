#pragma once
// SafeLogLines: what outside text may not do to the log, whatever it holds: start a line of its own, reach the
// terminal as a command, or flood it. Each captured line is checked.
#include "engine/platform/Log.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace testing_support {

inline constexpr std::size_t kLongestLogLine = 400;

inline void ExpectSafeLogLines(const engine::LogCapture& log) {
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find_first_of("\r\n\x1b"), std::string::npos) << line.substr(0, 200);
        EXPECT_LT(line.size(), kLongestLogLine) << line.substr(0, 200);
    }
}

} // namespace testing_support
