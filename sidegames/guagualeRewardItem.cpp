/*
 * Fills a reward row and starts its pop-in tween; Hide just deactivates the row, and the next Show
 * ends a tween left over.
 */
#include "sidegames/guagualeRewardItem.h"

#include "economy/CarModelManager.h"
#include "engine/components/TransformTweens.h"
#include "engine/components/TweenSystem.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void guagualeRewardItem::Describe(engine::ComponentFields<guagualeRewardItem>& fields) {
    fields.Setting("sprite_coin", &guagualeRewardItem::sprite_coin)
        .Setting("sprite_diamond", &guagualeRewardItem::sprite_diamond)
        .Bind("img_icon", &guagualeRewardItem::img_icon)
        .Bind("text_info", &guagualeRewardItem::text_info);
}

void guagualeRewardItem::Show(int type, float delay, const std::string& info, int modelID) {
    GetGameObject().SetActive(true);
    // `info` counts for coins and diamonds, `modelID` for a manager; the other one is ignored.
    const bool manager = type != 1 && type != 2;
    if (img_icon) {
        img_icon->SetSprite(type == 1   ? sprite_coin
                            : type == 2 ? sprite_diamond
                                        : CarModelManager::GetModelPhoto(modelID));
        // Comes after the sprite, since the size is taken from it.
        img_icon->SetNativeSize();
    }
    if (text_info) text_info->SetText(manager ? CarModelManager::GetModelName(modelID) : info);
    // An earlier pop still waiting or running on this transform would fight the new one over the
    // scale.
    engine::Tweens().KillTarget(engine::TweenKey(GetTransform()));
    // Set at once, so the row stays invisible through the delay.
    GetTransform().SetLocalScale({0, 0, 1});
    engine::DOScale(GetTransform(), 1, PopSeconds).SetDelay(delay).SetEase(engine::Ease::OutBack).SetUpdate(true);
}

void guagualeRewardItem::Hide() {
    GetGameObject().SetActive(false);
}
