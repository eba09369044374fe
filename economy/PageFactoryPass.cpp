/*
 * Fills the celebration page when it opens and runs its moving parts until it closes. Open writes
 * the texts and photo, picks the two rival figures from the current factory, and starts the
 * fireworks and sound. Each light sways through a chain of tweens in which the end of one starts
 * the next. Close breaks these chains, closes the base page and then stops the fireworks and
 * figures.
 */
#include "economy/PageFactoryPass.h"

#include "core/GameManager.h"
#include "core/GeneralUtils.h"
#include "core/SoundController.h"
#include "economy/EconomyUi.h"
#include "engine/components/ArmatureComponent.h"
#include "engine/components/TransformTweens.h"
#include "engine/components/TweenSystem.h"
#include "engine/platform/Random.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "floor/NpcManager.h"
#include "progression/RankData.h"
#include "progression/RankManager.h"
#include "progression/RankTable.h"
#include "progression/TitleManager.h"
#include "ui/effects/EffectManager.h"

#include <fmt/format.h>

using namespace economy_ui;

void PageFactoryPass::Describe(engine::ComponentFields<PageFactoryPass>& fields) {
    DescribePage(fields);
    fields.Bind("lights", &PageFactoryPass::lights)
        .Bind("text_title", &PageFactoryPass::text_title)
        .Bind("text_cur_coin", &PageFactoryPass::text_cur_coin)
        .Bind("text_shengjia", &PageFactoryPass::text_shengjia)
        .Bind("img_role_1", &PageFactoryPass::img_role_1)
        .Bind("armature_rank_1", &PageFactoryPass::armature_rank_1)
        .Bind("armature_rank_2", &PageFactoryPass::armature_rank_2)
        .Bind("armature_rank_3", &PageFactoryPass::armature_rank_3);
}

bool PageFactoryPass::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    PlayLight();
    if (const TitleManager* titles = TitleManager::Instance()) SetText(text_title, titles->CurTitleInfo().name);
    RankManager* ranks = RankManager::Instance();
    // Without a rank record both coin texts keep what they had.
    if (RankData* me = ranks ? ranks->GetMyRankData() : nullptr) {
        SetText(text_cur_coin, me->CoinNum().ToString());
        SetText(text_shengjia, (me->CoinNum() - me->CoinNum_old()).ToString());
        // Must come after the rise is shown, since it moves the base. With 500 stored and 800 now,
        // the page shows a rise of 300, and opening it again at 800 shows 0.
        me->SetCoinNum_old(me->CoinNum());
    }
    SetPhoto(img_role_1, GeneralUtils::GetSelfPhoto());
    const GameSceneData* scene = GameManager::CurGameSceneData;
    // Factory 1 stands in when no scene data is set.
    const int f = scene ? scene->CurFactoryID() : 1;
    const int a = NpcManager::FixRankNpcID(RankTable::FactoryRival(f, 1));
    const int b = NpcManager::FixRankNpcID(RankTable::FactoryRival(f, 2));
    if (armature_rank_1) armature_rank_1->GetArmature().Play();
    // The rival figures' animations are named by the NPC id in decimal, so the id that
    // FixRankNpcID returns must have an animation of that name.
    if (armature_rank_2) armature_rank_2->GetArmature().Play(fmt::format("{}", a), -1);
    if (armature_rank_3) armature_rank_3->GetArmature().Play(fmt::format("{}", b), -1);
    if (EffectManager* effects = EffectManager::Instance()) effects->PlayYanhuaEffect();
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::NO1);
    return opened;
}

void PageFactoryPass::PlayLight() {
    for (const auto& light : lights) {
        if (light) LightRotate(*light);
    }
}

// Turns the light to a random angle and calls itself again on completion, so one call keeps a
// light swaying until the page closes.
void PageFactoryPass::LightRotate(engine::Transform& light) {
    const float angle = static_cast<float>(engine::Random::Global().Range(-30, 30));
    const engine::Ref<PageFactoryPass> self(this);
    const engine::Ref<engine::Transform> turning(&light);
    engine::DORotateZ(light, angle, LightSeconds)
        .SetEase(engine::Ease::Linear)
        .SetUpdate(true)
        .OnComplete([self, turning] {
            // The callback can run after the page or the light has gone, so both references are
            // tested before use; IsClose ends the chain on a page that still exists.
            if (self && turning && !self->IsClose) self->LightRotate(*turning);
        });
}

void PageFactoryPass::StopLight() {
    for (const auto& light : lights) {
        if (light) engine::Tweens().KillTarget(engine::TweenKey(*light));
    }
}

void PageFactoryPass::Close(bool isEnableObserverClose) {
    // The tweens are ended before the base page closes, so no light is left turning on a closed
    // page.
    StopLight();
    PageBase::Close(isEnableObserverClose);
    EffectManager* effects = EffectManager::Instance();
    if (effects) {
        effects->StopYanhuaEffect();
        effects->PlayXiala("");
    }
    for (const auto& figure : {armature_rank_1, armature_rank_2, armature_rank_3}) {
        if (figure) figure->GetArmature().Stop();
    }
}
