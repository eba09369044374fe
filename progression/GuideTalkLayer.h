#pragma once
// GuideTalkLayer: the entrance of one of the tutorial's dialogue layers, restarted from its start positions at
// every Show: the box rises (the dimmer fading to its alpha meanwhile), the speaker slides in, the line is typed,
// then the continue button rises and the hand shows; then the callback runs. Unscaled time throughout.
// - A Show while a line is still typing drops it and starts over from an empty text.
// - The three layers are this entrance with their own speaker, dimmer and button (see the classes below).
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenHandle.h"

#include <functional>
#include <string>

namespace engine {
template <class T> class ComponentFields;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

class GuideTalkLayer : public engine::Behaviour {
public:
    static constexpr float BoxStartY = -260;
    static constexpr float SpeakerStartX = -300;
    static constexpr float ButtonStartY = -200;
    static constexpr float ButtonY = -67;
    static constexpr float MoveSeconds = 0.3f;
    static constexpr float TypeSeconds = 1;

    engine::Ref<engine::Image> img_black_bg;
    engine::Ref<engine::RectTransform> img_speaker;
    engine::Ref<engine::RectTransform> img_bg;
    engine::Ref<engine::Text> text_talk;
    engine::Ref<engine::RectTransform> btn_ok;
    engine::Ref<engine::GameObject> hand;

    void Show(const std::string& talk, std::function<void()> ac = {});
    void Close() {}
    // Whether the entrance is still under way.
    bool IsEntering() const { return pending || entrance.IsActive(); }

protected:
    void Update() override;

    struct Look {
        float dimAlpha;
        float speakerX;
    };
    explicit GuideTalkLayer(Look look) : look(look) {}

    template <class T>
    static void DescribeLayer(engine::ComponentFields<T>& fields, const char* speaker, const char* talk);

private:
    Look look;
    engine::SequenceHandle entrance;
    bool pending = false;
    std::string pendingTalk;
    std::function<void()> pendingCallback;
};

// The secretary's box: the dimmer darkens to 0.7.
class layer_xiaomishu_guide : public GuideTalkLayer {
public:
    layer_xiaomishu_guide() : GuideTalkLayer({0.7f, 0}) {}
    static void Describe(engine::ComponentFields<layer_xiaomishu_guide>& fields);
};

// The rival's box: its one line, the dimmer left clear.
class layer_laowang_guide : public GuideTalkLayer {
public:
    static constexpr const char* Line = "想超过我，那是不可能的！";
    layer_laowang_guide() : GuideTalkLayer({0, 40}) {}
    void Show();
    static void Describe(engine::ComponentFields<layer_laowang_guide>& fields);
};

// The secretary's waiting line: no dimmer, no button.
class layer_wait_guide : public GuideTalkLayer {
public:
    layer_wait_guide() : GuideTalkLayer({0, 0}) {}
    static void Describe(engine::ComponentFields<layer_wait_guide>& fields);
};
