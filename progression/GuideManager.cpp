/*
 * Drives the tutorial as a state machine over the stored stage, plus a separate lesson about
 * managers. Begin either resumes the stage or tears the tutorial down; NextStep stores the next
 * stage and ChangeGuide shows its layer. A continue button leads through ContinueAt to Spotlight,
 * which aims the overlay, and OnClick_mask forwards overlay taps to the object kept at that
 * moment. The ladder stage has its own sub-steps, which arrive over the bus or from the rival's
 * button. The lesson runs from BeginGuideManager through guideManager and NextGuideManager to
 * EndGuideManager, with its own panel and overlay.
 */
#include "progression/GuideManager.h"

#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/LanguageManager.h"
#include "core/ObserverConfig.h"
#include "core/SoundController.h"
#include "economy/FactoryData.h"
#include "economy/FactoryItem.h"
#include "economy/FactoryManager.h"
#include "economy/PageManagerPaiqian.h"
#include "economy/UnitItem.h"
#include "engine/components/ArmatureComponent.h"
#include "engine/platform/Log.h"
#include "engine/render2d/SpriteRenderer.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "floor/EnterLinePanelClick.h"
#include "floor/GuestController.h"
#include "floor/NpcManager.h"
#include "floor/RoleFeelTalkPanel.h"
#include "progression/CircleShaderController.h"
#include "progression/GuideTalkLayer.h"
#include "progression/GuideYingzi.h"
#include "progression/SignInTable.h"
#include "services/AnalyticsManager.h"
#include "ui/effects/StarClick.h"
#include "ui/pages/PageArgs.h"
#include "ui/pages/PageBase.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageMain.h"
#include "ui/pages/PageManager.h"
#include "ui/pages/ShowPage.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace {

constexpr int kGuideFactory = 1;

// The secretary's line of each stage from 1 to 10.
constexpr std::array<std::string_view, 10> kLines{
    "汽车工厂开业了，迎来了第一位顾客，看看他想买什么？",
    "可以<color=#ffaa00>点击</color>接收订单，也可以等待销售员<color=#ffaa00>自动</color>接收。",
    "客人留下了<color=#ffaa00>星星</color>，收集10颗星星可以激活<color=#ffaa00>热卖</color>状态，客人疯狂购物。",
    "客人会自动到来，点击<color=#ffaa00>排队人数</color>可以让客人<color=#ffaa00>加速</color>到达。",
    "资金已经到位，汽车工厂需要升级。我们先<color=#ffaa00>升级紧凑轿车</color>。",
    "客人太多了，销售员招待不过来了。快点<color=#ffaa00>点击升级加速</color>。",
    "升级<color=#ffaa00>工程师</color>，可以加速汽车的制造。",
    "<color=#ffaa00>装修</color>汽车工厂，会带来更多的客人。",
    "想要成为KELMAR，先要超过排行榜上的<color=#ffaa00>汽车人</color>，<color=#ffaa00>收购</color>他的产业。",
    "请继续升级，超越<color=#ffaa00>排行榜</color>上的大佬，成为KELMAR！",
};
constexpr std::string_view kManagerLine = "恭喜老板招聘到了第一位经理，派遣经理可以提高商品的售价，赚钱更快！";
constexpr std::string_view kWaitLine =
    "销售员会<color=#ffaa00>自动</color>把订单交到顾客手上，<color=#ffaa00>请等待</color>完成交易。";

// What the continue button of stages 5 to 10 points at: a control of the main screen (a path whose first node is
// found at any depth), and the event it sends. The level buttons sit on the upgrade panel: the first unit, the waiter,
// the engineer, the shop.
struct MainScreenAim {
    int stage;
    std::string_view path;
    std::string_view event;
};
// ContinueAt searches this table by stage number, so the order of the rows does not matter, but a
// stage without a row gets neither a spotlight nor an event.
constexpr std::array<MainScreenAim, 6> kMainScreenAims{{
    {5, "units/unit_1", "Guide_09"},
    {6, "staff/waiter", "Guide_11"},
    {7, "staff/chef", "Guide_13"},
    {8, "staff/guest", "Guide_15"},
    {9, "btn_rank", "Guide_17"},
    {10, "mainLineTask", "Guide_21"},
}};

void Play(EnSound sound) {
    if (SoundController* controller = SoundController::Instance()) controller->PlaySound(sound);
}

// A missing layer is skipped, and SetActive is called only on a real change, so hiding layers that
// are already hidden costs nothing.
void SetShown(const engine::Ref<engine::GameObject>& layer, bool shown) {
    if (layer && layer->ActiveSelf() != shown) layer->SetActive(shown);
}

// Depth-first search below root; root itself is not tested. A child is compared before its own
// descendants, and the first match wins, so a name used twice resolves to the earlier branch.
engine::GameObject* FindNode(const engine::Transform& root, std::string_view name) {
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        const engine::Transform& child = root.GetChild(i);
        if (child.GetGameObject().Name() == name) return &child.GetGameObject();
        if (engine::GameObject* found = FindNode(child, name)) return found;
    }
    return nullptr;
}

// Splits the path at its first slash. For "staff/waiter" the cut is 5: "staff" is searched at any
// depth, then "waiter" is looked up from that node. "btn_rank" has no slash, so the first search
// already gives the result. Null when the main screen or either part is absent.
engine::GameObject* MainScreenNode(std::string_view path) {
    const PageMain* main = PageMain::Instance.Get();
    const std::size_t cut = path.find('/');
    engine::GameObject* first = main ? FindNode(main->GetGameObject().GetTransform(), path.substr(0, cut)) : nullptr;
    if (!first || cut == std::string_view::npos) return first;
    const engine::Transform* node = first->GetTransform().Find(path.substr(cut + 1));
    return node ? &node->GetGameObject() : nullptr;
}

void ShowMainScreenParts() {
    if (PageMain* main = PageMain::Instance.Get()) main->ShowGuideObj();
}

// The order bubble; a guest template whose border has no picture is pointed at through its talk panel.
engine::GameObject* OrderTarget(const GuestController& guest) {
    engine::GameObject* border = guest.FeelBorder.Get();
    if (border && (engine::RectTransform::Of(*border) || border->GetComponentInChildren<engine::SpriteRenderer>(true)))
        return border;
    return guest.feelTalkPanel ? &guest.feelTalkPanel->GetGameObject() : &guest.GetGameObject();
}

// Compares identity, not contents. The null test comes first because an empty reference in the
// list would otherwise match a null object.
template <class T> bool OnFloorList(const std::vector<engine::Ref<T>>& list, const T* object) {
    return object && std::ranges::any_of(list, [object](const engine::Ref<T>& held) { return held.Get() == object; });
}

} // namespace

// The cast also yields null when the item under this id is not a FactoryItem, so callers have to
// test the result.
FactoryItem* GuideFactory() {
    const FactoryManager* factories = FactoryManager::Instance();
    return factories ? dynamic_cast<FactoryItem*>(factories->GetFactoryItem(kGuideFactory)) : nullptr;
}

void GuideManager::Describe(engine::ComponentFields<GuideManager>& fields) {
    fields.Bind("Panel_Root_guide", &GuideManager::Panel_Root_guide)
        .Bind("guideYingzi", &GuideManager::guideYingzi)
        .Bind("layer_mask", &GuideManager::layer_mask)
        .Bind("layer_xiaomishu", &GuideManager::layer_xiaomishu)
        .Bind("layer_laowang", &GuideManager::layer_laowang)
        .Bind("layer_wait", &GuideManager::layer_wait)
        .Bind("text_xiaomishu", &GuideManager::text_xiaomishu)
        .Bind("text_wait", &GuideManager::text_wait)
        .Bind("btn_goon_xiaomishu", &GuideManager::btn_goon_xiaomishu)
        .Bind("btn_goon_laowang", &GuideManager::btn_goon_laowang)
        .Bind("btn_jump", &GuideManager::btn_jump)
        .Bind("btn_mask", &GuideManager::btn_mask)
        .Bind("Panel_guide_manager", &GuideManager::Panel_guide_manager)
        .Bind("layer_mask_manager", &GuideManager::layer_mask_manager)
        .Bind("layer_xiaomishu_manager", &GuideManager::layer_xiaomishu_manager)
        .Bind("btn_mask_manager", &GuideManager::btn_mask_manager);
}

void GuideManager::Awake() {
    Connect();
}

// Both Awake and Init come here, in either order, and the flag lets only the first call through. A
// second pass would add every button listener again, and one tap on skip would then advance two
// stages.
void GuideManager::Connect() {
    if (connected) return;
    connected = true;
    if (guideYingzi) yingzi = guideYingzi->GetComponent<GuideYingzi>();
    if (layer_xiaomishu) secretaryLayer = layer_xiaomishu->GetComponent<layer_xiaomishu_guide>();
    if (layer_laowang) rivalLayer = layer_laowang->GetComponent<layer_laowang_guide>();
    if (layer_wait) waitLayer = layer_wait->GetComponent<layer_wait_guide>();
    if (layer_xiaomishu_manager) managerSecretary = layer_xiaomishu_manager->GetComponent<layer_wait_guide>();
    if (ObserverManager* bus = ObserverManager::Instance())
        checkGuide = bus->AddListener(ObserverConfig::check_guide, this, &GuideManager::OnHandleSubStep);
    if (btn_goon_xiaomishu) btn_goon_xiaomishu->AddListener([this] { OnClick_goon_xiaomishu(); });
    if (btn_goon_laowang) btn_goon_laowang->AddListener([this] { OnClick_goon_laowang(); });
    if (btn_jump) btn_jump->AddListener([this] { OnClick_jump(); });
    if (btn_mask) btn_mask->AddListener([this] { OnClick_mask(); });
    if (btn_mask_manager) btn_mask_manager->AddListener([this] { OnClick_mask_manager(); });
}

// Connect has to come first: for a finished tutorial Begin ends in OverGuide, which drops the bus
// subscription. In the other order a later Connect would subscribe again after the teardown.
void GuideManager::Init() {
    Connect();
    Begin();
}

bool GuideManager::IsGuideManagerRunning() {
    const GuideManager* guide = Instance();
    return guide && guide->IsGuideManagerIng;
}

// Returns true while the tutorial runs, which is for stages up to 10. From stage 11 on it goes
// straight to OverGuide, not EndGuide, so a restart after the end does not repeat the sign-in
// offer and the rival's visit. If the manager lesson is stored as done, its panel and both
// callbacks are dropped too.
bool GuideManager::Begin() {
    if (GlobalData::GuideStage() <= LastGuideStage) {
        SetShown(Panel_Root_guide, true);
        IsGuiding = true;
        initGuide();
        return true;
    }
    OverGuide();
    if (GlobalData::IsGuideManager()) {
        DestroyManagerPanel();
        IsGuideManagerIng = false;
        GuideManagerBeginCallback = nullptr;
        GuideManagerFinishCallback = nullptr;
    }
    return false;
}

// Clearing the reference makes a repeated call return at the first test, and it is what stops
// BeginGuideManager and guideManager from starting the lesson again.
void GuideManager::DestroyManagerPanel() {
    if (!Panel_guide_manager) return;
    GetWorld().Destroy(*Panel_guide_manager);
    Panel_guide_manager = nullptr;
}

void GuideManager::BeginGuideManager() {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    const FactoryManager* factories = FactoryManager::Instance();
    if (!Panel_guide_manager || !scene || !factories) return;
    auto* shown = dynamic_cast<FactoryItem*>(factories->GetFactoryItem(scene->CurShowFactoryID()));
    if (!shown) return;
    const FactoryData* data = shown->FData();
    // Only a factory with data that is unlocked is used directly; missing data takes the sliding
    // path below, the same as a locked one.
    if (data && data->IsUnlock()) return guideManager(*shown);
    // The callback may run later, so it holds a reference to this object and the factory's id, and
    // looks the factory up again instead of keeping a pointer to it.
    engine::Ref<GuideManager> self(this);
    const int fid = scene->CurFactoryID();
    if (ObserverManager* bus = ObserverManager::Instance())
        bus->Broadcast(ObserverConfig::factory_silder_request, fid, std::function<void()>([self, fid] {
                           const FactoryManager* all = FactoryManager::Instance();
                           auto* item = all ? dynamic_cast<FactoryItem*>(all->GetFactoryItem(fid)) : nullptr;
                           if (self && item) self->guideManager(*item);
                       }));
}

void GuideManager::guideManager(FactoryItem& item) {
    if (!Panel_guide_manager) return;
    // The unit is checked before any state changes, so a factory without units leaves the lesson
    // unstarted and its running flag untouched.
    UnitItem* unit = item.unitItemList.empty() ? nullptr : item.unitItemList.front().Get();
    if (!unit) return;
    IsGuideManagerIng = true;
    guideManagerUnitID = unit->unitID;
    SetShown(Panel_guide_manager, true);
    if (layer_mask_manager) {
        layer_mask_manager->GetGameObject().SetActive(true);
        // Reset closes the hole left by an earlier target before the new one opens. The target is
        // the unit's upgrade armature, or the whole unit when it has none.
        layer_mask_manager->Reset();
        engine::ArmatureComponent* upgrade = unit->armature_shengji_1.Get();
        layer_mask_manager->ChangeTarget_2d(upgrade ? &upgrade->GetGameObject() : &unit->GetGameObject(), 1);
    }
    SetShown(layer_xiaomishu_manager, true);
    if (managerSecretary) managerSecretary->Show(LanguageManager::GetLanguageString(kManagerLine));
}

void GuideManager::OnClick_mask_manager() {
    // The visible secretary layer marks the first step of the lesson. NextGuideManager hides it,
    // so further taps on the overlay do not open the dispatch page again.
    if (!layer_xiaomishu_manager || !layer_xiaomishu_manager->ActiveInHierarchy()) return;
    // The page is requested before NextGuideManager, which looks it up by name to find the button
    // to point at.
    ShowPage_noPool(PageManagerPaiqian::Args{guideManagerUnitID});
    NextGuideManager();
}

void GuideManager::NextGuideManager() {
    const PageManager* pages = PageManager::Instance();
    const auto* dispatch =
        pages ? dynamic_cast<const PageManagerPaiqian*>(pages->GetPage_name(PageConfig::PageManagerPaiqian)) : nullptr;
    // When the page is absent or closed, or has no such button, the overlay keeps its earlier
    // target; the secretary's line is hidden in either case.
    if (dispatch && !dispatch->IsClose && dispatch->btn_paiqian_oneKey && layer_mask_manager) {
        layer_mask_manager->Reset();
        layer_mask_manager->ChangeTarget_ui(&dispatch->btn_paiqian_oneKey->GetGameObject(), 1);
    }
    SetShown(layer_xiaomishu_manager, false);
}

void GuideManager::EndGuideManager() {
    if (!GlobalData::IsGuideManager()) GlobalData::SetIsGuideManager(true);
    DestroyManagerPanel();
    IsGuideManagerIng = false;
    // The exchange empties the member before the call, so the callback runs once even if it leads
    // back here, and a new callback it sets is not wiped afterwards.
    if (auto finish = std::exchange(GuideManagerFinishCallback, nullptr)) finish();
}

void GuideManager::initGuide() {
    ShowMainScreenParts();
    HideAllPanel();
    const int stage = GlobalData::GuideStage();
    if (stage == static_cast<int>(EnGuideStage::tap_order_icon) ||
        stage == static_cast<int>(EnGuideStage::tap_dropped_star)) {
        // The debt is noted before the first attempt: BuildResumeGuest clears it on success,
        // otherwise Update keeps trying. These two stages return without ChangeGuide, so the
        // waiting line shows instead of the secretary's.
        resumeGuestOwed = true;
        BuildResumeGuest();
        Wait(LanguageManager::GetLanguageString(kWaitLine));
        return;
    }
    ChangeGuide();
}

// The scene asks before factory 1 has set up its guests; the guest then comes on the first frame it can.
void GuideManager::BuildResumeGuest() {
    // The stage is read again on each attempt because it can move on while the guest is still
    // owed; outside stages 2 and 3 the debt is dropped and no guest is built.
    const int stage = GlobalData::GuideStage();
    if (stage != static_cast<int>(EnGuideStage::tap_order_icon) &&
        stage != static_cast<int>(EnGuideStage::tap_dropped_star)) {
        resumeGuestOwed = false;
        return;
    }
    FactoryItem* floor = GuideFactory();
    GuestController* guest = floor ? floor->BuildNewGuest() : nullptr;
    // Returning with the flag still set is what makes Update try again on the next frame.
    if (!guest) return;
    fristGuest = guest;
    resumeGuestOwed = false;
}

void GuideManager::Update() {
    if (resumeGuestOwed) BuildResumeGuest();
}

// Shows the layer for the stored stage after hiding all others. 0 plays the story, 1 to 10 show a
// secretary line and 11 ends the tutorial; any other value leaves every layer hidden.
void GuideManager::ChangeGuide() {
    ShowMainScreenParts();
    HideAllPanel();
    const int stage = GlobalData::GuideStage();
    if (stage == static_cast<int>(EnGuideStage::intro)) {
        PlayStory();
    } else if (stage >= static_cast<int>(EnGuideStage::first_guest) && stage <= LastGuideStage) {
        ShowSecretary(stage);
    } else if (stage == static_cast<int>(EnGuideStage::finished)) {
        EndGuide();
    }
}

void GuideManager::PlayStory() {
    SetShown(guideYingzi, true);
    if (!yingzi) return;
    engine::Ref<GuideManager> self(this);
    yingzi->BeginPlay([self] {
        // The stage test keeps a late end of the story from advancing twice. If a skip has already
        // moved the stage from 0 to 1, a second NextStep here would make it 2 and lose the first
        // guest's line.
        if (!self || GlobalData::GuideStage() != static_cast<int>(EnGuideStage::intro)) return;
        SetShown(self->guideYingzi, false);
        self->NextStep();
    });
}

// The stage must be 1 to 10, which ChangeGuide ensures, because the lines are indexed from 0:
// stage 3 reads kLines[2]. Without the layer component the line goes straight into the text field.
void GuideManager::ShowSecretary(int stage) {
    const std::string line = LanguageManager::GetLanguageString(kLines[stage - 1]);
    SetShown(layer_xiaomishu, true);
    if (secretaryLayer)
        secretaryLayer->Show(line);
    else if (text_xiaomishu)
        text_xiaomishu->SetText(line);
    if (stage == static_cast<int>(EnGuideStage::first_guest) ||
        stage == static_cast<int>(EnGuideStage::tap_queue_board))
        Play(EnSound::girlkeke);
}

// Stores the stage first, since ChangeGuide reads it back from GlobalData. Nothing here checks
// which stage is current, so a caller must know that its own stage is the active one. Going from
// 10 to 11 ends the tutorial.
void GuideManager::NextStep() {
    GlobalData::SetGuideStage(GlobalData::GuideStage() + 1);
    ChangeGuide();
}

// An empty line only hides the layers, which gives callers a way to clear the screen without
// changing the stage.
void GuideManager::Wait(const std::string& talk) {
    HideAllPanel();
    if (talk.empty()) return;
    SetShown(layer_wait, true);
    if (waitLayer)
        waitLayer->Show(talk);
    else if (text_wait)
        text_wait->SetText(talk);
}

// Covers the tutorial's own layers only; the root panel stays active and the manager lesson's
// layers are not touched.
void GuideManager::HideAllPanel() {
    SetShown(guideYingzi, false);
    if (layer_mask && layer_mask->GetGameObject().ActiveSelf()) layer_mask->GetGameObject().SetActive(false);
    SetShown(layer_xiaomishu, false);
    SetShown(layer_laowang, false);
    SetShown(layer_wait, false);
}

// Reached from Begin on a finished profile and from EndGuide. Disconnecting keeps later
// check_guide broadcasts from driving a tutorial whose root is destroyed. The root is destroyed
// once, but the main screen calls are repeated on every run.
void GuideManager::OverGuide() {
    IsGuiding = false;
    checkGuide.Disconnect();
    if (Panel_Root_guide) {
        GetWorld().Destroy(*Panel_Root_guide);
        Panel_Root_guide = nullptr;
    }
    ShowMainScreenParts();
    if (PageMain* main = PageMain::Instance.Get()) main->ShowGiftBagPanel();
}

// Runs when ChangeGuide meets stage 11, so after the step from 10. The teardown comes first, then
// the sign-in page opens if the reward day is below the table's maximum and today's reward has not
// been received.
void GuideManager::EndGuide() {
    OverGuide();
    if (GlobalData::LoginRewardDay() < SignInTable::Instance().SigninMaxDay() &&
        !GlobalData::IsReceiveDailyLoginReward())
        ShowPage(PageConfig::PageLoginReward);
    if (NpcManager* npcs = NpcManager::Instance()) npcs->ShowRankNpc();
}

bool GuideManager::IsSecretaryShowing() const {
    return layer_xiaomishu && layer_xiaomishu->ActiveInHierarchy();
}

GuestController* GuideManager::FirstGuest() const {
    return fristGuest.Get();
}

// Hides the line and aims at the stage's object, but does not advance: the stage stays the same
// until NextStep is called.
void GuideManager::OnClick_goon_xiaomishu() {
    Play(EnSound::click_btn);
    SetShown(layer_xiaomishu, false);
    ContinueAt(GlobalData::GuideStage());
}

void GuideManager::ContinueAt(int stage) {
    FactoryItem* floor = GuideFactory();
    switch (static_cast<EnGuideStage>(stage)) {
    // The new guest is kept so that OnClick_mask can forward a tap to it in stage 2; this stage
    // itself aims no spotlight.
    case EnGuideStage::first_guest:
        if (floor) fristGuest = floor->BuildNewGuest();
        AnalyticsManager::Track("Guide_01");
        return;
    case EnGuideStage::tap_order_icon: {
        // The guest at the front of the floor list is the target. With an empty list the guest
        // kept earlier is not replaced, while Spotlight gets null and shows nothing.
        GuestController* guest = floor && !floor->guestList.empty() ? floor->guestList.front().Get() : nullptr;
        if (guest) fristGuest = guest;
        Spotlight(guest ? OrderTarget(*guest) : nullptr);
        AnalyticsManager::Track("Guide_02");
        return;
    }
    case EnGuideStage::tap_dropped_star: {
        engine::GameObject* star = floor && !floor->dropStarList.empty() ? floor->dropStarList.front().Get() : nullptr;
        // Unlike the guest, the kept star is overwritten even with null. The spotlight prefers the
        // star's trigger image and falls back to the star itself.
        fristStar = star;
        const StarClick* click = star ? star->GetComponent<StarClick>() : nullptr;
        Spotlight(click && click->click_trigger_img ? &click->click_trigger_img->GetGameObject() : star);
        AnalyticsManager::Track("Guide_05");
        return;
    }
    case EnGuideStage::tap_queue_board:
        fristEnterLinePanel =
            floor ? floor->GetGameObject().GetComponentInChildren<EnterLinePanelClick>(true) : nullptr;
        Spotlight(fristEnterLinePanel ? &fristEnterLinePanel->GetGameObject() : nullptr);
        AnalyticsManager::Track("Guide_07");
        return;
    default:
        break;
    }
    // Stages 1 to 4 have returned above, so only stages 5 to 10 find a row; for 0 or 11 the loop
    // passes without effect.
    for (const MainScreenAim& aim : kMainScreenAims) {
        if (aim.stage != stage) continue;
        Spotlight(MainScreenNode(aim.path));
        AnalyticsManager::Track(aim.event);
    }
}

// A null target returns before the overlay is switched on, so an overlay that HideAllPanel has
// hidden stays hidden. Otherwise Reset runs before the aim, to darken the overlay and remove the
// last target's hole.
void GuideManager::Spotlight(engine::GameObject* target) {
    if (!layer_mask) return;
    if (!target) {
        engine::Log::Warn("GuideManager: stage {} has nothing to point at; the overlay stays hidden",
                          GlobalData::GuideStage());
        return;
    }
    layer_mask->GetGameObject().SetActive(true);
    layer_mask->Reset();
    layer_mask->ChangeTarget_2d(target, 1);
}

// Forwards the tap according to the stage at the moment of the tap, not the one the spotlight was
// aimed for. Only stages 2 to 4 keep an object to forward to; in other stages the tap is ignored.
void GuideManager::OnClick_mask() {
    const FactoryItem* floor = GuideFactory();
    switch (static_cast<EnGuideStage>(GlobalData::GuideStage())) {
    case EnGuideStage::tap_order_icon:
        // A set reference is not enough, because a pooled guest outlives its visit. The active
        // test rejects one that is put away, and the list test rejects one that is no longer on
        // this floor.
        if (floor && fristGuest && fristGuest->GetGameObject().ActiveInHierarchy() &&
            OnFloorList(floor->guestList, fristGuest.Get()))
            fristGuest->OnClick();
        return;
    case EnGuideStage::tap_dropped_star:
        if (floor && fristStar && fristStar->ActiveInHierarchy() && OnFloorList(floor->dropStarList, fristStar.Get()))
            if (StarClick* click = fristStar->GetComponent<StarClick>()) click->OnClick();
        return;
    case EnGuideStage::tap_queue_board:
        if (fristEnterLinePanel) fristEnterLinePanel->OnPointerClick({});
        return;
    default:
        return;
    }
}

// The story layer is hidden and NextStep called here whether or not the story component exists;
// without it the two story events are sent from this method. From stage 0 the skip leads to stage
// 1.
void GuideManager::OnClick_jump() {
    if (yingzi) {
        yingzi->Jump();
    } else {
        AnalyticsManager::Track("Story_end");
        AnalyticsManager::Track("Story_jump");
    }
    SetShown(guideYingzi, false);
    NextStep();
}

// Takes the ladder stage through its parts: rival_speaks shows the rival, his button leads to
// tap_continue, which points at the ranking page's close button, and tap_rank_close advances, from
// stage 9 to 10.
void GuideManager::OnHandleSubStep(EnGuideInStep subStep) {
    curSubStep = subStep;
    switch (subStep) {
    case EnGuideInStep::rival_speaks:
        HideAllPanel();
        SetShown(layer_laowang, true);
        if (rivalLayer) rivalLayer->Show();
        Play(EnSound::oh1);
        return;
    case EnGuideInStep::tap_continue: {
        AnalyticsManager::Track("Guide_19");
        const PageManager* pages = PageManager::Instance();
        const PageBase* rank = pages ? pages->GetPage_name(PageConfig::PageRank) : nullptr;
        // The close button is searched inside the page found by name. If the page or the button is
        // absent, Spotlight gets null and the overlay is not switched on.
        Spotlight(rank ? FindNode(rank->GetGameObject().GetTransform(), "btn_close") : nullptr);
        return;
    }
    case EnGuideInStep::tap_rank_close:
        AnalyticsManager::Track("Guide_20");
        NextStep();
        return;
    }
}

void GuideManager::OnClick_goon_laowang() {
    // The rival's layer is hidden here because tap_continue, unlike rival_speaks, does not call
    // HideAllPanel; without this line it would stay up together with the spotlight.
    SetShown(layer_laowang, false);
    OnHandleSubStep(EnGuideInStep::tap_continue);
    Play(EnSound::click_btn);
}
