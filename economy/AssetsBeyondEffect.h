#pragma once
// AssetsBeyondEffect: the wealth race played when a locked factory's conditions are first all met: the player's bar
// grows past one or two rivals of the wealth ladder (RankTable::FactoryRival of the current factory), swapping
// places with each as it passes (0.3 s), then closes and calls back.
// - Without the first rival it closes at once (the callback still runs); without the second it races one.
// - It closes only when the player's 5-second roll ends with no rival left; every motion runs on unscaled time.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/effects/EffectParts.h"

#include <functional>

namespace engine {
template <class T> class ComponentFields;
}
class assetsItem;

class AssetsBeyondEffect : public engine::Behaviour, public AssetsOvertaking {
public:
    static constexpr float SwapSeconds = 0.3f;

    engine::Ref<assetsItem> item_1;
    engine::Ref<assetsItem> item_2;
    engine::Ref<assetsItem> item_3;
    std::function<void()> completeCallback;
    engine::Ref<assetsItem> curWaitBeyondItem;
    engine::Ref<assetsItem> myItem;
    int curIndex = 0;
    bool isBeyonding = false;

    void SetCompleteCallback(std::function<void()> callback) override { completeCallback = std::move(callback); }
    void InitData() override;
    void playChange();
    void updateCurWaitBeyondItem();
    void itemCompleteCallback();
    void Close();
    void recovery();

    static void Describe(engine::ComponentFields<AssetsBeyondEffect>& fields);

protected:
    void Start() override;
    void Update() override;
};
