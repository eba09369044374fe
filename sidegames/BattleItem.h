#pragma once
// BattleItem: one offered contest on the list page: the rival's head and name, the project's name, and either
// the entry button (not entered yet), nothing (running) or the outcome's stamp in the system language.
// - The entry button opens the choice page for this entry's Index with at least 1e9 coins on hand, else toasts;
//   nothing is paid.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "sidegames/BattleData.h"
#include "ui/ImageFit.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
template <class T> class ComponentFields;
} // namespace engine

class BattleItem : public engine::Behaviour {
public:
    BattleData battleData;
    engine::Ref<engine::Image> img_icon;
    engine::Ref<engine::Text> text_rank_name;
    engine::Ref<engine::Text> text_battle_name;
    engine::Ref<engine::GameObject> obj_btn;
    engine::Ref<engine::Button> btn_battle;
    engine::Ref<engine::Image> img_result;
    int Index = 0;

    void UpdataData(const BattleData& data);
    void Refresh();
    void OnClick_battle();

    static void Describe(engine::ComponentFields<BattleItem>& fields);

protected:
    void Awake() override;

private:
    ImageFit headFit;
};
