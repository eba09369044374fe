/*
 * Runs a counter from guest order to finished product and drives its looks. After Start everything
 * is event-driven: an order enters orderList, a free chef takes it out, the finished product
 * enters keyList and, if one is free, a key place, and the out-key event makes room for the next.
 * Looks follow the unit's current stage through BottomLook and TopLook, and the bottom part's
 * completion event leads back from one-shot animations to the idle through the virtual Hold. The
 * variants override these steps to move a top part or a pen of animals along with the base.
 */
#include "economy/UnitItem.h"

#include "core/GeneralUtils.h"
#include "core/GlobalData.h"
#include "core/LanguageManager.h"
#include "core/ObserverConfig.h"
#include "economy/CarModelManager.h"
#include "economy/FactoryData.h"
#include "economy/FactoryItem.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryTable.h"
#include "economy/FactoryUnitManager.h"
#include "economy/FactoryUnitTable.h"
#include "economy/PageManagerPaiqian.h"
#include "economy/PageManagerPaiqianResult.h"
#include "economy/SceneSilder.h"
#include "economy/StaffLevelTable.h"
#include "economy/UnitData.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/Armature.h"
#include "floor/AutoUpdateSortingOrder.h"
#include "floor/FloorParts.h"
#include "floor/RoleInScreen.h"
#include "progression/GuideManager.h"
#include "ui/effects/EffectManager.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"
#include "ui/pages/ShowPage.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kTutorialUntil = 10; // taps are ignored while the tutorial runs
constexpr int kPiaoZiFontSize = 20;
constexpr int kOneShot = 1;
constexpr int kOwnCount = -1;

// Active chefs from which a further chef shows, by the station's position in its factory.
constexpr int kFurtherChefFrom[] = {2, 3, 4};

// The animation of a look (0 to 3) in a table of four; a look outside it, or a null entry, keeps `current`.
std::string LookName(int look, const std::array<const char*, 4>& names, const std::string& current) {
    return look >= 0 && look < 4 && names[static_cast<std::size_t>(look)] ? names[static_cast<std::size_t>(look)]
                                                                          : current;
}

bool Has(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

// Removing one entry is enough for orderList and keyList, since both handlers that add to them
// test Has first. A value not in the list changes nothing.
void EraseFirst(std::vector<int>& list, int value) {
    if (const auto found = std::ranges::find(list, value); found != list.end()) list.erase(found);
}

// Null covers both a missing component and an armature that is not built, so callers need just one
// test before playing or subscribing.
engine::Armature* Body(const engine::Ref<engine::ArmatureComponent>& component) {
    return component && component->GetArmature().IsBuilt() ? &component->GetArmature() : nullptr;
}

// Looks the text up first and fills in the name afterwards, so a translation can place {0} where
// it likes. Only the first {0} is replaced; a text without one is returned as it is.
std::string Filled(std::string_view text, const std::string& name) {
    std::string filled = LanguageManager::GetLanguageString(text);
    if (const auto at = filled.find("{0}"); at != std::string::npos) filled.replace(at, 3, name);
    return filled;
}

FactoryUnitManager* Units() {
    return FactoryUnitManager::Instance();
}

} // namespace

// ---- identity

int UnitItem::factoryID() {
    // 0 stands for "not looked up yet", which is why this method is not const.
    if (_factoryID == 0) _factoryID = FactoryUnitTable::Instance().GetFactoryID(unitID);
    return _factoryID;
}

int UnitItem::infactoryIndex() const {
    return FactoryUnitTable::Instance().GetInFactoryIndex(unitID);
}

// Null without a FactoryUnitManager, so each caller tests it; chefChange treats null like a locked
// unit.
UnitData* UnitItem::unitData() const {
    FactoryUnitManager* units = Units();
    return units ? units->GetUnitData(unitID) : nullptr;
}

int UnitItem::GetCurUnitStage() const {
    const FactoryUnitManager* units = Units();
    return units ? units->GetCurUnitStage(unitID) : 0;
}

// The first chef speaks for the whole station. An empty list or an empty first entry falls back to
// the base time.
float UnitItem::GetChefCurMakeTime() const {
    return chefList.empty() || !chefList.front() ? ChefController::BaseMakeTime : chefList.front()->makeSpeed;
}

// Stages 0-1 give 0, 2-3 give 1, 4-5 give 2. Together with TopLook the two parts change in turn:
// from stage 3 to 4 this goes from 1 to 2 while TopLook stays 2.
int UnitItem::BottomLook() const {
    return static_cast<int>(std::floor(static_cast<float>(GetCurUnitStage()) * 0.5f));
}

// Stage 0 gives 0, 1-2 give 1, 3-4 give 2, 5-6 give 3.
int UnitItem::TopLook() const {
    return static_cast<int>(std::ceil(static_cast<float>(GetCurUnitStage()) * 0.5f));
}

// ---- start and listeners

void UnitItem::Start() {
    RegisterObserver();
    // The hooks are made only here, so the armatures have to be built by now for their completion
    // and frame events to arrive.
    if (engine::Armature* bottom = Body(armature_shengji_1)) {
        armatureHooks.push_back(
            bottom->Subscribe(engine::ArmatureEventType::Complete,
                              [this](const engine::ArmatureEvent& e) { OnBottomComplete(e.animation); }));
        armatureHooks.push_back(bottom->Subscribe(engine::ArmatureEventType::FrameEvent,
                                                  [this](const engine::ArmatureEvent& e) { OnBottomFrame(e.name); }));
    }
    if (engine::Armature* smoke = Body(armature_shengji_effect)) {
        armatureHooks.push_back(smoke->Subscribe(engine::ArmatureEventType::Complete,
                                                 [this](const engine::ArmatureEvent&) { OnSmokeComplete(); }));
    }
    InitModel();
}

void UnitItem::RegisterObserver() {
    ObserverManager* bus = ObserverManager::Instance();
    if (!bus) return;
    subscriptions.push_back(
        bus->AddListener(ObserverConfig::guest_order,
                         [this](const int& f, const int& i, const int& u) { onHandleGuestOrder(f, i, u); }));
    subscriptions.push_back(
        bus->AddListener(ObserverConfig::chef_make_complete,
                         [this](const int& f, const int& i, const int& u) { onHandleChefMakeComplete(f, i, u); }));
    subscriptions.push_back(bus->AddListener(
        ObserverConfig::out_key, [this](const int& f, const int& i, const int& u) { onHandleOutKey(f, i, u); }));
    // The arguments are ignored: setModel compares the stored manager with the figure standing
    // here, so a refresh meant for another station ends without a change.
    subscriptions.push_back(
        bus->AddListener(ObserverConfig::manager_pai_qian_refresh, [this](const int&, const int&) { setModel(); }));
    subscriptions.push_back(bus->AddListener(
        ObserverConfig::manager_pai_qian_result,
        [this](const int& mid, const int& uid, const BigNumber& old) { onHandleManagerPaiqianResult(mid, uid, old); }));
}

bool UnitItem::IsMine(int fid, int uid) {
    return fid == factoryID() && uid == unitID;
}

// ---- the production chain

void UnitItem::onHandleGuestOrder(int fid, int lookPosIndex, int uid) {
    if (!IsMine(fid, uid)) return;
    if (!Has(orderList, lookPosIndex)) orderList.push_back(lookPosIndex);
    // The order is drawn as queued first; if a chef is free, handleBeginMake takes it out again
    // and redraws. Otherwise it waits for onHandleChefMakeComplete.
    handleOrder();
    handleBeginMake(lookPosIndex);
}

// Markers mirror the front of the queue and spare ones get -1. With three markers and orderList
// {5, 2} they read 5, 2, -1 and the text says 2. Orders beyond the last marker show only in the
// number.
void UnitItem::handleOrder() {
    for (std::size_t i = 0; i < orderPosList.size(); ++i) {
        if (orderPosList[i]) orderPosList[i]->SetLookPosIndex(i < orderList.size() ? orderList[i] : -1);
    }
    if (text_num_order) text_num_order->SetText(std::to_string(orderList.size()));
}

// Takes a look spot's index, not a position in the queue. True means a chef started and the order
// left orderList; false leaves the queue untouched, so the order can be tried again later.
bool UnitItem::handleBeginMake(int lookPosIndex) {
    for (const auto& chef : chefList) {
        if (!chef || !chef->GetGameObject().ActiveSelf() || chef->IsMaking) continue;
        chef->BeginMake(lookPosIndex);
        handleOutGuestOrder(lookPosIndex);
        return true;
    }
    return false;
}

// Erases by value, so it can also be called for an order that already left the queue, as it
// usually has when its chef finishes.
void UnitItem::handleOutGuestOrder(int lookPosIndex) {
    if (!orderList.empty()) EraseFirst(orderList, lookPosIndex);
    handleOrder();
}

void UnitItem::onHandleChefMakeComplete(int fid, int lookPosIndex, int uid) {
    if (!IsMine(fid, uid)) return;
    // The product is noted even when no key place is free; onHandleOutKey later finds it in
    // keyList and seats it.
    if (!Has(keyList, lookPosIndex)) keyList.push_back(lookPosIndex);
    for (const auto& key : keyPosList) {
        if (key && key->LookPosIndex() == -1) {
            key->SetLookPosIndex(lookPosIndex);
            break;
        }
    }
    handleOutGuestOrder(lookPosIndex);
    ShowKeyCount();
    // The longest-waiting order goes first. The chef that just finished can take it only if its
    // IsMaking is already false; otherwise the order stays queued.
    if (!orderList.empty()) handleBeginMake(orderList.front());
}

// Nothing here clears a key place, so the emptied one must already read -1. Example with two
// places: keyList {4, 6, 1} has 4 and 6 seated. When 4 leaves, the list is {6, 1}; 6 is still
// held, so 1 moves to the free place.
void UnitItem::onHandleOutKey(int fid, int lookPosIndex, int uid) {
    if (!IsMine(fid, uid)) return;
    if (!keyList.empty()) EraseFirst(keyList, lookPosIndex);
    const auto held = [this](int index) {
        return std::ranges::any_of(keyPosList,
                                   [index](const auto& key) { return key && key->LookPosIndex() == index; });
    };
    // keyList does not record which products are seated, so the places themselves are asked. The
    // list is in order of completion, which makes the first hit the longest-waiting product.
    const auto waiting = std::ranges::find_if(keyList, [&](int index) { return !held(index); });
    // Every spot index counts here, 0 included: a waiting product is never stranded.
    if (waiting != keyList.end() && *waiting >= 0) {
        for (const auto& key : keyPosList) {
            if (key && key->LookPosIndex() == -1) {
                key->SetLookPosIndex(*waiting);
                break;
            }
        }
    }
    ShowKeyCount();
}

void UnitItem::ShowKeyCount() {
    // Counts products without a place too, so the number can exceed the filled places.
    if (text_num_key) text_num_key->SetText(std::to_string(keyList.size()));
}

// Only finds a place and does not reserve it: until IsHaveWaiter is set, a second call returns the
// same one. Null means no product is free to fetch.
KeyPos* UnitItem::FindProductPos() const {
    for (const auto& spot : keyPosList) {
        if (spot && spot->LookPosIndex() != -1 && !spot->IsHaveWaiter) return spot.Get();
    }
    return nullptr;
}

// ---- chefs

void UnitItem::chefChange(float speedAddition, int chefNum) {
    const UnitData* data = unitData();
    const int position = infactoryIndex();
    bool showcase = false;
    for (std::size_t i = 0; i < chefList.size(); ++i) {
        ChefController* chef = chefList[i].Get();
        if (!chef) continue;
        engine::GameObject& object = chef->GetGameObject();
        // The stored unlock flag decides here, not the station's isUnlock. Missing data counts as
        // locked.
        if (!data || !data->IsUnlock()) {
            chef->Pause();
            object.SetActive(false);
            continue;
        }
        chef->UpdateMakeSpeed(speedAddition);
        if (i > 0 && (position < 0 || position >= static_cast<int>(std::size(kFurtherChefFrom)))) continue;
        // At position 1 the threshold is 3: chefNum 2 hides every further chef, chefNum 3 shows
        // them all. The test for i == 0 must stay in front, because the first chef gets here with
        // any position and must not index the table.
        const bool wanted = i == 0 || chefNum >= kFurtherChefFrom[position];
        if (!wanted) {
            if (object.ActiveSelf()) object.SetActive(false);
            chef->Pause();
            continue;
        }
        if (!object.ActiveSelf()) {
            object.SetActive(true);
            // From here the announcement belongs to the showcase, so the one after the loop is
            // skipped. Several newly shown chefs each send their own.
            showcase = true;
            const FactoryInfo* info = FactoryTable::Instance().GetFactoryInfo(factoryID());
            const engine::Vector3 at = chef->GetTransform().Position();
            const int fid = factoryID();
            const int uid = unitID;
            const bool first = i == 0;
            // Holds copies of the ids and nothing of the station, as it may run long after this
            // call has returned.
            const auto announce = [fid, uid, first] {
                Announce(ObserverConfig::chef_change_check_condition, fid);
                if (first && fid == 1) Announce(ObserverConfig::unit_unlock_complete, fid, uid);
            };
            if (EffectManager* effects = EffectManager::Instance())
                effects->PlayFullScreenEffect_2dActor(
                    object, {at.x, at.y}, Filled("解锁新{0}", info ? info->name_unit : std::string()), announce);
            else
                announce();
        }
        chef->Play();
    }
    if (!showcase) Announce(ObserverConfig::chef_change_check_condition, factoryID());
}

void UnitItem::PlayChefUpgradeEffect() {
    const UnitData* data = unitData();
    if (!data || !data->IsUnlock()) return;
    EffectManager* effects = EffectManager::Instance();
    for (const auto& chef : chefList) {
        if (!chef || !chef->GetGameObject().ActiveSelf()) continue;
        // Only the floating text needs the effect manager; the chef's own upgrade effect plays
        // without it.
        if (effects)
            effects->PlayPiaoZiEffect(LanguageManager::GetLanguageString("升级成功"), &chef->GetGameObject(), false,
                                      kPiaoZiFontSize);
        chef->PlayUpgradeEffect();
    }
}

// Changes just the animation, whether or not a chef is making something. An upgrade uses it to
// show work until the smoke ends.
void UnitItem::ChefsPlay(bool working) {
    for (const auto& chef : chefList) {
        RoleInScreen* role = chef ? chef->ris() : nullptr;
        if (role && role->armature && role->armature->GetArmature().IsBuilt())
            role->PlayAni(working ? chef->workAniName : chef->holdAniName, kOwnCount);
    }
}

// ---- shown state and looks

void UnitItem::Unlock() {
    // A repeated call must not set up the chefs or shuffle the look spots again. Lock resets the
    // flag, so the next Unlock runs in full.
    if (isUnlock) return;
    isUnlock = true;
    GetGameObject().SetActive(true);
    for (const auto& panel : {panel_unit, panel_key, panel_chef, panel_model}) {
        if (panel) panel->SetActive(true);
    }
    if (armature_shengji_1 && !armature_shengji_1->GetGameObject().ActiveSelf())
        armature_shengji_1->GetGameObject().SetActive(true);
    Hold();
    FactoryManager* factories = FactoryManager::Instance();
    if (const FactoryData* data = factories ? factories->GetFactoryData(factoryID()) : nullptr) {
        // chefChange reads the stored unlock flag, so UnitData must be unlocked before this call
        // or the chefs stay hidden.
        chefChange(ChefTable::Instance().GetMakeSpeedAddition(factoryID(), data->CurChefLevel()),
                   ChefTable::Instance().GetActivateChefNum(factoryID(), data->CurChefLevel()));
    }
    if (auto* floor = factories ? dynamic_cast<FactoryItem*>(factories->GetFactoryItem(factoryID())) : nullptr)
        floor->RandomSortlookPosList();
}

void UnitItem::Lock() {
    isUnlock = false;
    GetGameObject().SetActive(false);
}

void UnitItem::PlayBottom(const std::string& name, int times) {
    if (engine::Armature* bottom = Body(armature_shengji_1)) bottom->Play(name, times);
}

void UnitItem::Hold() {
    // Stages 0-1 play hold1, 2-3 hold2, 4-5 hold3; from stage 6 on curAct is kept.
    curAct = LookName(BottomLook(), {"hold1", "hold2", "hold3", nullptr}, curAct);
    PlayBottom(curAct, kOwnCount);
}

// Stages 0-2 play huangdong1, 3-4 huangdong2, 5-6 huangdong3, and a look outside the table
// huangdong1. It plays once; OnBottomComplete then finds "huangdong" in the name and calls Hold.
void UnitItem::Huangdong() {
    PlayBottom(LookName(TopLook(), {"huangdong1", "huangdong1", "huangdong2", "huangdong3"}, "huangdong1"), kOneShot);
    curAct.clear();
}

void UnitItem::UpgradeBottomPart() {
    if (panel_key) panel_key->SetActive(false);
    if (engine::Armature* bottom = Body(armature_shengji_1)) {
        // Set only when the animation really starts, since its completion is what clears the flag;
        // without a built armature it would stay true.
        if (FactoryManager* factories = FactoryManager::Instance()) factories->isUnitUpgrading = true;
        // Stages 1 and 2 play shengji1, all others shengji2.
        bottom->Play(TopLook() == 1 ? "shengji1" : "shengji2", kOneShot);
        curAct.clear();
    }
    ChefsPlay(true);
}

// The smoke is timed by the "start" frame event inside the bottom animation, so it follows that
// animation's timing. Its object is hidden between uses and has to be active before it plays.
void UnitItem::OnBottomFrame(const std::string& name) {
    if (name != "start" || !armature_shengji_effect) return;
    armature_shengji_effect->GetGameObject().SetActive(true);
    if (engine::Armature* smoke = Body(armature_shengji_effect)) smoke->Play("yanwu", kOneShot);
}

void UnitItem::OnSmokeComplete() {
    if (armature_shengji_effect) armature_shengji_effect->GetGameObject().SetActive(false);
    ChefsPlay(false);
}

void UnitItem::OnBottomComplete(const std::string& animation) {
    if (panel_key) panel_key->SetActive(true);
    if (FactoryManager* factories = FactoryManager::Instance()) factories->isUnitUpgrading = false;
    // The idle reports completion here too. The name test keeps it from restarting itself.
    if (animation.find("huangdong") != std::string::npos || animation.find("shengji") != std::string::npos) Hold();
}

void UnitItem::RefreshSortingOrder() {
    for (AutoUpdateSortingOrder* sorting : GetGameObject().GetComponentsInChildren<AutoUpdateSortingOrder>(true))
        sorting->Refresh();
}

// ---- the manager's figure

void UnitItem::InitModel() {
    const UnitData* data = unitData();
    // Drops the reference without returning a figure to the pool, so this may run only while none
    // stands here, as in Start and in the empty case of setModel.
    model.Reset();
    if (data && data->CarModelID() > 0) PlaceModel(data->CarModelID());
}

void UnitItem::PlaceModel(int carModelID) {
    CarModelManager* managers = CarModelManager::Instance();
    ModelController* figure = managers ? managers->BuildModel(carModelID) : nullptr;
    // model stays empty, and the next refresh tries again through InitModel.
    if (!figure) return;
    model = figure;
    StandModel(*figure);
}

// Sets parent, scale and position from scratch, so it serves a newly built figure as well as one
// coming back from a showcase.
void UnitItem::StandModel(ModelController& figure) {
    engine::Transform& transform = figure.GetTransform();
    if (panel_model) transform.SetParent(&panel_model->GetTransform(), false);
    transform.SetLocalScale({1, 1, 1});
    transform.SetLocalPosition({0, 0, 0});
}

void UnitItem::setModel() {
    const UnitData* data = unitData();
    const int wanted = data ? data->CarModelID() : 0;
    if (!model) {
        InitModel();
        return;
    }
    if (model->ManagerID == wanted) return;
    GeneralUtils::RecylseToPool(model->GetGameObject(), true);
    // Cleared before the new figure is built: if PlaceModel gets none, model must not point at a
    // figure already in the pool.
    model.Reset();
    if (wanted > 0) PlaceModel(wanted);
}

void UnitItem::onHandleManagerPaiqianResult(int mid, int uid, const BigNumber& oldSpeed) {
    // Manager id 0 has nothing to showcase. The figure must already stand here, so for a newly
    // sent manager the refresh event has to come before this one.
    if (mid == 0 || uid != unitID || !model) return;
    EffectManager* effects = EffectManager::Instance();
    if (!effects) return;
    const engine::Vector3 at = panel_model ? panel_model->GetTransform().Position() : GetTransform().Position();
    const engine::Ref<UnitItem> self(this);
    const engine::Ref<ModelController> figure = model;
    effects->PlayFullScreenEffect_2dActor(model->GetGameObject(), {at.x, at.y}, "", [self, figure, mid, uid, oldSpeed] {
        // The station may be gone by now, or the manager replaced and the old figure returned to
        // its pool. Only a figure that is still this station's is put back; the result page opens
        // either way.
        if (self && figure && self->model == figure) self->StandModel(*figure);
        auto* result = dynamic_cast<PageManagerPaiqianResult*>(ShowPage_noPool(PageConfig::PageManagerPaiqianResult));
        if (result) result->SetUI_single(mid, uid, oldSpeed);
    });
}

// ---- the tap

void UnitItem::OnPointerUp(const engine::PointerEventData&) {
    const FactoryUnitManager* units = Units();
    const PageManager* pages = PageManager::Instance();
    if (GlobalData::GuideStage() <= kTutorialUntil || SceneSilder::isSilding || !units ||
        !units->UnitIsUnlock(unitID) || GeneralUtils::IsTouchUI() || (pages && pages->IsHavePageActive()))
        return;
    // The manager lesson's spotlight lets this tap through its hole: it is the lesson's, which opens the page at
    // once (a page asked for now would wait in the queue until the lesson ends).
    if (GuideManager* guide = GuideManager::Instance(); guide && guide->IsGuideManagerIng)
        return guide->OnClick_mask_manager();
    ShowPage(PageManagerPaiqian::Args{unitID});
}

// ---- the variants with a top part

void UnitItemTop::PlayTop(const std::string& name, int times) {
    if (engine::Armature* top = Body(armature_top)) top->Play(name, times);
}

void UnitItemTop::Hold() {
    UnitItem::Hold();
    holeTop();
}

// Stages 0-2 play hold4, 3-4 hold5, 5-6 hold6.
void UnitItemTop::holeTop() {
    cutAct_top = LookName(TopLook(), {"hold4", "hold4", "hold5", "hold6"}, cutAct_top);
    PlayTop(cutAct_top, kOwnCount);
}

void UnitItemTop::Huangdong() {
    UnitItem::Huangdong();
    // Look 0 has no shake of its own and replays the current animation once. The top part has no
    // completion hook; the bottom's completion calls Hold, which sets both parts idle again.
    cutAct_top = LookName(TopLook(), {nullptr, "huangdong4", "huangdong5", "huangdong6"}, cutAct_top);
    PlayTop(cutAct_top, kOneShot);
}

// The top part is hidden for the showcase and returns with a shake in the look of the current
// stage.
void UnitItemTop::UpgradeTopPart() {
    if (armature_top) armature_top->GetGameObject().SetActive(false);
    PlayUpgradeShowcase([this] {
        if (armature_top) armature_top->GetGameObject().SetActive(true);
        Huangdong();
    });
}

void UnitItem::PlayUpgradeShowcase(std::function<void()> after) {
    const FactoryUnitManager* units = Units();
    EffectManager* effects = EffectManager::Instance();
    if (!effects || !units) {
        // Callers hide something before the showcase and restore it in `after`, so it must run
        // even when nothing can be shown.
        after();
        return;
    }
    // Icon and name are read for the current stage at this moment, so the unit must already have
    // its new stage.
    effects->PlayFullScreenEffect(units->GetUnitIcon_curStage(unitID), centerPos.Get(),
                                  Filled("升级至{0}", units->GetUnitCurName(unitID)), std::move(after));
}

// ---- the farm variant

void UnitItem1::UpgradeTopPart() {
    animalPenController* pen = unitAnimalController.Get();
    // Without a pen there is neither a showcase nor a shake.
    if (!pen) return;
    pen->RecylseAnimal();
    engine::Ref<animalPenController> kept = pen;
    PlayUpgradeShowcase([this, kept] {
        if (kept) kept->RefreshAnimal();
        Huangdong();
    });
}

void UnitItem1::Unlock() {
    // Tested again here because the base returns nothing to tell whether it unlocked; without it
    // each call would refresh the animals.
    if (isUnlock) return;
    UnitItem::Unlock();
    if (unitAnimalController) unitAnimalController->RefreshAnimal();
}

void UnitItem1::Pause() {
    if (unitAnimalController) unitAnimalController->Pause();
}

void UnitItem1::Play() {
    if (unitAnimalController) unitAnimalController->Play();
}

// An animal is sent only when a chef really starts. A queued order gets its animal later, as the
// base's completion handler also calls this override.
bool UnitItem1::handleBeginMake(int lookPosIndex) {
    const bool started = UnitItem::handleBeginMake(lookPosIndex);
    if (started && unitAnimalController) unitAnimalController->BeginXizouAnimal();
    return started;
}

void UnitItemTop::UpgradeBottomPart() {
    UnitItem::UpgradeBottomPart();
    // The idle name is chosen anew by holeTop when the bottom's completion calls Hold, which also
    // ends the top's upgrade animation.
    cutAct_top.clear();
    if (UpgradesTopWithBottom()) PlayTop(TopLook() == 1 ? "shengji3" : "shengji4", kOwnCount);
}

void UnitItemTop::Unlock() {
    // Must come before the base call, which sets isUnlock.
    if (isUnlock) return;
    UnitItem::Unlock();
    PlayTop(cutAct_top, kOwnCount);
    Hold();
}

// Stops the top part only; the bottom part and the chefs go on.
void UnitItemTop::Pause() {
    if (engine::Armature* top = Body(armature_top)) top->Stop();
}

void UnitItemTop::Play() {
    if (engine::Armature* top = Body(armature_top)) top->Play();
}
