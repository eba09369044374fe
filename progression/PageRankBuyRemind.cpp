/*
 * Builds the secretary's sentence from the rival's name and lets PageUniversalTip present it,
 * adding only the sounds and the button to the ladder.
 */
#include "progression/PageRankBuyRemind.h"

#include "core/LanguageManager.h"
#include "core/SoundController.h"
#include "engine/res/ComponentFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/PageRank.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/ShowPage.h"

#include <fmt/format.h>
#include <string>

namespace {

void Sound(EnSound sound) {
    if (SoundController* player = SoundController::Instance()) player->PlaySound(sound);
}

} // namespace

void PageRankBuyRemind::Describe(engine::ComponentFields<PageRankBuyRemind>& fields) {
    DescribePage(fields);
    using Self = PageRankBuyRemind;
    // These three members are inherited, so their plain member pointers belong to the base class;
    // the casts turn them into pointers of this page's type for Bind.
    fields
        .Bind<engine::RectTransform>("panel_bg",
                                     static_cast<engine::Ref<engine::RectTransform> Self::*>(&Self::panel_bg))
        .Bind<engine::Text>("text_talk", static_cast<engine::Ref<engine::Text> Self::*>(&Self::text_talk))
        .Bind<engine::Text>("text_tip", static_cast<engine::Ref<engine::Text> Self::*>(&Self::text_tip))
        .Bind("btn_goRank", &Self::btn_goRank);
}

void PageRankBuyRemind::Awake() {
    PageUniversalTip::Awake();
    if (btn_goRank) btn_goRank->AddListener([this] { OnClick_goRank(); });
}

bool PageRankBuyRemind::Open(const PageArgs& args) {
    const std::string name = ArgsFrom<Args>(args).rivalName;
    const std::string talk =
        fmt::format(fmt::runtime(LanguageManager::GetLanguageString(
                        "老板，你的身价已经超过了{0}，快去<color=#ffaa00>排行榜</color>收购他的产业吧！")),
                    name);
    // The base page receives the finished sentence as its argument, not the rival's name this page
    // was opened with.
    const bool opened = PageUniversalTip::Open({talk});
    Sound(EnSound::girlkeke);
    return opened;
}

void PageRankBuyRemind::Close(bool isEnableObserverClose) {
    down();
    PageUniversalTip::Close(isEnableObserverClose);
}

void PageRankBuyRemind::OnClickClose() {
    Close(true);
    Sound(EnSound::click_btn);
}

void PageRankBuyRemind::OnClick_goRank() {
    // The reminder closes before the ladder is shown, and passes false, unlike a background tap.
    Close(false);
    // The cast gives null if no page came back or it is of another type; then there is nothing to
    // scroll.
    auto* rank = dynamic_cast<PageRank*>(ShowPage_noPool(PageConfig::PageRank));
    if (rank) rank->MoveToFristCanBuyItem();
    Sound(EnSound::click_btn);
}
