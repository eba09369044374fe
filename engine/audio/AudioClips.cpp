/*
 * Caches the outcome of each clip load by path, whether the backend found the clip or not.
 */
#include "engine/audio/AudioClips.h"

#include "engine/platform/Log.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClips::Load(const std::string& path) {
    auto known = clips.find(path);
    if (known != clips.end()) return known->second;
    std::shared_ptr<const AudioClip> clip;
    if (std::optional<ClipInfo> info = backend.LoadClip(path))
        clip = std::make_shared<const AudioClip>(path, info->length, info->handle);
    else
        Log::Warn("audio clip \"{}\" is missing: it plays as silence", path);
    // A null is stored too, so a missing path is neither asked for nor logged again.
    clips.emplace(path, clip);
    return clip;
}

} // namespace engine
