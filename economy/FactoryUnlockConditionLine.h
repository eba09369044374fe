#pragma once
// FactoryUnlockConditionLine: one condition line of a locked factory's card as the player sees it: the condition,
// its current value against the target, green once met, and the income line's help button.
// - Show copies a line of the card's conditions; a hidden condition hides the line.
// - The help button calls ClickHelpCallback with the line's help point.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <functional>

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
template <class T> class ComponentFields;
} // namespace engine
class FactoryUnlockConditionItem;

class FactoryUnlockConditionLine : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text_conditionDes;
    engine::Ref<engine::Text> text_cur;
    engine::Ref<engine::Text> text_top;
    engine::Ref<engine::Text> text_1;
    engine::Ref<engine::Text> text_2;
    engine::Ref<engine::Text> text_3;
    engine::Ref<engine::GameObject> btn_help;
    engine::Ref<engine::Transform> help_pos;
    std::function<void(engine::Transform&)> ClickHelpCallback;

    void Show(const FactoryUnlockConditionItem& item);
    void goGreen();
    void OnClick_help();

    static void Describe(engine::ComponentFields<FactoryUnlockConditionLine>& fields);

protected:
    void Awake() override;
};
