#pragma once
// SpriteFrameAnimation: flips the Image on its object through a list of sprites at a frame rate.
// - Play starts from the first frame; Stop holds the frame shown. With autoPlay it plays when enabled.
// - Looping, it wraps around; otherwise it stops on the last frame and runs the completion callback once.
// - Game time, unless `unscaledTime`; frames are never skipped past the end within one long frame.
#include "engine/scene/Behaviour.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

template <class T> class ComponentFields;

class SpriteFrameAnimation : public Behaviour {
public:
    void SetFrames(std::vector<std::string> frames);
    const std::vector<std::string>& Frames() const;
    void SetFps(float fps);
    void SetLoop(bool loop);
    void SetAutoPlay(bool autoPlay);
    void SetCompleteCallback(std::function<void()> callback);

    void Play();
    void Stop();
    bool IsPlaying() const;
    int CurrentFrame() const;
    // Advances by `seconds`; Update calls it with the frame's time.
    void Advance(float seconds);

    static void Describe(ComponentFields<SpriteFrameAnimation>& fields);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Show();

    std::vector<std::string> frames;
    float fps = 10;
    bool loop = true;
    bool autoPlay = true;
    bool unscaledTime = false;
    std::function<void()> onComplete;
    bool playing = false;
    int frame = 0;
    float clock = 0;
};

} // namespace engine
