/*
 * Collects reset functions during static initialisation and runs them on demand.
 */
#include "core/ProcessReset.h"

#include <vector>

namespace {

// A function-local static, so the list exists before the first registration, whichever file
// initialises first.
std::vector<void (*)()>& Registered() {
    static std::vector<void (*)()> resets;
    return resets;
}

} // namespace

ProcessReset::ProcessReset(void (*reset)()) {
    Registered().push_back(reset);
}

void ProcessReset::ResetAll() {
    for (void (*reset)() : Registered())
        reset();
}
