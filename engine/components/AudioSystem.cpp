/*
 * Holds a world's audio backend and, each tick, advances the enabled sources. Of falls back to the
 * headless backend when none is installed, and that counts as the choice: a later Install is
 * refused. Install therefore has to come before the first Of, which making an AudioSourceComponent
 * already calls.
 */
#include "engine/components/AudioSystem.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/components/AudioSourceComponent.h"
#include "engine/platform/Log.h"
#include "engine/res/TextResources.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace engine {

// backend is declared before clips, so it is set when clips takes it; chosen is empty by then.
AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> chosen) : backend(std::move(chosen)), clips(*backend) {}

AudioSystem& AudioSystem::Install(World& world, std::unique_ptr<AudioBackend> backend) {
    if (AudioSystem* installed = world.FindSystem<AudioSystem>()) {
        // The refused backend is destroyed with the parameter.
        Log::Error("the audio backend is already chosen; the new one is not used");
        return *installed;
    }
    return world.AddSystem<AudioSystem>(kPhase, std::move(backend));
}

AudioSystem& AudioSystem::Of(World& world) {
    if (AudioSystem* installed = world.FindSystem<AudioSystem>()) return *installed;
    return Install(world, MakeHeadlessAudio(TextResources::FindDefaultRoot()));
}

std::shared_ptr<const AudioClip> AudioSystem::Load(const std::string& path) {
    return clips.Load(path);
}

void AudioSystem::Tick(const Time& time) {
    sources.ForEach([&](AudioSourceComponent& source) { source.Source().Advance(time.UnscaledDeltaTime()); });
}

std::unique_ptr<AudioBackend> MakeHeadlessAudio(const std::filesystem::path& resourcesRoot) {
    ClipLengths lengths;
    lengths.LoadFile(resourcesRoot / "sound" / "lengths.json");
    return std::make_unique<NullAudioBackend>(std::move(lengths));
}

} // namespace engine
