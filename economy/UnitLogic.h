#pragma once
// UnitLogic: the upgrade button of the shown factory's unit number `index` (1-based, table order).
// - It follows coin_change, factory_change and factory_unlock for its life. A factory with fewer units than the
//   slot hides the button; a locked or missing one leaves it as it is.
// - Looks: grey while the coins do not cover the next level (coins equal to the cost cover it), orange for an
//   ordinary level-up, green when it completes the stage, blue at the top level (24, or above a lowered limit),
//   where taps do nothing. The ring shows the stage's steps; a level without steps shows an empty ring.
// - A unit at level 0 whose first level costs nothing is raised to level 1 as soon as the button refreshes
//   (unit_change); one whose first level costs coins shows the lock, which pulses while the coins cover it.
// - A paid tap floats the price gain ("售价+{0}") when the table price rose, then counts the daily task, checks the
//   main line and, at factory 10, the end of the game; at the first-unit tutorial stage it tells the tutorial.
#include "core/BigNumber.h"
#include "core/ObserverManager.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
template <class T> class ComponentFields;
} // namespace engine
class unitButton_lock;
class UnitData;
struct FactoryUnitInfo;
struct RactoryUnitLeveldata;

enum class emUnitButtonState { grey = 0, orange = 1, green = 2, blue = 3 };

class UnitLogic : public engine::Behaviour {
public:
    static constexpr const char* button_grey_file_name = "btn_b_grey";
    static constexpr const char* button_orange_file_name = "btn_b_orange";
    static constexpr const char* button_green_file_name = "btn_b_green";
    static constexpr const char* button_blue_file_name = "btn_b_blue";
    static constexpr int GainFontSize = 30;

    UnitLogic() = default;
    // Its listeners belong to this one object.
    UnitLogic(const UnitLogic&) = delete;
    UnitLogic& operator=(const UnitLogic&) = delete;

    int index = 1;
    engine::Ref<engine::Text> text_needCoin;
    engine::Ref<engine::Text> text_level;
    engine::Ref<engine::Image> img_progress;
    engine::Ref<engine::Image> img_btn_bg;
    engine::Ref<engine::GameObject> img_btn_icon;
    engine::Ref<engine::Image> img_icon;
    engine::Ref<unitButton_lock> panel_lock;
    engine::Ref<engine::Button> btn;

    const FactoryUnitInfo* unitInfo = nullptr;

    void UpdateItem();
    void handleButtonState(const RactoryUnitLeveldata* stage_data, const BigNumber& needCoin);
    void ChangeButtonState(emUnitButtonState state);
    void changeButtonBg(const char* bgFile, emUnitButtonState state);
    void OnClickUpgrade();
    void onHandleCoinChange(const BigNumber& cha, const BigNumber& old);
    void onHandleFactoryChange();
    void onHandleFactoryUnlock(int fid);

    emUnitButtonState State() const { return state; }

    static void Describe(engine::ComponentFields<UnitLogic>& fields);

protected:
    void Awake() override;
    void Start() override;

private:
    bool BindTo(int fid);
    UnitData* Unit() const;
    void SetRing(float fill);
    bool LockShown() const;
    void ShowLock(bool shown);
    void AfterUpgrade(const BigNumber& oldPrice);

    emUnitButtonState state = emUnitButtonState::grey;
    std::vector<Subscription> subscriptions;
};
