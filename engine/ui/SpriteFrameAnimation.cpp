/*
 * Keeps a frame index and a clock of left-over time, and pushes the current frame's sprite to the
 * Image. Update passes the world's scaled or unscaled frame time to Advance, which converts it to
 * whole frames and carries the remainder in the clock. Play resets both index and clock, while
 * Stop only clears the playing flag.
 */
#include "engine/ui/SpriteFrameAnimation.h"

#include "engine/res/ComponentFields.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

#include <cmath>
#include <limits>

namespace engine {

// The index returns to 0 so that it cannot point past the end of a shorter list. The Image keeps
// its old sprite until the next Show.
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
    // Written as negated comparisons so that a NaN rate or time is refused along with zero and
    // negative ones.
    if (!playing || frames.empty() || !(fps > 0) || !(seconds > 0)) return;
    // The frames due are counted, not stepped through: a long frame or a huge rate costs no more than a short one.
    const double frameTime = 1.0 / fps;
    // At 10 fps with 0.05 s on the clock, a step of 0.27 s makes 3 frames due and leaves about
    // 0.02 s.
    const double due = std::floor((clock + seconds) / frameTime);
    clock = static_cast<float>(std::fmod(clock + seconds, frameTime));
    const int last = static_cast<int>(frames.size()) - 1;
    // The last frame gets its full time: with 4 frames and index 2, one due frame shows index 3
    // and keeps playing, and two due frames finish.
    if (!loop && due > last - frame) {
        frame = last;
        // Cleared before the callback runs, so a callback that calls Play starts a new run that is
        // not then cancelled.
        playing = false;
        Show();
        if (onComplete) onComplete();
        return;
    }
    // Looping over 4 frames from index 3 with 6 due gives 6 mod 4 = 2, then 5 mod 4 = 1. Without
    // looping, the infinite cycle makes both fmod calls return their input unchanged.
    const double cycle = loop ? last + 1.0 : std::numeric_limits<double>::infinity();
    frame = static_cast<int>(std::fmod(frame + std::fmod(due, cycle), cycle));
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
        .Setting("fps", &SpriteFrameAnimation::fps, [](const float& value) { return value > 0; })
        .Setting("loop", &SpriteFrameAnimation::loop)
        .Setting("autoPlay", &SpriteFrameAnimation::autoPlay)
        .Setting("unscaledTime", &SpriteFrameAnimation::unscaledTime);
}

} // namespace engine
