#pragma once
// PageRank: the wealth ladder page, one row per place and a panel with the player's own place.
// - Instance is set when the page wakes; the tutorial reaches the close button through it.
// - While shown it listens to update_rank_ui (refresh the rows), rank_item_open_sub (centre that row) and
//   rank_sale (an acquisition ended), registered once per opening; closing removes them and collapses every row.
// - An acquisition closes the page without announcing it, plays the contract stamp and, when the stamp ends,
//   opens the result popup for that rival (if the game is still there).
// - At tutorial stage 9 opening shows rival 20's detail after the frame and tells the tutorial the rival speaks;
//   closing tells it the page closed.
#include "core/ObserverManager.h"
#include "engine/coro/Coroutine.h"
#include "engine/scene/Ref.h"
#include "ui/pages/PageBase.h"

#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
} // namespace engine

struct RankInfo;
class RankItem;

class PageRank : public PageBase {
public:
    static constexpr int GuideStage = 9;
    static constexpr int GuideRival = 20;

    static inline engine::Ref<PageRank> Instance;

    engine::Ref<engine::Image> img_my_rank;
    engine::Ref<engine::Text> text_my_rank;
    engine::Ref<engine::Image> img_my_head;
    engine::Ref<engine::Text> text_my_rank_num;
    engine::Ref<engine::Text> text_my_name;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> viewPointTransform;
    engine::Ref<engine::RectTransform> contentTransform;
    engine::Ref<engine::RectTransform> panel_my;
    engine::Ref<engine::Button> btn_coin;
    std::vector<engine::Ref<RankItem>> rankItems;
    // The row of the rival bought out last.
    const RankInfo* info = nullptr;

    bool Open(const PageArgs& args) override;
    void Close(bool isEnableObserverClose) override;
    void UpdataRankItem();
    void UpdataMyRank();
    void PlayMyPanelAni();
    bool CheckRedDot();
    RankItem* GetRankItem(int rankIndex);
    RankItem* GetRankItem_id(int rid);
    void MoveToFristCanBuyItem();
    void OnHandleOpenSub(int rankIndex);
    void OnHandleSaleEnd(int rankIndex);
    void OnClick_coin();

    static void Describe(engine::ComponentFields<PageRank>& fields);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Coroutine GuideAfterFrame();
    void CenterOn(const RankItem& item);
    void StopListening();

    Subscription rankUi;
    Subscription rankSale;
    Subscription openSub;
};
