/*
 * Lets a signal handler and the frame loop share one atomic flag, which stays set once a signal
 * has come.
 */
#include "engine/backend/QuitSignals.h"

#include <atomic>
#include <csignal>

namespace engine::QuitSignals {

namespace {

std::atomic<bool> received{false};

extern "C" void OnQuitSignal(int) {
    // Only the flag is set, as little else is allowed inside a signal handler.
    received = true;
}

} // namespace

void Watch() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, OnQuitSignal);
}

bool Received() {
    return received;
}

} // namespace engine::QuitSignals
