/*
 * Swaps ALSA's process-wide error handler for an empty one while the object lives.
 */
#include "engine/audio/QuietAlsa.h"

#include <alsa/asoundlib.h>

namespace engine {

namespace {

extern "C" void DropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

} // namespace

QuietAlsa::QuietAlsa() {
    snd_lib_error_set_handler(DropAlsaMessage);
}

QuietAlsa::~QuietAlsa() {
    // A null handler means ALSA's default one.
    snd_lib_error_set_handler(nullptr);
}

} // namespace engine
