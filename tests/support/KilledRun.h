#pragma once
// KilledRun: a game played in a forked copy of the test process and killed with SIGKILL at a chosen instant, as the
// system may kill the game at any moment.
// - `play` runs in the child with the write end of a pipe: it reports one line through Report, then plays on until
//   it is killed; should it return, the child ends at once.
// - ReportThenKill waits for that line, lets `after` pass, kills the child and reaps it; it gives the line (empty
//   when the child reported nothing).
#include <chrono>
#include <functional>
#include <string>

namespace testing_support {

std::string ReportThenKill(const std::function<void(int report)>& play, std::chrono::microseconds after);
// Writes the line and "\n"; a child that cannot report ends.
void Report(int report, const std::string& line);

} // namespace testing_support
