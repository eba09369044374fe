/*
 * Drives the VIP's icon and visit from one Update, which feeds BraxilSchedule the frame time and
 * carries out the step it returns. While npc_braxil holds a body only the visit advances;
 * otherwise the arrival count and the icon's ring do. The show_npc_braxil event moves from icon to
 * visit, after which the body's frame action calls Pay. EndVisit and OnDisable both go through
 * SendAway, which releases the body and clears the shared flag NpcManager::npc_braxil_activating.
 */
#include "sidegames/Panel_braxil.h"

#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "core/SoundController.h"
#include "economy/FactoryItem.h"
#include "economy/FactoryManager.h"
#include "engine/components/TransformTweens.h"
#include "engine/components/TweenSystem.h"
#include "engine/coro/Wait.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render2d/ParticleSystem.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "floor/NpcManager.h"
#include "sidegames/BraxilFigure.h"
#include "sidegames/NpcBraxilVisitor.h"
#include "sidegames/PageBraxilResult.h"
#include "ui/UiTweens.h"
#include "ui/decorators/ShakeEffect.h"
#include "ui/effects/EffectManager.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/ShowPage.h"

#include <cmath>

namespace {

constexpr float kPi = 3.1415927f;
constexpr const char* kHold = "hold";

void PlaySound(EnSound sound) {
    if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound(sound);
}

} // namespace

void Panel_braxil::Describe(engine::ComponentFields<Panel_braxil>& fields) {
    fields.Bind("img_head_braxil", &Panel_braxil::img_head_braxil)
        .Bind("img_progress_braxil", &Panel_braxil::img_progress_braxil)
        .Bind("paopao", &Panel_braxil::paopao)
        .Bind("shakeEffect", &Panel_braxil::shakeEffect)
        .Bind("effect", &Panel_braxil::effect)
        .Bind("btn_braxil", &Panel_braxil::btn_braxil);
}

Panel_braxil::Panel_braxil() : schedule(engine::Random::Global()) {}

// Defined here because the unique_ptr member needs the complete BraxilVisitor type to delete it,
// and the header only declares that class.
Panel_braxil::~Panel_braxil() = default;

void Panel_braxil::Awake() {
    rectTransform = engine::RectTransform::Of(GetGameObject());
    schedule.time = 0;
    // Read before any slide moves the panel, as each later show and close uses this place as its
    // off-screen end.
    if (rectTransform) hidePos = rectTransform->AnchoredPosition();
    if (btn_braxil) btn_braxil->AddListener([this] { OnClick(); });
}

void Panel_braxil::Start() {
    if (effect) effect->Stop();
    if (ObserverManager* bus = ObserverManager::Instance())
        showNpc = bus->AddListener(ObserverConfig::show_npc_braxil, this, &Panel_braxil::onHandleShowNpc);
    if (rectTransform) rectTransform->SetAnchoredPosition(hidePos);
}

bool Panel_braxil::MayCome() const {
    // The comparison is strict: with GuideOverStep at 10, stage 10 still blocks the icon and stage
    // 11 lets it come.
    return GlobalData::GuideStage() > GuideOverStep && GlobalData::DailyCanBraxilNum() > 0;
}

void Panel_braxil::Update() {
    const float delta = static_cast<float>(GetWorld().GetTime().UnscaledDeltaTime());
    if (npc_braxil) {
        switch (schedule.AdvanceVisit(delta, npc_braxil->AnimationIsPlaying())) {
        case BraxilSchedule::Step::playHold:
            npc_braxil->PlayAnimation(kHold);
            break;
        case BraxilSchedule::Step::visitOver:
            EndVisit();
            break;
        default:
            break;
        }
        // Leaving here keeps the arrival count and the ring still for as long as a body is on
        // stage.
        return;
    }
    switch (schedule.Advance(delta, MayCome())) {
    case BraxilSchedule::Step::showIcon:
        ShowBraxilUI();
        break;
    case BraxilSchedule::Step::iconTimedOut:
        CloseBraxilUI();
        break;
    default:
        break;
    }
    if (schedule.IsIconWaiting()) ShowRing();
}

void Panel_braxil::ShowRing() {
    const float fill = schedule.RingFill();
    if (img_progress_braxil) img_progress_braxil->SetFillAmount(fill);
    if (!effect) return;
    // The 90 degrees put the start of the circle at its top. A fill of 0 gives (0, 50), 0.25 gives
    // 180 degrees and so (-50, 0), and 1 comes round to the top again.
    const engine::Vector2 at = CircularPos(360 * fill + 90);
    effect->GetTransform().SetLocalPosition({at.x, at.y, 0});
}

engine::Vector2 Panel_braxil::CircularPos(float angle) {
    const float radians = angle * kPi / 180;
    return {RingRadius * std::cos(radians), RingRadius * std::sin(radians)};
}

// Run before each new slide, so that a half-finished show and a close do not both pull at the
// panel's position.
void Panel_braxil::KillPanelTweens() {
    engine::Tweens().KillTarget(engine::TweenKey(GetTransform()));
    if (paopao) engine::Tweens().KillTarget(engine::TweenKey(paopao->GetTransform()));
}

void Panel_braxil::ShowBraxilUI() {
    if (NpcManager::npc_braxil_activating) return;
    KillPanelTweens();
    if (rectTransform) {
        rectTransform->SetAnchoredPosition(hidePos);
        // The completion callback holds its own Ref and tests it again, because the bubble may be
        // gone by the time the slide ends. The bubble starts at scale 0 and pops up only once the
        // panel is in place.
        const engine::Ref<engine::RectTransform> bubble = paopao;
        if (bubble) bubble->GetTransform().SetLocalScale({0, 0, 1});
        DOAnchorPosX(*rectTransform, 0, SlideSeconds).SetUpdate(true).OnComplete([bubble] {
            if (bubble)
                engine::DOScale(bubble->GetTransform(), 1, BubbleSeconds)
                    .SetEase(engine::Ease::OutBounce)
                    .SetUpdate(true);
        });
    }
    schedule.IconShown();
    if (effect) effect->Play();
    ShowRing();
    if (shakeEffect) shakeEffect->PlayEffect();
}

void Panel_braxil::CloseBraxilUI() {
    if (effect) effect->Stop();
    KillPanelTweens();
    if (rectTransform) DOAnchorPosX(*rectTransform, hidePos.x, SlideSeconds).SetUpdate(true);
    schedule.IconLeft();
    if (shakeEffect) shakeEffect->StopEffect();
}

void Panel_braxil::OnClick() {
    // Checked here as well as in the schedule, since the button can still be hit while the icon
    // slides away.
    if (NpcManager::npc_braxil_activating || !schedule.IsIconWaiting()) return;
    CloseBraxilUI();
    ShowPage(PageConfig::PageBraxil);
    PlaySound(EnSound::datuhao);
}

// Income over RewardSeconds, or zero without a FactoryManager.
BigNumber Panel_braxil::getBraxilReward() const {
    const FactoryManager* factories = FactoryManager::Instance();
    return factories ? factories->GetIncome(RewardSeconds) : BigNumber::Zero;
}

void Panel_braxil::onHandleShowNpc() {
    // The order matters: the earlier body is released before npc_braxil is overwritten, and the
    // schedule gets its reward before ShowNPC connects the frame action that pays from it.
    if (npc_braxil) SendAway();
    if (schedule.IsIconWaiting()) CloseBraxilUI();
    schedule.VisitStarted(getBraxilReward());
    ShowNPC();
}

bool Panel_braxil::IsBraxilActivating() const {
    return NpcManager::npc_braxil_activating;
}

// Tries visitorMaker first, then the floor's NpcManager, then a BraxilFigure of his own. ShowNPC
// uses the result without a test, so a custom maker has to return a body.
std::unique_ptr<BraxilVisitor> Panel_braxil::TakeVisitor() {
    if (visitorMaker) return visitorMaker();
    if (NpcManager* visitors = NpcManager::Instance())
        if (NPC* npc = visitors->GetNPC(EmNPCType::braxil)) return std::make_unique<NpcBraxilVisitor>(*npc);
    engine::Log::Warn("Panel_braxil: no VIP visitor on this floor; his own figure comes");
    return std::make_unique<BraxilFigure>(GetWorld());
}

void Panel_braxil::ShowNPC() {
    npc_braxil = TakeVisitor();
    const GameSceneData* scene = GameManager::CurGameSceneData;
    const FactoryManager* factories = FactoryManager::Instance();
    auto* factory =
        scene && factories ? dynamic_cast<FactoryItem*>(factories->GetFactoryItem(scene->CurFactoryID())) : nullptr;
    // Without a scene, a factory, its layer or its stand the visit still goes on and still pays;
    // only the placing is skipped.
    if (factory && factory->factoryLayer && factory->pos_npc_braxil)
        npc_braxil->Place(factory->factoryLayer->GetTransform(), *factory->pos_npc_braxil);
    else
        engine::Log::Warn("Panel_braxil: the newest factory has no VIP stand; he stands where he was made");
    npc_braxil->SetFrameAction([this] { Pay(); });
    if (const NpcManager* visitors = NpcManager::Instance()) npc_braxil->Talk(visitors->GetBraxilTalk(), true);
    // Each visit takes a new serial, and SendAway raises it too. If visit 1 is cut short the
    // serial becomes 2 and the next visit gets 3, so the first coroutine, still holding 1, wakes
    // up and leaves the new body alone.
    StartCoroutine(HoldLater(++visitSerial));
    NpcManager::npc_braxil_activating = true;
}

engine::Coroutine Panel_braxil::HoldLater(int visit) {
    co_await engine::WaitForSeconds(HoldDelaySeconds);
    if (npc_braxil && visit == visitSerial) npc_braxil->PlayAnimation(kHold);
}

void Panel_braxil::Pay() {
    // The beat is taken from the schedule before the checks, so it is used up even when nothing is
    // paid.
    const BigNumber part = schedule.Beat();
    if (!npc_braxil || part <= BigNumber::Zero) return;
    GameManager::AddCoin(part, true, false, false, true, npc_braxil->CentrePoint());
    const GameSceneData* scene = GameManager::CurGameSceneData;
    // The body is looked up again after AddCoin rather than assumed to be still there. From here
    // on it is only show: the coins are already added, whichever factory is on screen.
    engine::GameObject* body = npc_braxil ? npc_braxil->Object() : nullptr;
    if (!scene || scene->CurShowFactoryID() != scene->CurFactoryID() || !body) return;
    if (EffectManager* effects = EffectManager::Instance()) {
        effects->PlayPiaoZiEffect(part.ToString(), body, true, PiaoZiFontSize);
        effects->PlayFlyCoin_UI(FlyCoins, effects->coinFlyTarget.Get(), body, true);
    }
}

// Can be called with no body on stage; it still outdates a pending HoldLater and clears the flag.
void Panel_braxil::SendAway() {
    ++visitSerial;
    if (npc_braxil) {
        npc_braxil->StopAnimation();
        npc_braxil->Recycle();
        npc_braxil.reset();
    }
    NpcManager::npc_braxil_activating = false;
}

void Panel_braxil::EndVisit() {
    SendAway();
    schedule.VisitEnded();
    // The reward is read after VisitEnded, so VisitEnded must leave it intact.
    ShowPage(PageBraxilResult::Args{schedule.Reward()});
}

void Panel_braxil::OnDisable() {
    // Without a visit the schedule is left untouched. With one, it ends as in EndVisit but opens
    // no summary page.
    if (!npc_braxil) return;
    SendAway();
    schedule.VisitEnded();
}
