#pragma once
// hetongEffect: the contract stamp played after a rival is bought out: the sheet slides in, the stamp presses
// its red mark on it, then both leave and the completion runs.
// - The whole sequence runs on unscaled time, so the hot sale's speed-up does not shorten it.
// - Played again before its end, it starts over; the earlier completion is dropped.
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "ui/effects/EffectParts.h"

#include <functional>
#include <string>

namespace engine {
template <class T> class ComponentFields;
class Image;
class RectTransform;
class Text;
} // namespace engine

class hetongEffect : public engine::Behaviour, public ContractStamp {
public:
    engine::Ref<engine::RectTransform> img_0;
    engine::Ref<engine::Image> img_1;
    engine::Ref<engine::RectTransform> img_2;
    engine::Ref<engine::Text> text_info;
    engine::Vector2 pos0_1;
    engine::Vector2 pos0_2{0, 0};
    engine::Vector2 pos2_1{171, 105};
    engine::Vector2 pos2_2{171, -102};
    engine::Vector2 pos2_3;

    void Play(const std::string& myName, const std::string& rankName, const std::string& buildName,
              std::function<void()> completeCallback) override;

    static void Describe(engine::ComponentFields<hetongEffect>& fields);

protected:
    void Awake() override;

private:
    engine::SequenceHandle sequence;
};
