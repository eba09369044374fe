/*
 * Plays a story in two halves driven by the events of their armatures. Connect subscribes three
 * handlers per half; BeginPlay starts half 0, whose Complete event starts half 1, whose Complete
 * event ends the story through Finish. Meanwhile frame events type captions and sound events start
 * voices, with the half number telling apart names that both halves use. The finished flag shuts
 * out late Complete events until the next BeginPlay.
 */
#include "progression/GuideYingzi.h"

#include "core/LanguageManager.h"
#include "core/SoundController.h"
#include "engine/components/ArmatureComponent.h"
#include "engine/components/TweenSystem.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "services/AnalyticsManager.h"
#include "ui/UiTweens.h"

namespace {

constexpr std::array<const char*, 2> kAnimations{"A1", "B1"};
constexpr std::array<std::string_view, 5> kCaptionEvents{"w1", "w2", "w3", "w4", "w5"};
constexpr std::size_t kCaptionsPerHalf = kCaptionEvents.size();

struct Voice {
    int half;
    std::string_view event;
    EnSound sound;
};
// Event names repeat between the halves, so both keys are needed: "vo1" is story1 in half 0 and
// story5 in half 1.
constexpr std::array<Voice, 7> kVoices{{
    {0, "vo1", EnSound::story1},
    {0, "vo2", EnSound::story2},
    {0, "vo3", EnSound::story3},
    {0, "vo4", EnSound::story4},
    {1, "vo1", EnSound::story5},
    {1, "vo2", EnSound::story6},
    {1, "vo3", EnSound::story7},
}};

} // namespace

// Half 0 uses entries 0 to 4 and half 1 entries 5 to 9, so the order matters. These strings are
// also what is handed to LanguageManager for the lookup.
const std::array<std::string_view, 10> GuideYingzi::talks{
    "曾经，我和<color=#ff0000>女朋友</color>在大城市幸福的生活",
    "但是有一天",
    "女朋友跟<color=#ff0000>高富帅</color>跑了",
    "我的<color=#ff0000>幸福</color>离我而去",
    "人生也陷入了低谷",
    "直到有一天",
    "我扶起了一位<color=#ff0000>摔倒的富婆</color>",
    "收到了富婆的<color=#ff0000>赞赏</color>",
    "送给我一家<color=#ff0000>汽车厂</color>",
    "我的<color=#ff0000>经营才能</color>终于可以发挥了",
};

void GuideYingzi::Describe(engine::ComponentFields<GuideYingzi>& fields) {
    fields.Bind("text_yingzi", &GuideYingzi::text_yingzi)
        .Bind("uarmature_1", &GuideYingzi::uarmature_1)
        .Bind("uarmature_2", &GuideYingzi::uarmature_2);
}

engine::ArmatureComponent* GuideYingzi::Half(int half) const {
    return (half == 0 ? uarmature_1 : uarmature_2).Get();
}

void GuideYingzi::Awake() {
    Connect();
}

// Joined at the first of Awake and BeginPlay: the story may be asked to play before its object ever woke.
void GuideYingzi::Connect() {
    // A second run would subscribe every handler twice, and would hide the figure BeginPlay had
    // already shown if Awake came after it.
    if (connected) return;
    connected = true;
    for (int half = 0; half < 2; ++half) {
        engine::ArmatureComponent* figure = Half(half);
        if (!figure) continue;
        figure->GetGameObject().SetActive(false);
        engine::Armature& armature = figure->GetArmature();
        // Each half has three slots: 0 to 2 for half 0, 3 to 5 for half 1.
        listeners[half * 3] = armature.Subscribe(engine::ArmatureEventType::Complete,
                                                 [this, half](const engine::ArmatureEvent&) { OnComplete(half); });
        listeners[half * 3 + 1] =
            armature.Subscribe(engine::ArmatureEventType::FrameEvent,
                               [this, half](const engine::ArmatureEvent& event) { OnFrameEvent(half, event); });
        listeners[half * 3 + 2] =
            armature.Subscribe(engine::ArmatureEventType::SoundEvent,
                               [this, half](const engine::ArmatureEvent& event) { OnSoundEvent(half, event); });
    }
}

void GuideYingzi::OnDestroy() {
    // The handlers capture this, so they must be gone before the object is.
    for (engine::Connection& listener : listeners)
        listener.Disconnect();
    typing.Kill();
}

void GuideYingzi::BeginPlay(std::function<void()> callback) {
    Connect();
    completeCallback = std::move(callback);
    finished = false;
    // When the first half cannot start, the callback runs before BeginPlay returns.
    if (!PlayHalf(0)) Finish();
}

bool GuideYingzi::PlayHalf(int half) {
    engine::ArmatureComponent* figure = Half(half);
    if (!figure) return false;
    figure->GetGameObject().SetActive(true);
    return figure->GetArmature().Play(kAnimations[half], 1);
}

void GuideYingzi::ClearCaption() {
    // The tween goes first, or it could type on into the emptied text.
    typing.Kill();
    if (text_yingzi) text_yingzi->SetText("");
}

void GuideYingzi::OnFrameEvent(int half, const engine::ArmatureEvent& event) {
    ClearCaption();
    for (std::size_t i = 0; i < kCaptionsPerHalf; ++i) {
        if (event.name != kCaptionEvents[i] || !text_yingzi) continue;
        // For "w3" in half 1 the index is 1 * 5 + 2 = 7, the eighth talk.
        typing =
            DOText(*text_yingzi, LanguageManager::GetLanguageString(talks[half * kCaptionsPerHalf + i]), TypeSeconds);
        return;
    }
}

void GuideYingzi::OnSoundEvent(int half, const engine::ArmatureEvent& event) {
    for (const Voice& voice : kVoices)
        if (voice.half == half && voice.event == event.name)
            if (SoundController* sound = SoundController::Instance()) sound->PlaySound(voice.sound);
}

void GuideYingzi::OnComplete(int half) {
    if (finished) return;
    if (half == 0) {
        if (uarmature_1) uarmature_1->GetGameObject().SetActive(false);
        if (!PlayHalf(1)) Finish();
        return;
    }
    ClearCaption();
    if (uarmature_2) uarmature_2->GetGameObject().SetActive(false);
    Finish();
}

void GuideYingzi::Finish() {
    finished = true;
    // The callback is taken out before it is called, so one that starts the story again keeps the
    // new callback it sets. The finished flag is set earlier for the same reason.
    if (std::function<void()> done = std::exchange(completeCallback, nullptr)) done();
    AnalyticsManager::Track("Story_end");
}

void GuideYingzi::Jump() {
    // Set before the armatures stop, so that a Complete event raised by stopping them could not
    // start half 1 or finish the story again.
    finished = true;
    completeCallback = nullptr;
    for (int half = 0; half < 2; ++half)
        if (engine::ArmatureComponent* figure = Half(half)) figure->GetArmature().Stop();
    ClearCaption();
    AnalyticsManager::Track("Story_end");
    AnalyticsManager::Track("Story_jump");
}
