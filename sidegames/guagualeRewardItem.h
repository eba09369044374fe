#pragma once
// guagualeRewardItem: one row of the scratch-card reward list: coins, diamonds or a manager.
// - Show makes the row active with its picture at native size and pops it from nothing to full size in 0.5 s
//   (out-back) after `delay` seconds, on unscaled time. Type 1 is coins, 2 diamonds, any other a manager.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <string>

namespace engine {
class Image;
class Text;
template <class T> class ComponentFields;
} // namespace engine

class guagualeRewardItem : public engine::Behaviour {
public:
    static constexpr float PopSeconds = 0.5f;

    std::string sprite_coin = "icon_coin";
    std::string sprite_diamond = "icon_diamond";
    engine::Ref<engine::Image> img_icon;
    engine::Ref<engine::Text> text_info;

    void Show(int type, float delay, const std::string& info, int modelID);
    void Hide();

    static void Describe(engine::ComponentFields<guagualeRewardItem>& fields);
};
