#pragma once
// GuagualeBallItem: one ball of the scratch-card round bar, showing its round number on a coloured background.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <string>

namespace engine {
class Image;
class Text;
template <class T> class ComponentFields;
} // namespace engine

class GuagualeBallItem : public engine::Behaviour {
public:
    int index = 0;
    std::string sprite_ball_grey = "ball_grey";
    std::string sprite_ball_yellow = "ball_yellow";
    std::string sprite_ball_red = "ball_red";
    std::string sprite_ball_blue = "ball_blue";
    engine::Ref<engine::Image> img_bg;
    engine::Ref<engine::Text> text_number;

    void SetIndex(int round);
    void SetBackground(const std::string& sprite);

    static void Describe(engine::ComponentFields<GuagualeBallItem>& fields);

protected:
    void Awake() override;
};
