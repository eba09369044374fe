#pragma once
// assetsItem: one bar of the wealth race: a face, a name, the wealth and a bar 38 high.
// - A rival's bar stands still at a share of the full width with its wealth hidden; the player's grows from 0 to
//   the full width in 5 s of unscaled time while its wealth rolls up, then completeCallback runs.
#include "core/BigNumber.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/ImageFit.h"

#include <functional>
#include <string>

namespace engine {
class Image;
class RectTransform;
class Text;
template <class T> class ComponentFields;
} // namespace engine
class RankData;

class assetsItem : public engine::Behaviour {
public:
    static constexpr float RollSeconds = 5;
    static constexpr float BarHeight = 38;
    static constexpr const char* RollId = "assetsItem_assetText";

    engine::Ref<engine::Image> img_head;
    engine::Ref<engine::Text> text_name;
    engine::Ref<engine::Text> text_assets;
    engine::Ref<engine::Text> text_assets_title;
    engine::Ref<engine::Image> img_progress;
    float progressLength = 380;
    BigNumber curAssets;
    BigNumber assets;
    std::function<void()> completeCallback;
    float curProgress = 0;
    int rankID = 0;

    void SetRank(const RankData& data, float t);
    void SetMe();
    void BeginProgress();
    void assetsRoll(const BigNumber& oldNum, const BigNumber& newNum);
    void Recovery();

    static void Describe(engine::ComponentFields<assetsItem>& fields);

private:
    void SetBar(float width);
    void ShowHead(const std::string& sprite);

    // The player's portrait is far larger than a rival's head: at its own size it would cover the names of the
    // bars beside it.
    ImageFit headFit;
};
