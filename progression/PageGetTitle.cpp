/*
 * Shows a title with its coin award and pays it through TitleManager. Open renews the claim, and
 * both buttons go through Pay, which must win that claim before the award is handed out. The
 * advert button carries along the number of the opening it was tapped in, so an answer that
 * arrives late can be told from one that belongs to the popup now shown. Open starts the fireworks
 * and Close stops them.
 */
#include "progression/PageGetTitle.h"

#include "core/GameManager.h"
#include "core/SoundController.h"
#include "engine/platform/Log.h"
#include "engine/res/ComponentFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/TitleManager.h"
#include "progression/TitleTable.h"
#include "services/AdVideoManager.h"
#include "ui/effects/EffectManager.h"
#include "ui/pages/PageManager.h"

namespace {

void Sound(EnSound sound) {
    if (SoundController* player = SoundController::Instance()) player->PlaySound(sound);
}

} // namespace

void PageGetTitle::Describe(engine::ComponentFields<PageGetTitle>& fields) {
    DescribePage(fields);
    fields.Bind("Text_newTitle", &PageGetTitle::Text_newTitle)
        .Bind("Text_award", &PageGetTitle::Text_award)
        .Bind("btn_receive", &PageGetTitle::btn_receive)
        .Bind("btn_receive_5", &PageGetTitle::btn_receive_5);
}

void PageGetTitle::Awake() {
    PageBase::Awake();
    if (btn_receive) btn_receive->AddListener([this] { OnClickReceive(); });
    if (btn_receive_5) btn_receive_5->AddListener([this] { OnClickReceive_5(); });
}

bool PageGetTitle::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    if (opened) claim.Opened();
    const GameSceneData* scene = GameManager::CurGameSceneData;
    // The title comes from argument 0, else from the current scene, else it is 0 when there is no
    // scene. Pay later uses this stored id, so the title shown is also the one paid.
    titleId = GetPageArg<int>(args, 0, PageName).value_or(scene ? scene->CurTitleID() : 0);
    const TitleInfo& info = TitleTable::Instance().GetTitleInfo(titleId);
    award = BigNumber(info.coin);
    if (Text_newTitle) Text_newTitle->SetText(info.name);
    if (Text_award) Text_award->SetText(award.ToString());
    Sound(EnSound::cheer);
    if (EffectManager* effects = EffectManager::Instance()) effects->PlayYanhuaEffect();
    return opened;
}

void PageGetTitle::Pay(int opening, int times) {
    TitleManager* titles = TitleManager::Instance();
    // The manager is tested first, so a missing manager does not use up the claim of this opening.
    if (!titles || !claim.Claim(opening)) return;
    titles->ReceiveAward(titleId, times);
}

void PageGetTitle::OnClickReceive() {
    Pay(claim.Current(), 1);
    Sound(EnSound::click_btn);
    Close(true);
}

void PageGetTitle::OnClickReceive_5() {
    Sound(EnSound::click_btn);
    AdVideoManager::ViewVideoFor(
        *this,
        [this, opening = claim.Current()] {
            // Pay receives the same number, but the Close after it does not depend on its result.
            // Without this return, the answer to an earlier opening would close the popup of a
            // newer one.
            if (opening != claim.Current()) return;
            Pay(opening, AdTimes);
            Close(true);
        },
        [] {
            if (PageManager* pages = PageManager::Instance()) pages->CloseMask();
        },
        AdPlacement);
}

void PageGetTitle::Close(bool isEnableObserverClose) {
    PageBase::Close(isEnableObserverClose);
    if (EffectManager* effects = EffectManager::Instance()) effects->StopYanhuaEffect();
}
