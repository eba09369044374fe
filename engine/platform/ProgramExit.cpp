/*
 * Holds at most one request to end the run, with its exit code and, for a refusal, its line. The
 * queries read it without consuming it, so they give the same answer until Clear.
 */
#include "engine/platform/ProgramExit.h"

#include "engine/platform/Log.h"

namespace engine {

namespace {

struct Request {
    int exitCode = 0;
    std::optional<std::string> refusal;
};

std::optional<Request>& Pending() {
    static std::optional<Request> pending;
    return pending;
}

} // namespace

void ProgramExit::Quit(int exitCode) {
    if (!Pending()) Pending() = Request{exitCode, std::nullopt};
}

void ProgramExit::Refuse(std::string line) {
    if (Pending()) return;
    Log::Error("{}", line);
    // Logged above first, because the line is moved away here.
    Pending() = Request{Refused, std::move(line)};
}

void ProgramExit::Clear() {
    Pending().reset();
}

bool ProgramExit::Requested() {
    return Pending().has_value();
}

int ProgramExit::ExitCode() {
    return Pending() ? Pending()->exitCode : 0;
}

std::optional<std::string> ProgramExit::Refusal() {
    return Pending() ? Pending()->refusal : std::nullopt;
}

} // namespace engine
