#pragma once
// PageFactoryPass: the celebration after the wealth race ("PageFactoryPass"): the player's title, wealth and its
// rise since the previous celebration (which becomes the new base, stored), the rivals passed, swaying lights and
// fireworks. Closing stops them and shows the swipe-down hint toward the factory now unlockable.
#include "engine/scene/Ref.h"
#include "ui/pages/PageBase.h"

#include <vector>

namespace engine {
class ArmatureComponent;
class Image;
class Text;
class Transform;
template <class T> class ComponentFields;
} // namespace engine

class PageFactoryPass : public PageBase {
public:
    static constexpr float LightSeconds = 1;

    std::vector<engine::Ref<engine::Transform>> lights;
    engine::Ref<engine::Text> text_title;
    engine::Ref<engine::Text> text_cur_coin;
    engine::Ref<engine::Text> text_shengjia;
    engine::Ref<engine::Image> img_role_1;
    engine::Ref<engine::ArmatureComponent> armature_rank_1;
    engine::Ref<engine::ArmatureComponent> armature_rank_2;
    engine::Ref<engine::ArmatureComponent> armature_rank_3;

    bool Open(const PageArgs& args) override;
    void Close(bool isEnableObserverClose) override;
    void PlayLight();
    void StopLight();
    void LightRotate(engine::Transform& light);

    static void Describe(engine::ComponentFields<PageFactoryPass>& fields);
};
