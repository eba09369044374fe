/*
 * Runs one factory floor: it spawns guests, keeps them in an enter line and an exit line, and
 * passes staff, unit and decoration changes on to the floor's objects. Start lays the floor out,
 * subscribes to the observer bus and registers with FactoryManager. From then on events apply the
 * changes, while Update counts time towards the next guest. A guest comes from the pool through
 * OutGuest, is placed in the enter line by BuildNewGuest and goes back to the pool in
 * HandlGuestLeave. Unlock opens the floor; Pause and Play stop and resume it as the shown factory
 * changes.
 */
#include "economy/FactoryItem.h"

#include "core/GameContext.h"
#include "core/GameManager.h"
#include "core/GeneralUtils.h"
#include "core/GlobalConfig.h"
#include "core/GlobalData.h"
#include "core/LanguageManager.h"
#include "core/ObserverConfig.h"
#include "core/ZarnObjectPool.h"
#include "economy/CameraManager.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryTable.h"
#include "economy/StaffLevelTable.h"
#include "economy/UnitData.h"
#include "economy/UnitItem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "floor/CarControllerBase.h"
#include "floor/GuestController.h"
#include "floor/MainPathController.h"
#include "floor/WaiterController.h"
#include "progression/GuideManager.h"
#include "ui/decorators/Blink.h"
#include "ui/effects/EffectManager.h"
#include "ui/effects/StarClick.h"
#include "ui/pages/GameUI.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

constexpr int kSpawnGuideStage = 4;                      // spawning starts after this tutorial stage
constexpr int kFastGuestsFrom = 1, kFastGuestsUntil = 3; // guests walk fast in the tutorial's first stages
constexpr float kFastGuestSpeed = 3;
constexpr float kFirstGuestTime = 9; // the first guest after an unlock comes a second later
constexpr float kEdgeX = 3.2f;
constexpr float kFullSizeWidth = 10;
constexpr float kEnterStep = 0.5f;
constexpr float kOutStep = 0.25f;
constexpr int kSoothedTask = 11;
constexpr int kWaiterQuest = 40;
constexpr int kPiaoZiFontSize = 20;
// The shop lesson ends when the new decoration's show does.
constexpr int kDecorationGuideStage = 8;
constexpr const char* kXialaText = "下滑了解分厂解锁条件";

// Entries are matched by address, so two guests cloned from the same template stay distinct, and
// empty entries are left in the list.
template <class T> void Remove(std::vector<engine::Ref<T>>& list, const T& item) {
    std::erase_if(list, [&](const engine::Ref<T>& entry) { return entry.Get() == &item; });
}

template <class T> bool Contains(const std::vector<engine::Ref<T>>& list, const T& item) {
    return std::ranges::any_of(list, [&](const engine::Ref<T>& entry) { return entry.Get() == &item; });
}

// Without an observer bus the message is dropped, so callers need no check of their own.
void Broadcast(auto&&... args) {
    if (ObserverManager* bus = ObserverManager::Instance()) bus->Broadcast(args...);
}

// Looks at the object's own switch and not at its parents: a guest under a hidden layer still
// counts as shown and is still paused or resumed.
bool Shown(const engine::Component* component) {
    return component && component->GetGameObject().ActiveSelf();
}

// "解锁新{0}" with the factory's word in place.
std::string WithName(std::string_view text, const std::string& name) {
    // Only the first placeholder is filled, and the 3 is its length in characters. A translation
    // without a placeholder comes back unchanged.
    std::string filled = LanguageManager::GetLanguageString(text);
    if (const auto at = filled.find("{0}"); at != std::string::npos) filled.replace(at, 3, name);
    return filled;
}

engine::Vector2 Flat(engine::Vector3 point) {
    return {point.x, point.y};
}

// A decoration without eyes has no blink to play or pause.
void PlayBlink(engine::GameObject& decoration, bool play) {
    Blink* blink = decoration.GetComponent<Blink>();
    if (!blink) return;
    if (play)
        blink->Play();
    else
        blink->Pause();
}

} // namespace

FactoryItem::FactoryItem() : spots(factoryID, unitItemList, lookPosList, pathController) {}
FactoryItem::~FactoryItem() = default;

// Setting is used for plain values such as the factory id, the directions and the template paths;
// Bind is used for references to other objects, which may stay empty and are therefore tested
// before use.
void FactoryItem::Describe(engine::ComponentFields<FactoryItem>& fields) {
    fields.Setting("factoryID", &FactoryItem::factoryID)
        .Bind("UIItem", &FactoryItem::UIItem)
        .Bind("factoryLayer", &FactoryItem::factoryLayer)
        .Bind("panel_guest", &FactoryItem::panel_guest)
        .Setting("guestEnterDir", &FactoryItem::guestEnterDir)
        .Bind("hide_items", &FactoryItem::hide_items)
        .Bind("unitItemList", &FactoryItem::unitItemList)
        .Bind("top_auto_objs", &FactoryItem::top_auto_objs)
        .Bind("bottom_auto_objs", &FactoryItem::bottom_auto_objs)
        .Bind("left_auto_objs", &FactoryItem::left_auto_objs)
        .Bind("right_auto_objs", &FactoryItem::right_auto_objs)
        .Bind("top_factory_unit_objs", &FactoryItem::top_factory_unit_objs)
        .Bind("bottom_factory_unit_objs", &FactoryItem::bottom_factory_unit_objs)
        .Bind("background_floors", &FactoryItem::background_floors)
        .Bind("full_size_sprite", &FactoryItem::full_size_sprite)
        .Bind("text_enterLine_num", &FactoryItem::text_enterLine_num)
        .Setting("guest_template_list", &FactoryItem::guest_template_list)
        .Setting("guest_db_data_list", &FactoryItem::guest_db_data_list)
        .Bind("stageShowObjList", &FactoryItem::stageShowObjList)
        .Bind("waiterList", &FactoryItem::waiterList)
        .Bind("lookPosList", &FactoryItem::lookPosList)
        .Bind("pos_enter", &FactoryItem::pos_enter)
        .Bind("pos_out", &FactoryItem::pos_out)
        .Bind("pos_leave", &FactoryItem::pos_leave)
        .Bind("pos_tiche", &FactoryItem::pos_tiche)
        .Bind("pos_npc_stock", &FactoryItem::pos_npc_stock)
        .Bind("pos_npc_braxil", &FactoryItem::pos_npc_braxil)
        .Bind("pos_npc_touziList", &FactoryItem::pos_npc_touziList)
        .Bind("pos_npc_tousu", &FactoryItem::pos_npc_tousu)
        .Bind("pos_npc_rank", &FactoryItem::pos_npc_rank)
        .Bind("pathController", &FactoryItem::pathController)
        .Bind("carController", &FactoryItem::carController)
        .Setting("OutLineDir", &FactoryItem::OutLineDir);
}

// Looked up on every call instead of being kept. The result is null without a manager, so each
// caller has to test it.
FactoryData* FactoryItem::FData() const {
    FactoryManager* factories = FactoryManager::Instance();
    return factories ? factories->GetFactoryData(factoryID) : nullptr;
}

// Missing data counts as locked: Update then spawns nothing and Start leaves the lock card up.
bool FactoryItem::IsUnlocked() const {
    const FactoryData* data = FData();
    return data && data->IsUnlock();
}

// ---- start, layout, listeners

void FactoryItem::Start() {
    Layout();
    RegisterListeners();
    if (FactoryManager* factories = FactoryManager::Instance()) factories->AddFactoryItem(*this);
    // Done for a locked factory as well, so the spawn span already follows the stored guest level.
    guestChange(factoryID);
    if (IsUnlocked()) {
        chefChange(factoryID);
        waiterChange(factoryID);
        // A factory that was already open takes the same path as a fresh unlock: the lock card is
        // destroyed, the layer is switched on and the first-guest timer is set.
        Unlock();
        initShowObj();
        return;
    }
    // A locked factory shows its card in place of the floor; the factory_unlock event later swaps
    // the two through Unlock.
    if (UIItem) UIItem->SetActive(true);
    if (factoryLayer) factoryLayer->SetActive(false);
}

// Fits the floor to the screen. The side objects move to x −3.2 and 3.2 on every screen, keeping
// their own y and z; the vertical part below is for tall screens.
void FactoryItem::Layout() {
    for (const auto& object : left_auto_objs) {
        if (!object) continue;
        engine::Vector3 at = object->Position();
        object->SetPosition({-kEdgeX, at.y, at.z});
    }
    for (const auto& object : right_auto_objs) {
        if (!object) continue;
        engine::Vector3 at = object->Position();
        object->SetPosition({kEdgeX, at.y, at.z});
    }
    const float height = CameraManager::ScreenHeight2D;
    // On a screen no taller than the design, the heights and vertical positions given by the
    // template already fit.
    if (height <= CameraManager::DesignHeight2D) return;
    for (const auto& sprite : full_size_sprite) {
        if (sprite) sprite->SetSize({kFullSizeWidth, height});
    }
    // These keep their own width and only grow in height, unlike the full-size sprites above,
    // which are also set to a width of 10.
    for (const auto& sprite : background_floors) {
        if (sprite) sprite->SetSize({sprite->Size().x, height});
    }
    // The floor's own y is the middle of the screen area: at y 20 with a height of 14, the top
    // objects go to 27 and the bottom ones to 13.
    const float floorY = GetTransform().Position().y;
    const auto moveTo = [](const std::vector<engine::Ref<engine::Transform>>& objects, float y) {
        for (const auto& object : objects) {
            if (!object) continue;
            engine::Vector3 at = object->Position();
            object->SetPosition({at.x, y, at.z});
        }
    };
    moveTo(top_auto_objs, floorY + 0.5f * height);
    moveTo(bottom_auto_objs, floorY - 0.5f * height);
}

// The callbacks capture this floor, so the subscriptions kept in the member must not outlive it.
void FactoryItem::RegisterListeners() {
    ObserverManager* bus = ObserverManager::Instance();
    if (!bus) return;
    // An event reaches the floors of all factories; this test lets only the one it names react.
    // Events that carry no factory id, such as factory_change, are handled by each floor.
    const auto own = [this](int fid) { return fid == factoryID; };
    subscriptions.push_back(bus->AddListener(ObserverConfig::factory_unlock, [this, own](const int& fid) {
        if (own(fid)) Unlock();
    }));
    subscriptions.push_back(bus->AddListener(
        ObserverConfig::shangChe, [this, own](const int& fid, const int& unitID, GuestController* const& guest) {
            if (!own(fid) || !guest) return;
            if (carController)
                carController->onHandleTiche(unitID, guest);
            else
                CarControllerBase::LeaveOnFoot(*guest); // no vehicle on this floor: the exit line goes on
        }));
    subscriptions.push_back(
        bus->AddListener(ObserverConfig::kaiChe, [this, own](const int& fid, GuestController* const& guest) {
            if (own(fid) && carController) carController->onHandleKaiChe(guest);
        }));
    subscriptions.push_back(bus->AddListener(ObserverConfig::factory_change, [this] { OnFactoryChange(); }));
    subscriptions.push_back(bus->AddListener(ObserverConfig::mishu_time_begin, [this] { OnMishuTimeBegin(); }));
    subscriptions.push_back(bus->AddListener(ObserverConfig::chef_change, [this, own](const int& fid) {
        if (!own(fid)) return;
        chefChange(fid);
        RefreshCoinSpeed();
    }));
    // The new spawn span is set first, then showObj looks for a decoration belonging to the new
    // level, and the coin speed is announced last, when the floor is up to date.
    subscriptions.push_back(bus->AddListener(ObserverConfig::guest_change, [this, own](const int& fid) {
        if (!own(fid)) return;
        guestChange(fid);
        showObj();
        RefreshCoinSpeed();
    }));
    subscriptions.push_back(bus->AddListener(ObserverConfig::waiter_change, [this, own](const int& fid) {
        if (!own(fid)) return;
        waiterChange(fid);
        RefreshCoinSpeed();
    }));
    subscriptions.push_back(
        bus->AddListener(ObserverConfig::unit_change, [this, own](const int& fid, const int& unitID) {
            if (!own(fid)) return;
            unitChange(fid, unitID);
            RefreshCoinSpeed();
        }));
    // Only the first factory gives the hint about scrolling down to the next one. The ids in the
    // event are ignored, because the handler checks all units of this floor itself.
    if (factoryID == 1) {
        subscriptions.push_back(bus->AddListener(ObserverConfig::unit_unlock_complete,
                                                 [this](const int&, const int&) { OnUnitUnlockComplete(); }));
    }
}

void FactoryItem::RefreshCoinSpeed() const {
    Broadcast(ObserverConfig::coinSpeed_refresh);
}

void FactoryItem::OnMishuTimeBegin() {
    // Walks a copy, so a guest that drops out of guestList while being soothed cannot upset the
    // loop. The task advances once per angry guest: three of them send three steps.
    for (const auto& guest : std::vector(guestList)) {
        if (!guest || guest->curGuestMood != EnGuestMood::angry) continue;
        guest->DoAnwei();
        Broadcast(ObserverConfig::check_task, kSoothedTask, 1);
    }
}

void FactoryItem::OnUnitUnlockComplete() {
    // An unbound entry counts as not open and so holds the hint back.
    const bool allOpen = std::ranges::all_of(unitItemList, [](const auto& unit) { return unit && unit->isUnlock; });
    if (!allOpen) return;
    if (EffectManager* effects = EffectManager::Instance())
        effects->PlayXiala(LanguageManager::GetLanguageString(kXialaText));
}

void FactoryItem::OnFactoryChange() {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    if (!scene) return;
    const int shown = scene->CurShowFactoryID();
    // With factory 3 shown, floors 2, 3 and 4 are near and keep their objects on, while 1 and 5
    // are far and switch theirs off.
    const bool far = factoryID > shown + 1 || factoryID < shown - 1;
    const bool isCurrent = factoryID == scene->CurFactoryID();
    for (const auto& object : hide_items) {
        if (!object) continue;
        // The scene's current factory goes on working off screen, since Pause passes it over, so
        // its objects with "waiter" in their name stay switched on.
        if (far && object->ActiveSelf() && !(isCurrent && object->Name().find("waiter") != std::string::npos))
            object->SetActive(false);
        else if (!far && !object->ActiveSelf())
            object->SetActive(true);
    }
    if (!IsUnlocked()) return;
    // A neighbour's objects are visible, yet the neighbour itself is paused. Coming back to a
    // factory resumes it through Play.
    if (factoryID == shown)
        Play();
    else
        Pause();
}

// ---- the frame

void FactoryItem::Update() {
    // At tutorial stage 4 the timer still stands; stage 5 is the first at which it runs.
    if (GlobalData::GuideStage() <= kSpawnGuideStage || !IsUnlocked()) return;
    // A paused floor earns through the factory manager's per-second credit.
    if (isPause && GlobalConfig::isStopNoInScreenFactory) return;
    // The timer stops while either line is full and goes on from the same value once a place is
    // free, so waiting time does not build up into a burst of guests.
    if (LinesHaveRoom()) {
        guest_time += static_cast<float>(GetWorld().GetTime().DeltaTime());
        const GameSceneData* scene = GameManager::CurGameSceneData;
        // While the mishu time has at least 1 left, its fixed span replaces the one from the guest
        // level. The count is kept across the switch, so a timer already past the new threshold
        // spawns in the next counted frame.
        const float threshold = scene && scene->MishuTime() >= 1 ? MishuGuestTimeSpan : guest_time_span;
        if (guest_time >= threshold) {
            // Cleared before the attempt and whatever its outcome: a spawn that fails waits a
            // whole span instead of being tried again every frame.
            guest_time = 0;
            BuildNewGuest();
        }
    }
    if (text_enterLine_num) text_enterLine_num->SetText(std::to_string(enterLine.Size()));
}

// ---- spawning and lines

bool FactoryItem::LinesHaveRoom() const {
    // A full exit line blocks new guests just as a full enter line does, so a jam at the way out
    // holds back the way in.
    return static_cast<int>(enterLine.Size()) < EnterLineLimit && static_cast<int>(outLine.Size()) < OutLineLimit;
}

GuestController* FactoryItem::BuildNewGuest() {
    // Returns null when a line is full, when the panel is missing, or when the panel or one of its
    // parents is switched off, as on a floor whose layer is hidden.
    if (!LinesHaveRoom() || !panel_guest || !panel_guest->GetGameObject().ActiveInHierarchy()) return nullptr;
    GuestController* guest = OutGuest();
    if (!guest) return nullptr;
    const int stage = GlobalData::GuideStage();
    // Set at each spawn, because a guest from the pool may still carry the speed of its last
    // visit.
    guest->MoveSpeed = stage >= kFastGuestsFrom && stage <= kFastGuestsUntil ? kFastGuestSpeed : 1.0f;
    // A guest already waiting is returned as it is, so it cannot take a second place or be thrown
    // back to the start position.
    if (enterLine.Holds(*guest)) return guest;
    guest->GetTransform().SetParent(panel_guest.Get());
    // The floor, the mood and the start position are in place before the guest joins the line and
    // plays, so its behaviour starts from a complete state and not from its last visit.
    guest->factoryItem = this;
    guest->curGuestMood = EnGuestMood::none;
    // Guests begin on the side they come from: guestEnterDir 1 gives x = SpawnX and −1 gives
    // −SpawnX, at the height of the enter line's head.
    guest->GetTransform().SetPosition({guestEnterDir * SpawnX, pos_enter ? pos_enter->Position().y : 0.0f, 0});
    if (!Contains(guestList, *guest)) guestList.emplace_back(guest);
    enterLine.Join(*guest);
    guest->Play();
    return guest;
}

GuestController* FactoryItem::OutGuest() {
    // The builders are collected on first use, and paths that give none are passed over. While the
    // list stays empty, each call tries again, so templates that become available later are still
    // found.
    if (guestTemplates.empty()) {
        engine::Templates* templates = GameContext::GetTemplates();
        for (const std::string& path : guest_template_list) {
            if (auto build = templates ? templates->Builder(path) : std::nullopt)
                guestTemplates.emplace_back(path, std::move(*build));
        }
    }
    if (guestTemplates.empty()) {
        engine::Log::Error("factory {}: no guest template to spawn from", factoryID);
        return nullptr;
    }
    // The result is used as an index, so the upper bound must be exclusive: three templates allow
    // picks 0 to 2.
    const int pick = engine::Random::Global().Range(0, static_cast<int>(guestTemplates.size()));
    engine::GameObject* object = GeneralUtils::CloneObjectFromPool(guestTemplates[static_cast<std::size_t>(pick)]);
    GuestController* guest = object ? object->GetComponent<GuestController>() : nullptr;
    // An object that is no guest goes straight back to the pool; otherwise it would stay in the
    // scene with nothing here keeping track of it.
    if (object && !guest) {
        engine::Log::Error("factory {}: guest template {} has no GuestController", factoryID,
                           guestTemplates[static_cast<std::size_t>(pick)].Name());
        GeneralUtils::RecylseToPool(*object, true);
    }
    return guest;
}

std::optional<engine::Vector3> FactoryItem::EnterLinePlaceOf(const GuestController& guest) const {
    return EnterLinePlaceOf(guest, EnterHead());
}

// No value means the guest is not in the line, which a caller can tell apart from place 0 at the
// head. Passing the head in allows places to be worked out from a point other than pos_enter.
std::optional<engine::Vector3> FactoryItem::EnterLinePlaceOf(const GuestController& guest, engine::Vector3 head) const {
    const int i = enterLine.PlaceOf(guest);
    if (i < 0) return std::nullopt;
    return EnterLinePlace(i, head);
}

// The line grows from the head towards the side the guests come from: with guestEnterDir −1 and
// the head at x 2, place 3 is at 2 − 1.5 = 0.5.
engine::Vector3 FactoryItem::EnterLinePlace(int place, engine::Vector3 head) const {
    return head + engine::Vector3{static_cast<float>(guestEnterDir) * kEnterStep * static_cast<float>(place), 0, 0};
}

// A guest that is not in the line gets the head itself; use EnterLinePlaceOf where that difference
// matters.
engine::Vector3 FactoryItem::GetPosInEnterLinePos(const GuestController& guest) const {
    return EnterLinePlaceOf(guest).value_or(EnterHead());
}

engine::Vector3 FactoryItem::EnterHead() const {
    return pos_enter ? pos_enter->Position() : engine::Vector3{};
}

// Gives up just the place in the enter line. The guest stays in guestList, so Pause and Play still
// reach it while it is on the floor.
void FactoryItem::HandleGuestToLookPos(GuestController& guest) {
    enterLine.Leave(guest);
}

void FactoryItem::AddOutLineList(GuestController& guest) {
    outLine.Join(guest);
}

void FactoryItem::RemoveOutLineList(GuestController& guest) {
    outLine.Leave(guest);
}

std::optional<engine::Vector3> FactoryItem::OutLinePlaceOf(const GuestController& guest) const {
    const int i = outLine.PlaceOf(guest);
    if (i < 0) return std::nullopt;
    return OutLinePlace(i);
}

// Direction 1 runs up and to the left, direction 0 straight up. Place 4 is 4 × 0.25 = 1 along each
// axis used: (−1, 1) or (0, 1) from the head. With any other direction all places fall on the
// head.
engine::Vector3 FactoryItem::OutLinePlace(int place) const {
    const engine::Vector3 head = OutHead();
    const float d = kOutStep * static_cast<float>(place);
    if (OutLineDir == 1) return head + engine::Vector3{-d, d, 0};
    if (OutLineDir == 0) return head + engine::Vector3{0, d, 0};
    return head;
}

engine::Vector3 FactoryItem::GetPosInOutLinePos(const GuestController& guest) const {
    return OutLinePlaceOf(guest).value_or(OutHead());
}

engine::Vector3 FactoryItem::OutHead() const {
    return pos_out ? pos_out->Position() : engine::Vector3{};
}

// The behaviour tree is stopped first, so it cannot act on a guest that is being taken off the
// floor. The return to the pool comes last, when neither the lines nor guestList hold the guest
// any more; a later spawn can then reuse it without leaving a stale place behind.
void FactoryItem::HandlGuestLeave(GuestController& guest) {
    guest.StopBehaviorTree();
    RemoveOutLineList(guest);
    guest.ReSetup();
    guest.GetTransform().SetPosition(EnterHead() + engine::Vector3{static_cast<float>(guestEnterDir) * ParkX, 0, 0});
    // Covers a guest that leaves while still waiting to enter, so that those behind it can move
    // up.
    enterLine.Leave(guest);
    Remove(guestList, guest);
    RecycleGuest(guest);
}

void FactoryItem::RecycleGuest(GuestController& gc) {
    GeneralUtils::RecylseToPool(gc.GetGameObject(), true);
}

// ---- spots

// ---- levels, stations and effects

void FactoryItem::guestChange(int fid) {
    const FactoryData* data = FData();
    if (fid != factoryID || !data) return;
    const float g = GuestTable::Instance().GetGuestTimeSpanAddition(factoryID, data->CurGuestLevel());
    // The addition raises the rate of guests and is not taken off the span: with a base of 10, an
    // addition of 0.25 gives 10 / 1.25 = 8, and an addition of 1 halves the span without ever
    // bringing it to zero.
    guest_time_span = Guest_base_time_span / (1 + g);
}

// Both values belong to the whole factory: each unit receives the same speed addition and the same
// number of active chefs.
void FactoryItem::chefChange(int fid) {
    const FactoryData* data = FData();
    if (fid != factoryID || !data) return;
    const int n = ChefTable::Instance().GetActivateChefNum(fid, data->CurChefLevel());
    const float s = ChefTable::Instance().GetMakeSpeedAddition(factoryID, data->CurChefLevel());
    for (const auto& unit : unitItemList) {
        if (unit) unit->chefChange(s, n);
    }
}

void FactoryItem::waiterChange(int fid) {
    const FactoryData* data = FData();
    if (fid != factoryID || !data) return;
    const int n = WaiterTable::Instance().GetActivateWaiterNum(fid, data->CurWaiterLevel());
    const float s = WaiterTable::Instance().GetWaiterSpeedAddition(factoryID, data->CurWaiterLevel());
    const FactoryInfo* info = FactoryTable::Instance().GetFactoryInfo(factoryID);
    bool newlyShown = false;
    for (std::size_t i = 0; i < waiterList.size(); ++i) {
        WaiterController* waiter = waiterList[i].Get();
        if (!waiter) continue;
        // Hidden waiters get the speed as well, so one that appears at a later level starts with
        // the right value.
        waiter->UpdateMoveSpeed(s);
        engine::GameObject& object = waiter->GetGameObject();
        // With n = 2 the waiters at index 0 and 1 work, and the rest are switched off and paused.
        // The order of waiterList therefore decides who appears first.
        if (static_cast<int>(i) >= n) {
            if (object.ActiveSelf()) object.SetActive(false);
            waiter->Pause();
            continue;
        }
        // A waiter already on the floor just carries on; the unlock show and the quest notice
        // below are for those that were hidden until now.
        if (object.ActiveSelf()) {
            waiter->Play(true);
            continue;
        }
        object.SetActive(true);
        newlyShown = true;
        // The callback holds the id and not the floor, so it remains valid even if the floor is
        // gone when the show ends.
        if (EffectManager* effects = EffectManager::Instance()) {
            effects->PlayFullScreenEffect_2dActor(
                object, Flat(waiter->GetTransform().Position()),
                WithName("解锁新{0}", info ? info->name_waiter : std::string()),
                [fid] { Broadcast(ObserverConfig::waiter_change_check_condition, fid); });
        }
        waiter->Play(false);
        Broadcast(ObserverConfig::mainLine_notice_over, kWaiterQuest);
    }
    // When a waiter has just appeared, this check is left to the callback of its show; it goes out
    // at once only if nobody new was shown.
    if (!newlyShown) Broadcast(ObserverConfig::waiter_change_check_condition, fid);
}

void FactoryItem::initShowObj() {
    const FactoryData* data = FData();
    if (!data) return;
    // Sets all decorations from the stored level without any show: with thresholds 10 and 20,
    // level 15 turns the first on and the second off. The loop ends with the shorter list, so
    // thresholds and objects may differ in number.
    for (std::size_t k = 0; k < FactoryManager::FactoryLevelShowObj.size() && k < stageShowObjList.size(); ++k) {
        engine::GameObject* decoration = stageShowObjList[k].Get();
        if (!decoration) continue;
        const bool reached = data->CurGuestLevel() >= FactoryManager::FactoryLevelShowObj[k];
        decoration->SetActive(reached);
        PlayBlink(*decoration, reached);
    }
}

// Hidden decorations are skipped, so resuming the floor does not start a blink on something not
// yet reached.
void FactoryItem::PlayShownDecorations(bool play) {
    for (const auto& decoration : stageShowObjList) {
        if (decoration && decoration->ActiveSelf()) PlayBlink(*decoration, play);
    }
}

void FactoryItem::showObj() {
    const FactoryData* data = FData();
    if (!data) return;
    bool matched = false;
    for (std::size_t k = 0; k < FactoryManager::FactoryLevelShowObj.size(); ++k) {
        // Equality, not "at least": with a threshold of 20 the show plays on reaching level 20 and
        // is not repeated at 21. Decorations reached earlier are restored by initShowObj.
        if (FactoryManager::FactoryLevelShowObj[k] != data->CurGuestLevel()) continue;
        matched = true;
        engine::GameObject* decoration = k < stageShowObjList.size() ? stageShowObjList[k].Get() : nullptr;
        if (!decoration) continue;
        decoration->SetActive(true);
        if (EffectManager* effects = EffectManager::Instance()) {
            effects->PlayFullScreenEffect_2dActor(*decoration, Flat(decoration->GetTransform().Position()),
                                                  LanguageManager::GetLanguageString("解锁新装饰"), [fid = factoryID] {
                                                      // The condition check is sent before the tutorial
                                                      // moves on, and the stage is read when the callback
                                                      // runs, not when the show was started.
                                                      Broadcast(ObserverConfig::guest_change_check_condition, fid);
                                                      GuideManager* guide = GuideManager::Instance();
                                                      if (guide && GlobalData::GuideStage() == kDecorationGuideStage)
                                                          guide->NextStep();
                                                  });
        }
    }
    // Without a decoration for this level there is no show to wait for, so the check goes out
    // immediately.
    if (!matched) Broadcast(ObserverConfig::guest_change_check_condition, factoryID);
}

void FactoryItem::unitChange(int fid, int unitID) {
    if (fid != factoryID) return;
    for (const auto& unit : unitItemList) {
        const UnitData* data = unit ? unit->unitData() : nullptr;
        // A unit that is still locked, or has no data, is passed over. For an open one Unlock and
        // Play run at every change and not just the first, so both have to bear being repeated.
        if (!data || unit->unitID != unitID || !data->IsUnlock()) continue;
        unit->Unlock();
        unit->Play();
        return;
    }
}

void FactoryItem::UpgradeUnitItem_top(int uid) {
    if (UnitItem* unit = GetUnitItem(uid)) unit->UpgradeTopPart();
}

void FactoryItem::UpgradeUnitItem_bottom(int uid) {
    if (UnitItem* unit = GetUnitItem(uid)) unit->UpgradeBottomPart();
}

// Waiters not yet hired are hidden and get no effect. The floating text needs the effect manager,
// while the waiter's own effect plays without it.
void FactoryItem::PlayWaiterUpgradeEffect() {
    EffectManager* effects = EffectManager::Instance();
    for (const auto& waiter : waiterList) {
        if (!Shown(waiter.Get())) continue;
        if (effects)
            effects->PlayPiaoZiEffect(LanguageManager::GetLanguageString("升级成功"), &waiter->GetGameObject(), false,
                                      kPiaoZiFontSize);
        waiter->PlayUpgradeEffect();
    }
}

void FactoryItem::PlayChefUpgradeEffect() {
    for (const auto& unit : unitItemList) {
        if (unit) unit->PlayChefUpgradeEffect();
    }
}

void FactoryItem::AutoPickupDropStar() {
    // Taken out first: a collected star goes back to its pool and must not be picked up twice.
    const auto stars = std::exchange(dropStarList, {});
    // A star dropped during this loop lands in the emptied list and waits for the next call.
    for (const auto& star : stars) {
        if (!star) continue;
        if (auto* click = star->GetComponent<StarClick>()) click->AutoPickup();
    }
}

void FactoryItem::Unlock() {
    // The card is destroyed for good and the reference cleared, so a second Unlock skips this step
    // and FixFactoryUI finds nothing to resize.
    if (UIItem) {
        GetWorld().Destroy(*UIItem);
        UIItem.Reset();
    }
    if (factoryLayer) factoryLayer->SetActive(true);
    // With a span of 9 s or less, the first guest comes in the first frame in which the timer
    // runs.
    guest_time = kFirstGuestTime;
    Play();
    for (const auto& unit : unitItemList) {
        const UnitData* data = unit ? unit->unitData() : nullptr;
        if (!unit) continue;
        // A unit without data is locked too; only an unbound entry is left alone.
        if (data && data->IsUnlock())
            unit->Unlock();
        else
            unit->Lock();
    }
    // Start skips the chefs and waiters of a locked factory, so their levels have to be applied
    // here when it opens.
    guestChange(factoryID);
    chefChange(factoryID);
    waiterChange(factoryID);
    initShowObj();
}

void FactoryItem::Pause() {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    // Nothing is paused when the setting is off. The scene's current factory keeps running off
    // screen, and the last test stops a floor from being paused twice.
    if (!GlobalConfig::isStopNoInScreenFactory || (scene && factoryID == scene->CurFactoryID()) || isPause) return;
    isPause = true;
    for (const auto& guest : guestList) {
        if (Shown(guest.Get())) guest->Pause();
    }
    for (const auto& waiter : waiterList) {
        if (Shown(waiter.Get())) waiter->Pause();
    }
    for (const auto& unit : unitItemList) {
        if (unit) unit->Pause();
    }
    PlayShownDecorations(false);
    if (carController) carController->Pause();
}

void FactoryItem::Play() {
    // Undoes an earlier Pause and does nothing otherwise, so Unlock and OnFactoryChange may call
    // it on a floor that is already running. What is resumed here must match what Pause stops, or
    // a part would stay frozen.
    if (!GlobalConfig::isStopNoInScreenFactory || !isPause) return;
    isPause = false;
    for (const auto& guest : guestList) {
        if (Shown(guest.Get())) guest->Play();
    }
    for (const auto& waiter : waiterList) {
        if (Shown(waiter.Get())) waiter->Play(true);
    }
    for (const auto& unit : unitItemList) {
        if (unit) unit->Play();
    }
    PlayShownDecorations(true);
    if (carController) carController->Play();
}

// Hidden waiters are included, so one that appears later also has its corrected place.
void FactoryItem::FixWaiterFreePos() {
    for (const auto& waiter : waiterList) {
        if (waiter) waiter->FixFreePos();
    }
}

void FactoryItem::FixMainNodePos() {
    if (pathController) pathController->FixNodePos();
}

void FactoryItem::FixItemSortingOrder() {
    for (const auto& unit : unitItemList) {
        if (unit) unit->RefreshSortingOrder();
    }
    if (carController) carController->FixItemSortingOrder();
}

// Stretches the lock card to the size of the game UI; an open factory has no card left and is
// skipped.
void FactoryItem::FixFactoryUI() {
    if (!UIItem) return;
    if (auto* rect = engine::RectTransform::Of(*UIItem)) rect->SetSize({GameUI::GameUIWidth, GameUI::GameUIHeight});
}

// Takes a fraction, not a number of per cent: 0.5 gives the base divided by 1.5, two thirds of it.
// It writes the same field as guestChange, so the next guest level change replaces the value set
// here.
void FactoryItem::UpdateGuestTimeSpan(float percentage) {
    guest_time_span = Guest_base_time_span / (percentage + 1);
}
