#pragma once
// StaffLineLogic: a staff line's upgrade button (guest flow, waiters or chefs) over its FuncButton, for the shown
// factory. GuestLogic, WaiterLogic and ChefLogic are this one design with their line's table, level, texts,
// events and tutorial stage.
// - It follows coin_change, factory_change and factory_unlock for its life, and binds to the shown factory at the
//   first change; a locked or missing factory leaves it as it is.
// - Looks: grey while the coins do not cover the next level; otherwise yellow, or green when the next level-up
//   completes a stage (the guest line: when the next level shows a new floor object); blue at the top. The top is
//   the level not below the row's limit, so a stored level above a lowered limit is the top too.
// - A paid tap, in order: the floor's upgrade effect for a bonus step (waiters, chefs), the coins, the level, the
//   texts, the line's change event, the daily task, the main-line check (chefs), the end-of-game check at factory
//   10 and the spend effect. Short of coins the coin-shortage page opens. Paid or short, at the line's tutorial
//   stage the tutorial is told. A tap at the top or on a locked factory does nothing at all.
#include "core/ObserverManager.h"
#include "economy/StaffLevelTable.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace engine {
template <class T> class ComponentFields;
}
class FactoryData;
class FactoryItem;
class FuncButton;
struct FactoryInfo;

// What tells one staff line from the others.
struct StaffLine {
    StaffLevelTable& (*table)();
    int (FactoryData::*level)() const;
    void (FactoryData::*setLevel)(int);
    std::string FactoryInfo::*caption;
    bool textsByType;              // waiters and chefs: the bonus texts follow the record's kind
    bool greenOnShownObject;       // guests: green when the next level shows a new floor object
    void (FactoryItem::*effect)(); // played before paying a bonus step; none for guests
    const ObserverEvent<int>* changed;
    int task;
    bool mainLineCheck;
    int guideStage;
    const char* guideEvent;
    bool guideWaits; // hides the tutorial's panels instead of advancing it
};

class StaffLineLogic : public engine::Behaviour {
public:
    explicit StaffLineLogic(const StaffLine& line);
    // Its listeners belong to this one object.
    StaffLineLogic(const StaffLineLogic&) = delete;
    StaffLineLogic& operator=(const StaffLineLogic&) = delete;

    engine::Ref<FuncButton> funcButtom;

    void UpdateItem(int fid);
    void handleButtonState(const StaffLevelData& data, int level);
    void OnClickUpgrade();
    void onHandleCoinChange(const BigNumber& cha, const BigNumber& old);
    void onHandleFactoryChange();
    void onHandleFactoryUnlock(int fid);

    // The bound factory's line is at its top level.
    bool IsTop(const FactoryData& data) const;

protected:
    void Awake() override;
    void Start() override;

private:
    const StaffLevelData* Record(const FactoryData& data) const;
    void Bind(int fid);
    void ShowTexts(const StaffLevelData& data);
    void TellTutorial() const;

    const StaffLine& line;
    int boundFactory = 0;
    std::vector<Subscription> subscriptions;
};

class GuestLogic : public StaffLineLogic {
public:
    GuestLogic();
    static void Describe(engine::ComponentFields<GuestLogic>& fields);
};

class WaiterLogic : public StaffLineLogic {
public:
    WaiterLogic();
    static void Describe(engine::ComponentFields<WaiterLogic>& fields);
};

class ChefLogic : public StaffLineLogic {
public:
    ChefLogic();
    static void Describe(engine::ComponentFields<ChefLogic>& fields);
};
