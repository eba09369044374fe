/*
 * Runs a bottom-menu button: its tap, its locked look, its red dot and its opening and closing.
 * btnType selects both the tap's branch in OnClick and the factory the feature waits for, and
 * CurrentFactory supplies the other side of that comparison. Animate tweens the layer while Reflow
 * copies its width to the button's slot and lays out the row again. Awake has to read openWidth
 * before the first Close, since Open stretches back to that value.
 */
#include "ui/pages/Menu_button.h"

#include "core/Announce.h"
#include "core/BattleSaveNewData.h"
#include "core/ERedDotType.h"
#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/LanguageManager.h"
#include "core/ObserverConfig.h"
#include "core/SoundController.h"
#include "economy/FactoryTable.h"
#include "engine/components/TransformTweens.h"
#include "engine/components/TweenSystem.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "sidegames/Battle3Page.h"
#include "ui/UiTweens.h"
#include "ui/pages/FlyMsgManager.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageMain.h"
#include "ui/pages/ShowPage.h"

#include <fmt/format.h>

namespace {

void Click() {
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::click_btn);
}

void ClearDot(ERedDotType dot) {
    Announce(ObserverConfig::redDot_change, dot, false);
}

void Toast(const std::string& text) {
    if (FlyMsgManager* toasts = FlyMsgManager::Instance()) toasts->PlayFlyMsg(text, FlyMsgManager::Delay);
}

int CurrentFactory() {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    // Without scene data the answer is factory 1, which leaves the scratch cards (3) and the
    // business war (4) locked.
    return scene ? scene->CurFactoryID() : 1;
}

} // namespace

void Menu_button::Describe(engine::ComponentFields<Menu_button>& fields) {
    fields
        .Enum("btnType", &Menu_button::btnType,
              {{"shop", emMenuButtonType::shop},
               {"task", emMenuButtonType::task},
               {"manager", emMenuButtonType::manager},
               {"sieve", emMenuButtonType::sieve},
               {"busnessWar", emMenuButtonType::busnessWar}})
        .Bind("rectTransform", &Menu_button::rectTransform)
        .Bind("obj_redDot", &Menu_button::obj_redDot)
        .Bind("layer", &Menu_button::layer)
        .Bind("btn", &Menu_button::btn);
}

void Menu_button::Awake() {
    if (!rectTransform) rectTransform = engine::RectTransform::Of(GetGameObject());
    // Taken while the layer still has its template size; after a Close the width would read 0.
    if (layer) openWidth = layer->SizeDelta().x;
    if (btn) btn->AddListener([this] { OnClick(); });
}

void Menu_button::Start() {
    // Features that wait for no factory neither subscribe nor have their colours touched.
    if (OpeningFactory() == 0) return;
    if (ObserverManager* bus = ObserverManager::Instance())
        unlocks = bus->AddListener(ObserverConfig::factory_unlock, [this](const int&) { ShowLocked(); });
    ShowLocked();
}

int Menu_button::OpeningFactory() const {
    switch (btnType) {
    case emMenuButtonType::sieve:
        return ScratchCardFactory;
    case emMenuButtonType::busnessWar:
        return BusinessWarFactory;
    default:
        return 0;
    }
}

void Menu_button::ShowLocked() {
    if (!layer) return;
    // For the scratch cards, current factory 2 gives 2 < 3 and grey, while 3 gives the normal
    // colours.
    const bool locked = CurrentFactory() < OpeningFactory();
    for (engine::Image* image : layer->GetGameObject().GetComponentsInChildren<engine::Image>(true)) {
        // Images at or below the red dot are passed over, so the dot keeps its colour on a grey
        // button.
        if (!obj_redDot || !image->GetTransform().IsChildOf(obj_redDot->GetTransform())) image->SetGray(locked);
    }
}

std::string Menu_button::LockedText(int factoryId) {
    const FactoryInfo* factory = FactoryTable::Instance().GetFactoryInfo(factoryId);
    // The sentence is translated first and the factory name put in afterwards, so a translation
    // must use no placeholder other than {0}. fmt can check the pattern only during the call, as
    // it is not known at compile time. An unknown factory id leaves the name empty.
    const std::string text =
        fmt::format(fmt::runtime(LanguageManager::GetLanguageString("该功能将在解锁<color=#ffaa00>{0}</color>后开启")),
                    factory ? factory->name : std::string());
    return LanguageManager::GetLanguageString(text);
}

void Menu_button::OnClick() {
    switch (btnType) {
    case emMenuButtonType::shop:
        ShowPage(PageConfig::PageShop);
        return;
    case emMenuButtonType::task:
        ShowPage(PageConfig::PageTask);
        Click();
        ClearDot(ERedDotType::task_red);
        return;
    case emMenuButtonType::manager:
        ShowPage(PageConfig::PageManagerUI);
        Click();
        return;
    case emMenuButtonType::sieve:
        OnClickSieve();
        return;
    case emMenuButtonType::busnessWar:
        OnClickBusinessWar();
        return;
    }
}

void Menu_button::OnClickSieve() {
    // The lock is tested before the hot sale, so a tap on a locked button during a sale gives the
    // unlock toast alone.
    if (CurrentFactory() < ScratchCardFactory) {
        Toast(LockedText(ScratchCardFactory));
        return;
    }
    if (GameManager::IsCrizying) {
        Toast("热卖结束后才能开始抽奖");
        return;
    }
    ShowPage(PageConfig::PageGuagualeAsk);
    if (PageMain* main = PageMain::Instance.Get()) main->HideHand();
    Click();
    ClearDot(ERedDotType::sieve_red);
}

void Menu_button::OnClickBusinessWar() {
    if (CurrentFactory() < BusinessWarFactory) {
        Toast(LockedText(BusinessWarFactory));
        return;
    }
    const int contest = GlobalData::CurBattleSaveNewData().CurBattleIndex();
    // A negative index stands for no contest; 0 is a valid one and opens the running contest's
    // page.
    if (contest < 0)
        ShowPage(PageConfig::PAGE_BATTLE_1);
    else
        ShowPage(Battle3Page::Args{contest});
    ClearDot(ERedDotType::battle_red);
    Click();
}

bool Menu_button::RedDotIsShow() const {
    // A button without a dot reports it as not shown.
    return obj_redDot && obj_redDot->ActiveSelf();
}

void Menu_button::ShowRedDot() {
    if (obj_redDot) obj_redDot->SetActive(true);
}

void Menu_button::HideRedDot() {
    if (obj_redDot) obj_redDot->SetActive(false);
}

void Menu_button::Open() {
    Animate(1, openWidth);
}

void Menu_button::Close() {
    Animate(0, 0);
}

void Menu_button::Animate(float scaleX, float width) {
    if (!layer) return;
    engine::Transform& transform = layer->GetTransform();
    // Ends tweens still keyed to this transform, so that an Open during a Close does not leave two
    // tweens pulling the scale in opposite directions.
    engine::Tweens().KillTarget(engine::TweenKey(transform));
    isPlaying = true;
    // Only x is animated; y and z are carried over from the current scale.
    const engine::Vector3 scale = transform.LocalScale();
    engine::DOScale(transform, engine::Vector3{scaleX, scale.y, scale.z}, AnimationSeconds).SetUpdate(true);
    engine::Ref<Menu_button> self(this);
    // The size tween alone carries the callbacks, as the slot follows the width and not the scale.
    // They hold a reference tested at each call, because the button may be gone before the tween
    // ends.
    DOSizeDelta(*layer, {width, Height}, AnimationSeconds)
        .SetUpdate(true)
        .OnUpdate([self] {
            if (self) self->Reflow();
        })
        .OnComplete([self] {
            if (!self) return;
            self->Reflow();
            // Cleared after the last Reflow, so isPlaying stays true until the row has taken its
            // final widths.
            self->isPlaying = false;
        });
}

void Menu_button::Reflow() {
    if (!rectTransform || !layer) return;
    // The slot takes the layer's width and keeps its own height: with the layer squeezed to 30,
    // the slot is 30 wide too.
    rectTransform->SetSizeDelta({layer->SizeDelta().x, rectTransform->SizeDelta().y});
    if (const engine::Transform* parent = GetTransform().Parent()) {
        // Laid out at once, so the neighbouring buttons move in the same step as this one.
        if (auto* group = parent->GetGameObject().GetComponent<engine::LayoutGroup>()) group->LayoutNow();
    }
}
