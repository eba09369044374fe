#pragma once
// Panel_braxil: the VIP customer on the main screen: his arrival icon with its answer ring, and his visit to the
// newest factory, paying out as he throws his money.
// - The timing is BraxilSchedule's: an icon every two to three minutes after the tutorial while visits are left
//   today, waiting 30 s; a 40 s visit. Arrivals, the ring and the visit run on unscaled time; the first "hold"
//   waits 0.3 s of game time.
// - A tap on the waiting icon sends it away and asks for the invitation page. Accepting there announces
//   show_npc_braxil, which starts the visit: a waiting icon leaves, the reward (ten minutes of income) is fixed,
//   and each "start" beat of his body pays reward / 56.25 from his centre; on the newest factory's screen the
//   amount floats over him and coins fly to the counter.
// - His body is a VIP visitor of the floor's NpcManager, or, without one, his own figure (BraxilFigure); his line
//   comes from the NpcManager. While he is on stage (NpcManager::npc_braxil_activating) the icon neither comes nor
//   answers taps, and the shop's summon is refused. A second reception ends the first visit (his body goes back) before
//   the next one starts.
// - The visit's end takes his body back, restarts the arrival count and asks for the summary page with the reward.
//   If the panel goes away mid-visit, his body goes back and the flag is cleared.
#include "core/BigNumber.h"
#include "core/ObserverManager.h"
#include "engine/coro/Coroutine.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "sidegames/BraxilSchedule.h"
#include "ui/pages/MainScreenParts.h"

#include <functional>
#include <memory>

namespace engine {
class Button;
class Image;
class ParticleSystem;
class RectTransform;
template <class T> class ComponentFields;
} // namespace engine
class BraxilVisitor;
class ShakeEffect;

class Panel_braxil : public engine::Behaviour, public BraxilPanel {
public:
    static constexpr float SlideSeconds = 0.5f;
    static constexpr float BubbleSeconds = 0.3f;
    static constexpr float HoldDelaySeconds = 0.3f;
    static constexpr float RingRadius = 50;
    static constexpr int RewardSeconds = 600;
    static constexpr int PiaoZiFontSize = 36;
    static constexpr int FlyCoins = 20;
    static constexpr int GuideOverStep = 10;

    engine::Ref<engine::Image> img_head_braxil;
    engine::Ref<engine::Image> img_progress_braxil;
    engine::Ref<engine::RectTransform> paopao;
    engine::Ref<ShakeEffect> shakeEffect;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Vector2 hidePos; // the template's place, off the screen's left side, read at Awake
    engine::Ref<engine::ParticleSystem> effect;
    engine::Ref<engine::Button> btn_braxil;
    // Makes the VIP's body for a visit; empty: the floor's visitors, else his figure.
    std::function<std::unique_ptr<BraxilVisitor>()> visitorMaker;

    Panel_braxil();
    ~Panel_braxil() override;

    void ShowBraxilUI() override;
    bool IsBraxilActivating() const override;
    void CloseBraxilUI();
    void OnClick();
    void onHandleShowNpc();
    BigNumber getBraxilReward() const;
    static engine::Vector2 CircularPos(float angle);

    const BraxilSchedule& Schedule() const { return schedule; }
    BraxilVisitor* Visitor() const { return npc_braxil.get(); }

    static void Describe(engine::ComponentFields<Panel_braxil>& fields);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void ShowNPC();
    std::unique_ptr<BraxilVisitor> TakeVisitor();
    void Pay();
    void EndVisit();
    // His body goes back without a summary.
    void SendAway();
    void ShowRing();
    bool MayCome() const;
    void KillPanelTweens();
    engine::Coroutine HoldLater(int visit);

    BraxilSchedule schedule;
    std::unique_ptr<BraxilVisitor> npc_braxil;
    int visitSerial = 0;
    Subscription showNpc;
};
