#pragma once
// GuideManager: the tutorial that leads a new player through the first factory, one stage at a time.
// - The stage is GlobalData::GuideStage, stored at every step, so a restart resumes there: stages 2 and 3 resume
//   with a new guest in factory 1 and the waiting line, every other stage with its secretary line again.
// - Each stage shows the secretary's line; its continue button aims the spotlight at the one object to tap
//   (stages 2 to 10). The sites of the game call NextStep (on Instance(), absent: nothing) when the player did
//   what the stage asks; each tests its own stage. A tap on the dark overlay is forwarded to the kept guest, star
//   or queue board of stages 2 to 4, only while that object is still the one kept (a pooled object handed out
//   again counts as gone).
// - A stage whose target this build lacks shows its line and no overlay, so the floor stays playable.
// - Stage 0 plays the intro story; its end or its skip moves on.
// - Stage 11 ends it: the tutorial's layers go, the full interface shows, the sign-in offer opens when due and the
//   ladder's rival visits.
// - The manager lesson (once per profile, after the first manager): BeginGuideManager points at the first unit of
//   the factory on screen (sliding to the scene's factory first when that one is locked) with the secretary's line;
//   a tap on its overlay opens the unit's dispatch page and points at one-key dispatch, whose use ends the lesson.
//   It does nothing once its panel is gone or with no factory on screen.
// - Guests and stars are pooled: a kept one counts only while it is active and still on factory 1's floor lists.
// - GuideManagerBeginCallback holds a start of the manager lesson put off while a page was open; the page manager
//   runs it, once, when the last page closes. Main thread only.
#include "core/ObserverManager.h"
#include "core/SingletonMoonBehaviour.h"
#include "engine/scene/Ref.h"
#include "progression/EnGuideStage.h"

#include <functional>
#include <string>

namespace engine {
template <class T> class ComponentFields;
class Button;
class GameObject;
class Text;
} // namespace engine

class CircleShaderController;
class GuideYingzi;
class layer_laowang_guide;
class layer_wait_guide;
class layer_xiaomishu_guide;
class EnterLinePanelClick;
class FactoryItem;
class GuestController;

class GuideManager : public SingletonMoonBehaviour<GuideManager> {
public:
    static constexpr int LastGuideStage = static_cast<int>(EnGuideStage::tap_main_line);

    // --- from the template
    engine::Ref<engine::GameObject> Panel_Root_guide;
    engine::Ref<engine::GameObject> guideYingzi;
    engine::Ref<CircleShaderController> layer_mask;
    engine::Ref<engine::GameObject> layer_xiaomishu;
    engine::Ref<engine::GameObject> layer_laowang;
    engine::Ref<engine::GameObject> layer_wait;
    engine::Ref<engine::Text> text_xiaomishu;
    engine::Ref<engine::Text> text_wait;
    engine::Ref<engine::Button> btn_goon_xiaomishu;
    engine::Ref<engine::Button> btn_goon_laowang;
    engine::Ref<engine::Button> btn_jump;
    engine::Ref<engine::Button> btn_mask;
    // The manager lesson's panel, its overlay and its secretary line, when the scene has them.
    engine::Ref<engine::GameObject> Panel_guide_manager;
    engine::Ref<CircleShaderController> layer_mask_manager;
    engine::Ref<engine::GameObject> layer_xiaomishu_manager;
    engine::Ref<engine::Button> btn_mask_manager;

    // Run when the manager lesson ends; nothing sets it yet.
    std::function<void()> GuideManagerFinishCallback;
    std::function<void()> GuideManagerBeginCallback;
    EnGuideInStep curSubStep = EnGuideInStep::rival_speaks;
    bool IsGuiding = false;
    bool IsGuideManagerIng = false;
    int guideManagerUnitID = 0;

    void Init();
    bool Begin();
    void initGuide();
    void ChangeGuide();
    void NextStep();
    void Wait(const std::string& talk);
    void HideAllPanel();
    void OverGuide();
    void OnHandleSubStep(EnGuideInStep subStep);

    void OnClick_goon_xiaomishu();
    void OnClick_goon_laowang();
    void OnClick_jump();
    void OnClick_mask();
    void OnClick_mask_manager();

    void BeginGuideManager();
    void guideManager(FactoryItem& item);
    void NextGuideManager();
    // Ends the manager lesson: stores it as done (once), removes its panel and runs the finish callback, then clears
    // it; called on every one-key dispatch, so a later call changes nothing.
    void EndGuideManager();

    bool IsSecretaryShowing() const;
    // Whether the scene's guide runs the manager lesson; false without a guide.
    static bool IsGuideManagerRunning();
    GuestController* FirstGuest() const;

    static void Describe(engine::ComponentFields<GuideManager>& fields);

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowSecretary(int stage);
    // Resets the spotlight and aims it; an absent target hides the overlay instead.
    void Spotlight(engine::GameObject* target);
    void ContinueAt(int stage);
    void BuildResumeGuest();
    void EndGuide();
    // Joins check_guide and the layers' buttons, once (the scene may ask before Awake).
    void Connect();

    void PlayStory();
    void DestroyManagerPanel();

    engine::Ref<GuideYingzi> yingzi;
    engine::Ref<layer_xiaomishu_guide> secretaryLayer;
    engine::Ref<layer_laowang_guide> rivalLayer;
    engine::Ref<layer_wait_guide> waitLayer;
    engine::Ref<layer_wait_guide> managerSecretary;
    engine::Ref<GuestController> fristGuest;
    engine::Ref<engine::GameObject> fristStar;
    engine::Ref<EnterLinePanelClick> fristEnterLinePanel;
    Subscription checkGuide;
    bool connected = false;
    bool resumeGuestOwed = false;
};

// Factory 1's floor, or null.
FactoryItem* GuideFactory();
