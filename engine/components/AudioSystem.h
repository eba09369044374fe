#pragma once
// AudioSystem: the world's one audio backend, its clips, and the sources it plays.
// - The backend is chosen once, before the first sound: the window installs the mixer, tests a
//   RecordingAudioBackend. Without a choice the world gets the headless backend (MakeHeadlessAudio over the
//   shipped resources), which plays nothing but knows every clip's length.
// - Every active and enabled AudioSourceComponent advances once a frame, after LateUpdate, by the frame's
//   unscaled time: sound keeps real time whatever the game speed.
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClips.h"
#include "engine/components/EnabledList.h"
#include "engine/scene/System.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class AudioSourceComponent;
class World;

class AudioSystem final : public System {
public:
    static constexpr SystemPhase kPhase = SystemPhase::AfterLateUpdate;

    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);

    // Chooses the world's backend; refused (logged) once the world has one.
    static AudioSystem& Install(World& world, std::unique_ptr<AudioBackend> backend);
    static AudioSystem& Of(World& world);

    AudioBackend& Backend() { return *backend; }
    // A clip by resource path ("sound/money"); null when missing (logged once).
    std::shared_ptr<const AudioClip> Load(const std::string& path);
    void Tick(const Time& time) override;

private:
    friend class AudioSourceComponent;

    std::unique_ptr<AudioBackend> backend;
    AudioClips clips;
    EnabledList<AudioSourceComponent> sources;
};

// The headless backend, with the clip lengths of <resourcesRoot>/sound/lengths.json.
std::unique_ptr<AudioBackend> MakeHeadlessAudio(const std::filesystem::path& resourcesRoot);

} // namespace engine
