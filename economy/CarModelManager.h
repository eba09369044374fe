#pragma once
// CarModelManager: the game scene's managers: their copies, levels, groups and the units they work at.
// - Init builds one record per manager row and per group row, in table order, and makes the managers part of the
//   profit model until the registry goes.
// - Copies only grow: a grant of no copies, or to a manager without a record, changes nothing.
// - The one-key offer of a manager is the run of coin-priced steps above its level that the scene's coins buy
//   in order, stopping at the first step they do not reach; it is recomputed at Init, after every grant and
//   level-up, and for every manager on every coin change.
// - Dispatch writes both sides: the unit's stored manager and the manager's unit. A manager taken from another
//   unit swaps with the target's manager; coming from no unit, it leaves the target's manager at none. The
//   scene's coins per minute are read before manager_pai_qian_refresh and sent with manager_pai_qian_result.
// - A manager without copies is never dispatched (logged).
// - Showcases of obtained managers are full-screen effects that end on the effects' manager target, their texts
//   passed through the translation hook.
// - Figures come from model_template_list, pooled: the first template whose ModelController names the manager.
//   A manager without one has no figure (null); the caller returns a figure to its pool.
// - GuideModel starts the first-manager lesson once per profile: at once with no page open, else when the last
//   page has closed.
#include "core/BigNumber.h"
#include "core/ObserverManager.h"
#include "core/SingletonMoonBehaviour.h"
#include "core/ZarnObjectPool.h"
#include "economy/CarModelData.h"
#include "economy/ManagerTerms.h"
#include "economy/ModelGroupData.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class ModelController;
namespace engine {
template <class T> class ComponentFields;
}

class CarModelManager : public SingletonMoonBehaviour<CarModelManager>, public ManagerTerms {
public:
    static constexpr int ManagerGuideQuestID = 170; // the main-line quest the first dispatch completes

    CarModelManager() = default;
    // The profit model and the listeners refer to this one object.
    CarModelManager(const CarModelManager&) = delete;
    CarModelManager& operator=(const CarModelManager&) = delete;

    std::vector<CarModelData> carModelDataList;
    std::vector<ModelGroupData> modelGroupList;
    std::vector<std::string> model_template_list; // paths of the manager figures' templates

    void Init();

    CarModelData* GetCarModelData(int mid);
    const CarModelData* GetCarModelData(int mid) const;
    ModelGroupData* GetModelGroupData(int gid);

    // --- copies and levels
    void AddModel(int mid);
    void AddModel(int mid, int num);
    void UpdateManagerCanUpgradeCoin(int mid);
    // Raises the level by `level` steps, up to the highest; the caller pays.
    void UpgradeManager(int mid, int level);
    void UpgradeManager(int mid);
    // Buys the one-key offer at the coins of this moment, not at those of an earlier look: the offer is
    // recomputed, paid and taken. Gives the levels bought, 0 when there was nothing to buy.
    int BuyOneKeyUpgrade(int mid);

    // --- groups and the profit model
    // Every manager of the group owns a copy.
    bool ModelGroupCanActive(int gid);
    float GetModelGroupProfit() const override;
    std::optional<ManagerPrice> GetManagerPrice(int carModelID) const override;
    // A group can be activated, or a collected manager has a one-key offer.
    bool ChechRedDot();

    // --- dispatch
    // The collected managers by level, then stars, then id, all ascending.
    std::vector<CarModelData*> GetCurGetModelList();
    // Takes every manager off its unit, then gives GetCurGetModelList().
    std::vector<CarModelData*> HandleOneKeyPaiqian();
    void SendCarModelToUnit(int mid, int uid);

    // --- showcases of obtained managers, onto the effects' manager target
    // Nothing, and no callback, for a manager without a row.
    void PlayModelFlyEffect(int modelID, int num, std::function<void()> completeCallback);
    void PlayModelsFlyEffect(const std::vector<int>& modelIDs, std::function<void()> completeCallback);

    // --- the figure at a unit, and the first-manager lesson
    ModelController* BuildModel(int mid);
    void GuideModel();
    // GuideModel of the scene's registry, if there still is one: what a grant's showcase runs when it ends.
    static void GuideModelOfScene();

    // --- counts and names
    int GetModelStar(int mid) const;
    int GetModelStar(const CarModelData& data) const;
    int GetUnlockModelNum() const;
    int GetModelUnLockNum() const { return GetUnlockModelNum(); }
    int GetStarModelNum(int star) const;
    int GetManagerTotleNum() const;
    static std::string GetModelName(int mid);
    static std::string GetModelPhoto(int mid);
    static std::string GetModelIcon(int mid);

    static void Describe(engine::ComponentFields<CarModelManager>& fields);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Recompute(CarModelData& data) const;
    void AnnounceRedDot();
    void OnCoinChange();

    // The figure templates and the manager each one shows, read once.
    const std::vector<std::pair<PoolTemplate, int>>& Figures();

    std::vector<Subscription> subscriptions;
    std::optional<std::vector<std::pair<PoolTemplate, int>>> figures;
    engine::Connection profitModel; // this registry's terms in the profit model
};
