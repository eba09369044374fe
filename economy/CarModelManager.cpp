/*
 * Holds the managers and groups of the scene and keeps each manager's one-key offer in step with
 * the coins. Init loads the records and joins the profit model, and Start listens for dispatch,
 * coin and level-up events. Recompute has to run before AnnounceRedDot, because the red dot reads
 * the cached offer instead of working it out. A dispatch updates units and managers together and
 * then tells the listeners. Showcases, figures and the first-manager lesson leave the records
 * alone.
 */
#include "economy/CarModelManager.h"

#include "core/Announce.h"
#include "core/ERedDotType.h"
#include "core/GameManager.h"
#include "core/GeneralUtils.h"
#include "core/GlobalData.h"
#include "core/LanguageManager.h"
#include "core/LocalSave.h"
#include "core/ObserverConfig.h"
#include "core/SaturatingAdd.h"
#include "economy/CarModelGroupTable.h"
#include "economy/CarModelTable.h"
#include "economy/CarModelUpgradeTable.h"
#include "economy/CoinPurchase.h"
#include "economy/EconomyAchievements.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryUnitManager.h"
#include "economy/ModelController.h"
#include "economy/PageManagerUI.h"
#include "engine/platform/Log.h"
#include "engine/res/ComponentFields.h"
#include "floor/PoolTemplates.h"
#include "progression/GuideManager.h"
#include "ui/effects/EffectManager.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"

#include <algorithm>
#include <tuple>

namespace {

// The template is translated before its places are filled, so the lookup sees the same text for
// every manager. Below two copies the count is left out; three copies add X3 after the name.
std::string ObtainedText(const std::string& name, int num) {
    if (num < 2)
        return GeneralUtils::FillPlaces(LanguageManager::GetLanguageString("获得经理<color=#ffaa00>{0}</color>"),
                                        {name});
    return GeneralUtils::FillPlaces(LanguageManager::GetLanguageString("获得经理<color=#ffaa00>{0}</color>X{1}"),
                                    {name, std::to_string(num)});
}

void Showcase(std::vector<std::string> photos, std::string text, std::function<void()> completeCallback) {
    EffectManager* effects = EffectManager::Instance();
    // With no effect manager nothing is shown, and completeCallback is dropped without being run.
    if (!effects) return;
    effects->PlayFullScreenEffect(std::move(photos), effects->managerFlyTarget.Get(), std::move(text),
                                  std::move(completeCallback));
}

BigNumber SceneCoins() {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    return scene ? scene->Coin() : BigNumber::Zero;
}

} // namespace

void CarModelManager::Describe(engine::ComponentFields<CarModelManager>& fields) {
    fields.Setting("model_template_list", &CarModelManager::model_template_list);
}

// Clears both lists first, so a second call rebuilds the records instead of adding to them.
// Pointers handed out by the getters point into these vectors and must not be kept across it.
void CarModelManager::Init() {
    carModelDataList.clear();
    for (const CarModelInfo& row : CarModelTable::Instance().Rows()) {
        carModelDataList.emplace_back(row.id);
        carModelDataList.back().Load();
        Recompute(carModelDataList.back());
    }
    modelGroupList.clear();
    for (const CarModelGroupInfo& row : CarModelGroupTable::Instance().Rows()) {
        modelGroupList.emplace_back(row.groupId);
        modelGroupList.back().Load();
    }
    profitModel = ManagerTerms::Use(*this);
}

void CarModelManager::Start() {
    ObserverManager* bus = ObserverManager::Instance();
    if (!bus) return;
    subscriptions.push_back(
        bus->AddListener(ObserverConfig::manager_pai_qian, this, &CarModelManager::SendCarModelToUnit));
    subscriptions.push_back(
        bus->AddListener(ObserverConfig::coin_change, [this](const BigNumber&, const BigNumber&) { OnCoinChange(); }));
    // UpgradeManager recomputes the offer but leaves the red dot alone, so after a level-up it is
    // refreshed by this event or by the next grant or coin change.
    subscriptions.push_back(
        bus->AddListener(ObserverConfig::manager_upgrade, [this](const int&) { AnnounceRedDot(); }));
}

void CarModelManager::OnDestroy() {
    // Cuts the link before the object goes, since the profit model asks it for its terms.
    profitModel.Disconnect();
}

CarModelData* CarModelManager::GetCarModelData(int mid) {
    const auto found = std::ranges::find(carModelDataList, mid, &CarModelData::ID);
    return found == carModelDataList.end() ? nullptr : &*found;
}

const CarModelData* CarModelManager::GetCarModelData(int mid) const {
    const auto found = std::ranges::find(carModelDataList, mid, &CarModelData::ID);
    return found == carModelDataList.end() ? nullptr : &*found;
}

ModelGroupData* CarModelManager::GetModelGroupData(int gid) {
    const auto found = std::ranges::find(modelGroupList, gid, &ModelGroupData::ModelGroupID);
    return found == modelGroupList.end() ? nullptr : &*found;
}

// --- copies and levels

void CarModelManager::AddModel(int mid) {
    CarModelData* data = GetCarModelData(mid);
    if (!data) return;
    data->SetCollectNum(SaturatingAdd(data->CollectNum(), 1));
    if (data->CollectNum() == 1) Announce(ObserverConfig::achi_check, EconomyAchievements::ManagersUnlocked);
    Recompute(*data);
    AnnounceRedDot();
}

void CarModelManager::AddModel(int mid, int num) {
    CarModelData* data = GetCarModelData(mid);
    if (!data) return;
    if (num < 0) {
        // A grant never takes copies away.
        engine::Log::Error("CarModelManager: a grant of {} copies of manager {} is refused", num, mid);
        return;
    }
    const int old = data->CollectNum();
    data->SetCollectNum(old + num);
    Recompute(*data);
    AnnounceRedDot();
    // The count from before the grant decides: three copies for a new manager announce one unlock,
    // and a grant of zero announces none.
    if (num > 0 && old == 0) Announce(ObserverConfig::achi_check, EconomyAchievements::ManagersUnlocked);
}

void CarModelManager::UpdateManagerCanUpgradeCoin(int mid) {
    if (CarModelData* data = GetCarModelData(mid)) Recompute(*data);
}

// Rebuilds the cached offer from zero, so each early return leaves no offer behind. Steps are
// added in level order while the running total stays within the coins: with 100 coins and prices
// 30, 50 and 40, the totals are 30, 80 and 120, so the offer is 2 levels for 80.
void CarModelManager::Recompute(CarModelData& data) const {
    data.CanUpgradeCoin = BigNumber::Zero;
    data.CanUpgradeLevelNum = 0;
    if (data.CollectNum() < 1) return;
    CarModelUpgradeTable& table = CarModelUpgradeTable::Instance();
    const CarModelUpgradeInfo* next = table.GetCarModelUpgradeInfo(data.ModelLevel() + 1);
    if (!next || !next->IsCoinPriced()) return;
    // Only the affordable prefix: a later, cheaper step is never bought past one the coins do not reach.
    const BigNumber coins = SceneCoins();
    BigNumber total;
    for (const CarModelUpgradeInfo* step : table.GetCurLevelOneKeyUpgradeList(data.ModelLevel())) {
        const BigNumber withStep = total + step->upgradeCostNum;
        if (coins < withStep) break;
        total = withStep;
        ++data.CanUpgradeLevelNum;
    }
    data.CanUpgradeCoin = total;
}

void CarModelManager::UpgradeManager(int mid, int level) {
    CarModelData* data = GetCarModelData(mid);
    if (!data) return;
    data->SetModelLevel(data->ModelLevel() + level);
    // The old offer counted steps from the previous level and would otherwise still be shown.
    Recompute(*data);
}

void CarModelManager::UpgradeManager(int mid) {
    UpgradeManager(mid, 1);
}

int CarModelManager::BuyOneKeyUpgrade(int mid) {
    // Holds the payment and the new level in one commit, so a stop in between cannot store one
    // without the other.
    const LocalSave::OneCommit commit;
    CarModelData* data = GetCarModelData(mid);
    if (!data) return 0;
    Recompute(*data);
    // Copied before paying: a coin change announced during the payment would run OnCoinChange,
    // which recomputes the offer against the smaller balance.
    const int levels = data->CanUpgradeLevelNum;
    if (levels < 1 || !CoinPurchase::Pay(data->CanUpgradeCoin)) return 0;
    UpgradeManager(mid, levels);
    return levels;
}

// --- groups and the profit model

bool CarModelManager::ModelGroupCanActive(int gid) {
    // A group that no manager row names has no list and cannot be activated. A member without a
    // record counts as missing, just like one with no copies.
    const auto* rows = CarModelTable::Instance().GetModelGroupList(gid);
    if (!rows) return false;
    return std::ranges::all_of(*rows, [this](const CarModelInfo* row) {
        const CarModelData* data = GetCarModelData(row->id);
        return data && data->CollectNum() > 0;
    });
}

// Adds percentages, not factors: active groups of 10 and 15 give 25. A group without a table row
// adds nothing.
float CarModelManager::GetModelGroupProfit() const {
    float sum = 0.0f;
    for (const ModelGroupData& group : modelGroupList) {
        if (!group.IsActive()) continue;
        if (const CarModelGroupInfo* row = CarModelGroupTable::Instance().GetCarModelGroupInfo(group.ModelGroupID))
            sum += row->managerGroupProfitPercent;
    }
    return sum;
}

std::optional<ManagerPrice> CarModelManager::GetManagerPrice(int carModelID) const {
    const CarModelData* data = GetCarModelData(carModelID);
    if (!data) return std::nullopt;
    return ManagerPrice{CarModelUpgradeTable::Instance().GetModelLevelProfit(data->ModelLevel()),
                        CarModelTable::Instance().GetStarProfit(data->ID, GetModelStar(*data))};
}

// Groups are checked against the copies directly, but managers by their cached offer, so Recompute
// must have run since the last change to copies, level or coins.
bool CarModelManager::ChechRedDot() {
    const bool groupReady = std::ranges::any_of(modelGroupList, [this](const ModelGroupData& group) {
        return !group.IsActive() && ModelGroupCanActive(group.ModelGroupID);
    });
    if (groupReady) return true;
    return std::ranges::any_of(carModelDataList, [](const CarModelData& data) {
        return data.CollectNum() > 0 && data.CanUpgradeLevelNum > 0;
    });
}

void CarModelManager::AnnounceRedDot() {
    Announce(ObserverConfig::redDot_change, ERedDotType::manager_red, ChechRedDot());
}

// Every offer depends on the same balance, so all are recomputed before the red dot is read from
// them and an open manager page is refreshed.
void CarModelManager::OnCoinChange() {
    for (CarModelData& data : carModelDataList)
        Recompute(data);
    AnnounceRedDot();
    PageManager* pages = PageManager::Instance();
    auto* list = pages ? dynamic_cast<PageManagerUI*>(pages->GetPage_name(PageConfig::PageManagerUI)) : nullptr;
    if (list && !list->IsClose) list->Refresh();
}

// --- dispatch

std::vector<CarModelData*> CarModelManager::GetCurGetModelList() {
    std::vector<CarModelData*> list;
    for (CarModelData& data : carModelDataList) {
        if (data.CollectNum() > 0) list.push_back(&data);
    }
    // The id only settles ties: level 3 with 1 star comes before level 3 with 2 stars, whatever
    // their ids.
    std::ranges::stable_sort(list, [this](const CarModelData* a, const CarModelData* b) {
        return std::tuple(a->ModelLevel(), GetModelStar(*a), a->ID) <
               std::tuple(b->ModelLevel(), GetModelStar(*b), b->ID);
    });
    return list;
}

std::vector<CarModelData*> CarModelManager::HandleOneKeyPaiqian() {
    for (CarModelData& data : carModelDataList)
        data.UnitID = 0;
    return GetCurGetModelList();
}

// With manager 5 at unit 1 and manager 8 at unit 2, sending 5 to 2 leaves 8 at 1; if 5 had no
// unit, 8 ends with none. A refused call returns before any write or announcement.
void CarModelManager::SendCarModelToUnit(int mid, int uid) {
    // Both units of a swap are stored together: a kill in between would leave one manager at two units.
    const LocalSave::OneCommit commit;
    FactoryUnitManager* units = FactoryUnitManager::Instance();
    UnitData* target = units ? units->GetUnitData(uid) : nullptr;
    CarModelData* manager = GetCarModelData(mid);
    if (!target || !manager) return;
    if (manager->CollectNum() < 1) {
        engine::Log::Warn("Manager {} has no copy and is not sent to unit {}", mid, uid);
        return;
    }
    // The old unit and the displaced manager are both looked up before the writes below, which
    // overwrite the ids they are found by.
    UnitData* from = manager->UnitID > 0 ? units->GetUnitData(manager->UnitID) : nullptr;
    CarModelData* other = target->CarModelID() > 0 ? GetCarModelData(target->CarModelID()) : nullptr;

    target->SetCarModelID(mid);
    manager->UnitID = uid;
    // When the manager already works at the target, from equals target and there is no second unit
    // to fill. With no manager displaced, the old unit is stored as 0, meaning empty.
    if (from && from != target) {
        from->SetCarModelID(other ? other->ID : 0);
        if (other) other->UnitID = from->UnitID;
    } else if (!from && other && other != manager) {
        other->UnitID = 0;
    }

    // Both sides are written by now, so listeners see the finished dispatch. The quest notice goes
    // out on each successful dispatch, not just the first.
    Announce(ObserverConfig::mainLine_notice_over, ManagerGuideQuestID);
    const FactoryManager* factories = FactoryManager::Instance();
    const BigNumber oldSpeed = factories ? factories->CoinSpeed() : BigNumber::Zero;
    Announce(ObserverConfig::manager_pai_qian_refresh, mid, uid);
    Announce(ObserverConfig::manager_pai_qian_result, mid, uid, oldSpeed);
}

// --- showcases

void CarModelManager::PlayModelFlyEffect(int modelID, int num, std::function<void()> completeCallback) {
    const CarModelInfo* row = CarModelTable::Instance().GetCarModelInfo(modelID);
    if (!row) return;
    Showcase({GetModelPhoto(modelID)}, ObtainedText(row->nameId, num), std::move(completeCallback));
}

// Duplicates are kept: ids 3, 3 and 5 give three photos, and the text counts 3 managers. A single
// id is named instead of counted.
void CarModelManager::PlayModelsFlyEffect(const std::vector<int>& modelIDs, std::function<void()> completeCallback) {
    std::vector<std::string> photos;
    for (const int id : modelIDs)
        photos.push_back(GetModelPhoto(id));
    const std::string text =
        modelIDs.size() == 1
            ? ObtainedText(GetModelName(modelIDs.front()), 1)
            : GeneralUtils::FillPlaces(LanguageManager::GetLanguageString("获得<color=#ffaa00>{0}</color>个经理"),
                                       {std::to_string(modelIDs.size())});
    Showcase(std::move(photos), text, std::move(completeCallback));
}

// --- figures and the first-manager lesson

const std::vector<std::pair<PoolTemplate, int>>& CarModelManager::Figures() {
    // An empty result counts as read too, so the templates are loaded once per object.
    if (figures) return *figures;
    const std::vector<PoolTemplate> templates = LoadPoolTemplates(model_template_list, "manager figure");
    const std::vector<int> ids = ReadFromTemplates<ModelController>(
        templates, 0, [](const ModelController& figure) { return figure.ManagerID; });
    figures.emplace();
    for (std::size_t i = 0; i < templates.size(); ++i)
        figures->emplace_back(templates[i], ids[i]);
    return *figures;
}

ModelController* CarModelManager::BuildModel(int mid) {
    const auto& known = Figures();
    const auto found = std::ranges::find(known, mid, &std::pair<PoolTemplate, int>::second);
    if (found == known.end()) return nullptr;
    engine::GameObject* object = GeneralUtils::CloneObjectFromPool(found->first);
    if (!object) return nullptr;
    auto* figure = object->GetComponent<ModelController>();
    // The caller gets null and could not return this clone itself, so it goes back to the pool
    // here.
    if (!figure) GeneralUtils::RecylseToPool(*object, true);
    return figure;
}

void CarModelManager::GuideModel() {
    if (GlobalData::IsGuideManager()) return;
    GuideManager* guide = GuideManager::Instance();
    if (!guide) return;
    const PageManager* pages = PageManager::Instance();
    if (pages && pages->IsHavePageActive()) {
        // Kept by the guide itself, so it never outlives the one it starts.
        guide->GuideManagerBeginCallback = [guide] { guide->BeginGuideManager(); };
        return;
    }
    guide->BeginGuideManager();
}

void CarModelManager::GuideModelOfScene() {
    if (CarModelManager* managers = Instance()) managers->GuideModel();
}

// --- counts and names

int CarModelManager::GetModelStar(int mid) const {
    const CarModelData* data = GetCarModelData(mid);
    return data ? GetModelStar(*data) : 0;
}

int CarModelManager::GetModelStar(const CarModelData& data) const {
    return CarModelTable::Instance().GetModelStar(data.ID, data.CollectNum());
}

int CarModelManager::GetUnlockModelNum() const {
    return static_cast<int>(
        std::ranges::count_if(carModelDataList, [](const CarModelData& data) { return data.CollectNum() > 0; }));
}

// Counts an exact star number, not that many or more. Star 0 covers managers with some copies but
// not enough for the first star, while those without copies are left out.
int CarModelManager::GetStarModelNum(int star) const {
    return static_cast<int>(std::ranges::count_if(carModelDataList, [&](const CarModelData& data) {
        return data.CollectNum() > 0 && GetModelStar(data) == star;
    }));
}

int CarModelManager::GetManagerTotleNum() const {
    int total = 0;
    for (const CarModelData& data : carModelDataList)
        total += data.CollectNum();
    return total;
}

std::string CarModelManager::GetModelName(int mid) {
    const CarModelInfo* row = CarModelTable::Instance().GetCarModelInfo(mid);
    return row ? row->nameId : std::string();
}

std::string CarModelManager::GetModelPhoto(int mid) {
    return "manager_p_" + std::to_string(mid);
}

std::string CarModelManager::GetModelIcon(int) {
    return "icon_manager1";
}
