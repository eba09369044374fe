/*
 * Engages the secretary for a watched advert or a share, both of which end in onSuccess. Open
 * resets the page for one grant and picks the label from the time left; onSuccess adds the time,
 * announces the quest and, if she was idle, collects the dropped stars before closing. The paid
 * flag is shared by both routes, so an advert and a share in one opening grant once.
 */
#include "ui/boosts/PageSecretary.h"

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "core/LocalSave.h"
#include "core/ObserverConfig.h"
#include "economy/FactoryManager.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "services/AdVideoManager.h"
#include "services/ShareManager.h"
#include "ui/boosts/BoostTime.h"
#include "ui/boosts/PageControls.h"

void PageSecretary::Describe(engine::ComponentFields<PageSecretary>& fields) {
    DescribePage(fields);
    fields.Bind("text_btn", &PageSecretary::text_btn)
        .Bind("btn_weituo", &PageSecretary::btn_weituo)
        .Bind("btn_share", &PageSecretary::btn_share);
}

void PageSecretary::Awake() {
    PageBase::Awake();
    PageControls::OnClick(btn_weituo, [this] { OnClick_weituo(); });
    PageControls::OnClick(btn_share, [this] { OnClick_share(); });
}

bool PageSecretary::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    if (btn_share) btn_share->GetGameObject().SetActive(false);
    const GameSceneData* scene = GameManager::CurGameSceneData;
    const bool idle = !scene || scene->MishuTime() <= 0;
    if (text_btn) text_btn->SetText(LanguageManager::GetLanguageString(idle ? "委托秘书" : "+15分钟"));
    paid = false;
    return opened;
}

void PageSecretary::OnClick_weituo() {
    AdVideoManager::ViewVideoFor(
        *this, [this] { onSuccess(); }, {}, "Ad_secretary_open");
    PageControls::PlayClick();
}

void PageSecretary::OnClick_share() {
    if (ShareManager* share = ShareManager::Instance()) {
        // The callbacks hold a checked reference, since the share may answer after the page has
        // gone. A success also needs the page active on screen, while a failure does not.
        engine::Ref<PageSecretary> self(this);
        share->Share(
            [self] {
                if (self && self->GetGameObject().ActiveInHierarchy()) self->onSuccess_share();
            },
            [self] {
                if (self) self->onFail_share();
            });
    }
    PageControls::PlayClick();
}

void PageSecretary::onSuccess() {
    // Reached by a share as well as by an advert: the time, the quest and the stars picked up are stored together.
    const LocalSave::OneCommit commit;
    if (paid) return;
    paid = true;
    // The result is the time left before the addition: 0 means she was idle and the pickup below
    // runs, while 300 means she was already working and it is skipped.
    const int old = BoostTime::AddSecretary();
    if (ObserverManager* bus = ObserverManager::Instance())
        bus->Broadcast(ObserverConfig::mainLine_notice_over, MainLineQuest);
    if (old <= 0)
        if (const FactoryManager* factories = FactoryManager::Instance()) factories->AutoPickupDropStar();
    Close(true);
}
