/*
 * Carries one guest through its stay: moods, bubbles, the tap, soothing, the order and the
 * payment. The mood field is the hub: methods here set it first and then dress the guest to match,
 * and the delayed coroutines read it again before they act, so a late step drops out once the mood
 * has moved on. A tap leads to an order; a payment turns the guest satisfied, moves the coins and
 * then sends the tree an event. Floor, spot and scene may be absent, and the code tests for them
 * before use.
 */
#include "floor/GuestController.h"

#include "core/BigNumber.h"
#include "core/GameManager.h"
#include "core/GameSceneData.h"
#include "core/GeneralUtils.h"
#include "core/GlobalData.h"
#include "core/LanguageManager.h"
#include "core/LocalSave.h"
#include "core/ObserverConfig.h"
#include "core/SoundController.h"
#include "economy/FactoryData.h"
#include "economy/FactoryItem.h"
#include "economy/FactoryUnitManager.h"
#include "economy/UnitData.h"
#include "economy/UnitItem.h"
#include "engine/bt/BehaviorTree.h"
#include "engine/components/ArmatureComponent.h"
#include "engine/components/BehaviorTreeComponent.h"
#include "engine/components/TweenSystem.h"
#include "engine/coro/Wait.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/Armature.h"
#include "floor/FloorParts.h"
#include "floor/GuestTalkTable.h"
#include "floor/GuestTree.h"
#include "floor/LookPos.h"
#include "floor/RoleArmatureInfo.h"
#include "floor/RoleFeelTalkPanel.h"
#include "floor/RoleInScreen.h"
#include "progression/GuideManager.h"
#include "services/AnalyticsManager.h"
#include "ui/effects/EffectManager.h"

namespace {

constexpr int kOrderedTask = 6;  // guests served
constexpr int kSoothedTask = 11; // angry guests soothed
constexpr int kFlyCoins = 5;
constexpr int kPriceFontSize = 36;
constexpr int kStarDrawFrom = 1, kStarDrawTo = 10, kStarDrawWins = 6; // 4 chances in 9
constexpr int kTalkChances = 10, kTalkWins = 2;                       // a line with 2 chances in 10
constexpr const char* kGuideWaitLine =
    "销售员会<color=#ffaa00>自动</color>把订单交到顾客手上，<color=#ffaa00>请等待</color>完成交易。";

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kYellow{1, 0.92f, 0.016f, 1};
constexpr engine::Color kRed{1, 0, 0, 1};
constexpr engine::Color kGray{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kBlue{0, 0, 1, 1};
constexpr engine::Color kAnxious{0.57f, 0, 1, 1};

bool InGuidePriceStages() {
    const int stage = GlobalData::GuideStage();
    return stage >= GuestController::GuidePriceStageFrom && stage <= GuestController::GuidePriceStageTo;
}

} // namespace

void GuestController::Describe(engine::ComponentFields<GuestController>& fields) {
    fields.Bind("feelTalkPanel", &GuestController::feelTalkPanel).Bind("FeelBorder", &GuestController::FeelBorder);
}

RoleArmatureInfo* GuestController::roleInfo() {
    return SiblingOnce(_roleInfo, *this);
}

RoleInScreen* GuestController::ris() {
    return SiblingOnce(_ris, *this);
}

// Null until Awake has found or added the component, so callers test the result.
engine::BehaviorTree* GuestController::Tree() const {
    return bTree ? bTree->Tree() : nullptr;
}

int GuestController::FactoryID() const {
    return factoryItem ? factoryItem->factoryID : 0;
}

void GuestController::Awake() {
    MoveSpeed = 1;
    bTree = GetGameObject().GetComponent<engine::BehaviorTreeComponent>();
    if (!bTree) bTree = &GetGameObject().AddComponent<engine::BehaviorTreeComponent>(GuestTree::Factory());
    if (engine::BehaviorTree* tree = bTree->Tree()) tree->FetchAheadFields(curGuestMood, lookPos);
    if (!sprite) sprite = GetGameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
}

void GuestController::Start() {
    HideFeelTalkPanel();
}

// ---- life and motion

void GuestController::ReSetup() {
    // Puts the guest back to its starting state. Floor, line ticket and target are left as they
    // are, and lookPos.Reset() clears the guest's side alone: the spot's own Guest reference has
    // to be released elsewhere, as the walking tasks do.
    Show();
    lookPos.Reset();
    SetMood(EnGuestMood::none);
    Tint(kWhite);
    HideFeelTalkPanel();
    engine::Tweens().KillTarget(engine::TweenKey(GetTransform()));
    if (const RoleArmatureInfo* info = roleInfo(); info && info->armature) info->armature->GetArmature().Stop();
    if (RoleInScreen* role = ris()) role->curActName.clear();
    setNoAngrySlot();
    paused = false;
}

// Visibility is done by scale, so a hidden guest stays an active object. Show writes x = 1, which
// also undoes a negative facing when the guest has no armature and turns by its own transform.
void GuestController::Show() {
    GetTransform().SetLocalScale({1, 1, 1});
}

void GuestController::Hide() {
    GetTransform().SetLocalScale({0, 0, 0});
}

// Holds the walk and the tree but not the coroutines: the timers for the bubble and for soothing
// are not stopped here.
void GuestController::Pause() {
    engine::Tweens().PauseTarget(engine::TweenKey(GetTransform()));
    if (engine::BehaviorTree* tree = Tree()) tree->Disable();
    paused = true;
}

void GuestController::Play() {
    engine::Tweens().PlayTarget(engine::TweenKey(GetTransform()));
    if (engine::BehaviorTree* tree = Tree()) tree->Enable();
    paused = false;
}

// Drops the walk for good, where Pause keeps it for Play to resume. The paused flag stays as it
// was.
void GuestController::StopBehaviorTree() {
    engine::Tweens().KillTarget(engine::TweenKey(GetTransform()));
    if (engine::BehaviorTree* tree = Tree()) tree->Stop();
}

void GuestController::Leave() {
    if (factoryItem) factoryItem->HandlGuestLeave(*this);
}

void GuestController::Run() {
    if (RoleInScreen* role = ris()) role->PlayAni("walk");
}

void GuestController::Hold() {
    if (RoleInScreen* role = ris()) role->PlayAni("hold");
}

// Sums the straight distances between neighbours: (0,0,0), (3,4,0), (3,10,0) gives 5 + 6 = 11.
// Starting at index 1 makes an empty or one-point path 0 without a special case.
float GuestController::GetPathLength(const std::vector<engine::Vector3>& path) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        length += engine::Distance(path[i - 1], path[i]);
    return length;
}

namespace {

// Turns the figure by the sign of its x-scale and keeps its size: -0.8 with sign 1 becomes 0.8. A
// scale of 0 counts as 1, since no sign could show on it. Without an armature the guest's own
// transform is turned.
void FaceArmature(GuestController& guest, float sign) {
    RoleArmatureInfo* info = guest.roleInfo();
    engine::Transform& body = info && info->armature ? info->armature->GetTransform() : guest.GetTransform();
    engine::Vector3 scale = body.LocalScale();
    scale.x = sign * std::abs(scale.x == 0 ? 1 : scale.x);
    body.SetLocalScale(scale);
}

} // namespace

void GuestController::UpdateDir(int dir) {
    FaceArmature(*this, dir <= 0 ? -1.0f : 1.0f);
}

void GuestController::LookAt(engine::Vector3 pos) {
    FaceArmature(*this, GetTransform().Position().x < pos.x ? 1.0f : -1.0f);
}

// Uses the opposite sign to LookAt: with the guest at x = 2, a point at x = 5 gives 1 there and -1
// here. At equal x both give -1.
void GuestController::LookAt_Path(engine::Vector3 pos) {
    FaceArmature(*this, pos.x < GetTransform().Position().x ? 1.0f : -1.0f);
}

// ---- moods

void GuestController::SetMood(EnGuestMood mood) {
    // The tasks in GuestTasks.cpp write look and finish to the field directly, so code added here
    // would miss those two changes.
    curGuestMood = mood;
}

void GuestController::Tint(engine::Color color) {
    if (sprite) sprite->SetColor(color);
}

void GuestController::Want() {
    SetMood(EnGuestMood::want);
    Tint(kYellow);
    Feeling_product();
    GuideManager* guide = GuideManager::Instance();
    if (!guide) return;
    // The else matters: should NextStep move the stage from 1 to 2, ChangeGuide still does not run
    // in the same call.
    if (GlobalData::GuideStage() == 1)
        guide->NextStep();
    else if (GlobalData::GuideStage() == 2)
        guide->ChangeGuide();
}

void GuestController::Angry() {
    SetMood(EnGuestMood::angry);
    Tint(kRed);
    Feeling(EmRoleFeelType::angry, false);
    setAngrySlot();
}

void GuestController::Anxious() {
    SetMood(EnGuestMood::anxious);
    Tint(kAnxious);
}

void GuestController::Disappoint() {
    SetMood(EnGuestMood::disappoint);
    Tint(kGray);
    const std::string line = getTalk(2);
    if (line.empty())
        HideFeelTalkPanel();
    else
        Talk(line, true, false);
}

void GuestController::Disappoint_angle() {
    SetMood(EnGuestMood::disappoint);
    GameSceneData* scene = GameManager::CurGameSceneData;
    // The loss hangs on the scene's current factory, not on the guest's own: above factory 1 the
    // happy value is set one lower, say from 5 to 4. The effect plays when the guest's factory is
    // the one on show.
    if (scene && scene->CurFactoryID() > 1) {
        scene->SetHappy(scene->Happy() - 1);
        EffectManager* effects = EffectManager::Instance();
        if (effects && FactoryID() == scene->CurShowFactoryID())
            effects->PlayFlyHappyDownEffect(effects->happyFlyTarget.Get(), &GetGameObject(), true);
    }
    if (const std::string line = getTalk(1); !line.empty()) Talk(line, true, true);
}

void GuestController::Satisfied() {
    SetMood(EnGuestMood::satisfied);
    Tint(kGreen);
    setNoAngrySlot();
}

// Covers what an order changes on the guest itself. It announces nothing, so a caller that wants
// the order known must also call PlaceOrder, as OnClick does.
void GuestController::Xiadan() {
    SetMood(EnGuestMood::wait);
    Tint(kBlue);
    if (engine::Random::Global().Range(0, kTalkChances) < kTalkWins) {
        const std::string line = getTalk(0);
        if (line.empty()) return;
        Talk(line, true, false);
    } else {
        HideFeelTalkPanel();
    }
    setNoAngrySlot();
}

// ---- bubbles

void GuestController::Feeling_product() {
    const FactoryUnitManager* units = FactoryUnitManager::Instance();
    // Tested before the panel is shown, so a guest without a spot does not open a bubble with no
    // product in it.
    if (!lookPos || !units) return;
    ShowFeelTalkPanel();
    if (feelTalkPanel) feelTalkPanel->ShowProduct(units->GetUnitIcon_curStage(lookPos->unitID));
}

void GuestController::Talk(const std::string& talk, bool isDelay, bool isAngry) {
    ShowFeelTalkPanel();
    if (feelTalkPanel) feelTalkPanel->ShowTalk(talk, isAngry);
    if (isDelay) DelayedHide();
}

void GuestController::Feeling(EmRoleFeelType feel, bool isDelay) {
    ShowFeelTalkPanel();
    if (feelTalkPanel) feelTalkPanel->ShowFeeling(feel);
    if (isDelay) DelayedHide();
}

void GuestController::DelayedHide() {
    // Restarts the countdown: delayed lines at 0 s and 2 s close the bubble at 5 s, not at 3 s.
    CancelDelayedHide();
    if (GetGameObject().ActiveInHierarchy())
        hideSequence = StartCoroutine(HideLater());
    else
        HideFeelTalkPanel();
}

void GuestController::CancelDelayedHide() {
    if (hideSequence != 0) StopCoroutine(hideSequence);
    hideSequence = 0;
}

engine::Coroutine GuestController::HideLater() {
    co_await engine::WaitForSeconds(BubbleHideDelay);
    // Cleared before the hide, because HideFeelTalkPanel cancels a pending hide and would
    // otherwise stop this very coroutine while it runs.
    hideSequence = 0;
    HideFeelTalkPanel();
}

void GuestController::ShowFeelTalkPanel() {
    if (feelTalkPanel) feelTalkPanel->GetGameObject().SetActive(true);
}

void GuestController::HideFeelTalkPanel() {
    // Without this an old timer could close a bubble opened after this call.
    CancelDelayedHide();
    if (feelTalkPanel) feelTalkPanel->GetGameObject().SetActive(false);
}

// Takes a line for the guest's factory and puts the unit's current name in place of {0}. Without a
// spot or the unit manager there is no name, and the empty answer makes callers treat it as a
// missing line.
std::string GuestController::getTalk(int type) const {
    std::string line = GuestTalkTable::Instance().GetGuestTalk(FactoryID(), type);
    if (line.find("{0}") == std::string::npos) return line;
    const FactoryUnitManager* units = FactoryUnitManager::Instance();
    if (!lookPos || !units) return {};
    return GeneralUtils::FillPlaces(std::move(line), {units->GetUnitCurName(lookPos->unitID)});
}

void GuestController::SetHeadDisplay(bool angry) {
    RoleArmatureInfo* info = roleInfo();
    if (!info || !info->armature || info->headSolt.empty()) return;
    engine::Armature& body = info->armature->GetArmature();
    body.SwapSlotDisplay(info->headSolt, body.DataName(), body.ArmatureName(),
                         angry ? info->angryPathName : info->noAngryPathName);
}

void GuestController::setAngrySlot() {
    SetHeadDisplay(true);
}

void GuestController::setNoAngrySlot() {
    SetHeadDisplay(false);
}

// ---- serving

void GuestController::PlaceOrder(int task) {
    // The order is announced by spot and unit, so without a spot neither message goes out and the
    // task does not advance.
    if (!lookPos) return;
    Announce(ObserverConfig::guest_order, FactoryID(), lookPos->index, lookPos->unitID);
    Announce(ObserverConfig::check_task, task, 1);
}

void GuestController::ShowGuideWaitLine() const {
    GuideManager* guide = GuideManager::Instance();
    if (GlobalData::GuideStage() == 2 && guide) guide->Wait(LanguageManager::GetLanguageString(kGuideWaitLine));
}

void GuestController::OnPointerClick(const engine::PointerEventData&) {
    OnClick();
}

// Both branches set the mood to wait before the order is announced, so listeners find a waiting
// guest and a second tap is ignored. An angry guest's order goes out at once, though its blue tint
// follows 2 s later through OrderLater.
void GuestController::OnClick() {
    if (curGuestMood == EnGuestMood::angry) {
        DoAngleXiaDan();
        PlaceOrder(kSoothedTask);
        return;
    }
    if (curGuestMood != EnGuestMood::want) return;
    Xiadan();
    if (GlobalData::GuideStage() == 2) {
        ShowGuideWaitLine();
        AnalyticsManager::Track("Guide_03");
    }
    PlaceOrder(kOrderedTask);
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::click);
}

// Soothes without ordering: the guest goes back to want and still has to order. The soothing
// bubble gets no timer of its own; WantAgainLater puts the product in its place after 2 s.
void GuestController::DoAnwei() {
    SetMood(EnGuestMood::want);
    setNoAngrySlot();
    Feeling(EmRoleFeelType::anfu, false);
    if (GetGameObject().ActiveInHierarchy()) StartCoroutine(WantAgainLater());
}

engine::Coroutine GuestController::WantAgainLater() {
    co_await engine::WaitForSeconds(SoothedOrderDelay);
    if (curGuestMood == EnGuestMood::want) Feeling_product();
}

void GuestController::DoAngleXiaDan() {
    // The mood becomes wait at once, which makes the tree's angry tasks fail, while the tint is
    // left to Xiadan 2 s later.
    SetMood(EnGuestMood::wait);
    setNoAngrySlot();
    Feeling(EmRoleFeelType::anfu, true);
    if (GetGameObject().ActiveInHierarchy()) StartCoroutine(OrderLater());
}

engine::Coroutine GuestController::OrderLater() {
    co_await engine::WaitForSeconds(SoothedOrderDelay);
    // A guest served meanwhile has paid: it must not wait again.
    if (curGuestMood == EnGuestMood::wait) Xiadan();
}

// Unlike OnClick, this tests no mood and announces no order.
void GuestController::DoXiaDan() {
    HideFeelTalkPanel();
    Xiadan();
    ShowGuideWaitLine();
}

// ---- paying

void GuestController::DoJiezhang() {
    Jiezhang();
    // Sent after Jiezhang, so the tree reacts to a guest that is already satisfied, even when no
    // station was found and nothing was paid.
    if (engine::BehaviorTree* tree = Tree()) tree->SendEvent("jiezhang");
}

void GuestController::Jiezhang() {
    Satisfied();
    const UnitItem* station = lookPos ? lookPos->GetGameObject().GetComponentInParent<UnitItem>(true) : nullptr;
    if (!station) {
        engine::Log::Error("factory {}: a guest paid without a unit station at its spot; nothing paid", FactoryID());
        return;
    }
    Pay(station);
}

void GuestController::Pay(const UnitItem* station) {
    // The coins, the totals and what listens to them are kept together: all of them or none.
    const LocalSave::OneCommit commit;
    const bool guide = InGuidePriceStages();
    const UnitData* unit = station->unitData();
    // The tutorial stages and a station without unit data pay 50; the next test gives the same to
    // a unit whose price comes out as zero.
    BigNumber price = guide || !unit ? BigNumber(GuidePrice) : unit->GetSellPrice();
    if (price == BigNumber()) price = BigNumber(GuidePrice);
    GameManager::AddCoin(price, true, false, false, true, nullptr);
    FactoryData* data = factoryItem ? factoryItem->FData() : nullptr;
    if (!guide && data) data->SetTotalFactoryCoin(data->TotalFactoryCoin() + price);
    const GameSceneData* scene = GameManager::CurGameSceneData;
    EffectManager* effects = EffectManager::Instance();
    if (effects && (guide || (scene && FactoryID() == scene->CurShowFactoryID()))) {
        effects->PlayFlyCoin_UI(kFlyCoins, effects->coinFlyTarget.Get(), &GetGameObject(), true);
        effects->PlayPiaoZiEffect(price.ToString(), &GetGameObject(), true, kPriceFontSize);
    }
    // During the secretary's time the star goes to the meter and the payment ends here, so neither
    // a dropped star nor a tutorial step follows.
    if (scene && scene->MishuTime() > 0) {
        AddMeterStar();
        return;
    }
    const int stage = GlobalData::GuideStage();
    // From stage 11 on a star drops by chance: the draw runs from 1 to 9, and 6 to 9 win.
    // StarMayCome is asked first, so no draw is spent when a star is barred. Stages 2 and 3 skip
    // both tests; the other stages below 11 drop none.
    if (stage >= AfterTutorialStage) {
        if (StarMayCome() && engine::Random::Global().Range(kStarDrawFrom, kStarDrawTo) >= kStarDrawWins)
            DropStar(station);
    } else if (stage == 2) {
        AnalyticsManager::Track("Guide_04");
        if (GuideManager* guide = GuideManager::Instance()) guide->NextStep();
        DropStar(station);
    } else if (stage == 3) {
        DropStar(station);
        if (GuideManager* guide = GuideManager::Instance()) guide->ChangeGuide();
    }
}

// The count test is strict: with a maximum of 5, a count of 4 allows a star and 5 does not.
// Without a scene the answer is false, which lets AddMeterStar use the scene unchecked.
bool GuestController::StarMayCome() const {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    return scene && FactoryID() == scene->CurFactoryID() && scene->CurStarNum() < GlobalData::StarMaxNum &&
           !GameManager::IsCrizying;
}

void GuestController::AddMeterStar() {
    if (!StarMayCome()) return;
    GameSceneData* scene = GameManager::CurGameSceneData;
    // Raised before the announcement, so listeners read the new count.
    scene->SetCurStarNum(scene->CurStarNum() + 1);
    Announce(ObserverConfig::star_change);
    if (EffectManager* effects = EffectManager::Instance())
        effects->PlaySingleFlyPath("icon_star", effects->starFlyTarget.Get(), &GetGameObject(), true);
}

void GuestController::DropStar(const UnitItem* station) {
    EffectManager* effects = EffectManager::Instance();
    engine::Transform* parent = station->GetTransform().Parent();
    if (!effects || !parent) return;
    // The callback may run after the guest is gone, so it holds a reference to the floor, not to
    // the guest, and tests it on use.
    engine::Ref<FactoryItem> floor = factoryItem;
    engine::GameObject* star = effects->PlayDropStar(GetGameObject(), *parent, [floor](engine::GameObject& dropped) {
        if (FactoryItem* item = floor.Get())
            std::erase_if(item->dropStarList, [&](const auto& entry) { return entry.Get() == &dropped; });
    });
    if (star && factoryItem) factoryItem->dropStarList.emplace_back(star);
}
