#pragma once
// FactoryUIItem: the card over a locked factory: its first three products with a guest beside each, the unlock
// conditions as lines, the income line's help bubble and the unlock button.
// - The card of an unlocked factory removes itself when it starts. Otherwise its conditions follow their seven
//   events while the card lives (RegisterObserver / UnRegisterObserver).
// - Every re-check updates the lines and the button: tappable exactly while every shown line is met. The first
//   time they are all met the celebration plays (the overtaking effect, then the pass page); the flag is stored,
//   so it never plays again, across restarts too. When the previous factory's units and staff are complete while
//   no rival line is met, a tip shows once per run.
// - The unlock tap checks the lines and the unlocked flag again, so a second tap (two in one frame) does nothing;
//   it unlocks, announces factory_unlock, opens the map walking to the factory and checks the main line.
#include "economy/FactoryUnlockConditionTable.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
template <class T> class ComponentFields;
} // namespace engine
class FactoryData;
class FactoryUnlockConditionLine;
class FactoryUnlockConditionList;

class FactoryUIItem : public engine::Behaviour {
public:
    static constexpr float HelpSeconds = 0.2f;
    static constexpr const char* RankTip = "规模越来越大啦，请继续努力超越排行榜上的富豪，获得行业第一！";

    FactoryUIItem();
    ~FactoryUIItem() override;
    FactoryUIItem(const FactoryUIItem&) = delete;
    FactoryUIItem& operator=(const FactoryUIItem&) = delete;

    int factoryID = 0;
    std::vector<engine::Ref<engine::Image>> img_products;
    std::vector<engine::Ref<engine::Text>> text_products;
    std::vector<engine::Ref<engine::Image>> img_guests;
    engine::Ref<engine::Button> btn_unlock;
    engine::Ref<engine::RectTransform> rt_panel_help;
    engine::Ref<engine::Button> btn_bg;
    std::vector<engine::Ref<FactoryUnlockConditionLine>> items;

    void RegisterObserver();
    void UnRegisterObserver();
    void refreshConditionItem(EnFactoryUnlockConditionKey key);
    bool CheckIsCanUnlock() const;
    bool UnitAndFunIsUnlock() const;
    bool itemIsUnlock(EnFactoryUnlockConditionKey key) const;
    void setUI();
    void showHelp(engine::Transform& tr);
    void closeHelp();
    void OnClickUnlock();
    void OnClick_bg();

    static void Describe(engine::ComponentFields<FactoryUIItem>& fields);

protected:
    void Awake() override;
    void Start() override;

private:
    FactoryData* Data() const;
    void OnRefreshed();
    void ShowLines();

    std::unique_ptr<FactoryUnlockConditionList> conditions;
};
