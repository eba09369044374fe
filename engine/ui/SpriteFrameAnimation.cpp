#include "engine/ui/SpriteFrameAnimation.h"

#include "engine/res/ComponentFields.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace engine {

void SpriteFrameAnimation::SetFrames(std::vector<std::string> value) {
    frames = std::move(value);
    frame = 0;
}

const std::vector<std::string>& SpriteFrameAnimation::Frames() const {
    return frames;
}

void SpriteFrameAnimation::SetFps(float value) {
    fps = value;
}

void SpriteFrameAnimation::SetLoop(bool value) {
    loop = value;
}

void SpriteFrameAnimation::SetAutoPlay(bool value) {
    autoPlay = value;
}

void SpriteFrameAnimation::SetCompleteCallback(std::function<void()> callback) {
    onComplete = std::move(callback);
}

void SpriteFrameAnimation::Play() {
    playing = !frames.empty();
    frame = 0;
    clock = 0;
    Show();
}

void SpriteFrameAnimation::Stop() {
    playing = false;
}

bool SpriteFrameAnimation::IsPlaying() const {
    return playing;
}

int SpriteFrameAnimation::CurrentFrame() const {
    return frame;
}

void SpriteFrameAnimation::Advance(float seconds) {
    if (!playing || fps <= 0) return;
    clock += seconds;
    const float frameTime = 1.0f / fps;
    const int count = static_cast<int>(frames.size());
    while (playing && clock >= frameTime) {
        clock -= frameTime;
        if (frame + 1 < count) {
            ++frame;
        } else if (loop) {
            frame = 0;
        } else {
            playing = false;
            Show();
            if (onComplete) onComplete();
            return;
        }
    }
    Show();
}

void SpriteFrameAnimation::OnEnable() {
    if (autoPlay) Play();
}

void SpriteFrameAnimation::Update() {
    const Time& time = GetWorld().GetTime();
    Advance(static_cast<float>(unscaledTime ? time.UnscaledDeltaTime() : time.DeltaTime()));
}

void SpriteFrameAnimation::Show() {
    if (frames.empty()) return;
    if (auto* image = GetComponent<Image>()) image->SetSprite(frames[static_cast<std::size_t>(frame)]);
}

void SpriteFrameAnimation::Describe(ComponentFields<SpriteFrameAnimation>& fields) {
    fields.Setting("frames", &SpriteFrameAnimation::frames)
        .Setting("fps", &SpriteFrameAnimation::fps)
        .Setting("loop", &SpriteFrameAnimation::loop)
        .Setting("autoPlay", &SpriteFrameAnimation::autoPlay)
        .Setting("unscaledTime", &SpriteFrameAnimation::unscaledTime);
}

} // namespace engine
