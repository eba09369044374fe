/*
 * Runs a timed selling show: Update moves a heat line, a sale reads the line's height and
 * ZhuboShow turns it into a band and a sales amount. The band picks the tip animation, and the end
 * of that animation, not the sale itself, leads to the result page. The sweeping flag gates the
 * heat line, the chat and the sales: the start control sets it, Open and Close clear it. Chat
 * lines are borrowed from a pool and tracked oldest first, so that they can be handed back.
 */
#include "sidegames/PageZhubo.h"

#include "core/GeneralUtils.h"
#include "core/GlobalData.h"
#include "economy/FactoryManager.h"
#include "engine/components/TransformTweens.h"
#include "engine/components/TweenSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "sidegames/BigShare.h"
#include "sidegames/zhiboItem.h"
#include "ui/UiPool.h"
#include "ui/UiTweens.h"
#include "ui/boosts/PageControls.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/ShowPage.h"
#include "ui/widgets/ProgressBar.h"

namespace {

constexpr float kTipDropFrom = 1000;
constexpr float kTipScaleFrom = 5;
constexpr float kChatMinSeconds = 0.1f;
constexpr float kChatMaxSeconds = 2;

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

} // namespace

void PageZhubo::Describe(engine::ComponentFields<PageZhubo>& fields) {
    DescribePage(fields);
    fields.Bind("layer_1", &PageZhubo::layer_1)
        .Bind("layer_2", &PageZhubo::layer_2)
        .Bind("text_zhubo_name", &PageZhubo::text_zhubo_name)
        .Bind("text_canSaleNum", &PageZhubo::text_canSaleNum)
        .Bind("progressBar", &PageZhubo::progressBar)
        .Bind("btn_sale", &PageZhubo::btn_sale)
        .Bind("btn_begin", &PageZhubo::btn_begin)
        .Bind("btn_help", &PageZhubo::btn_help)
        .Bind("hot_line", &PageZhubo::hot_line)
        .Bind("img_hot_tip", &PageZhubo::img_hot_tip)
        .Bind("item_danmu", &PageZhubo::item_danmu)
        .Bind("scrollRect", &PageZhubo::scrollRect)
        .Bind("contentTransform", &PageZhubo::contentTransform)
        .Bind("layer_help", &PageZhubo::layer_help)
        .Bind("btn_help_close", &PageZhubo::btn_help_close)
        .Bind("btn_help_ok", &PageZhubo::btn_help_ok)
        .Bind("text_help", &PageZhubo::text_help)
        .Bind("text_btn_help", &PageZhubo::text_btn_help)
        .Bind("panel_img_help", &PageZhubo::panel_img_help);
}

// Hands the page's help controls and texts to the help object, which has to be filled before Open
// or a click asks it to show. The start control runs two handlers in turn: the first switches the
// layers, the second spends the play.
void PageZhubo::Awake() {
    PageBase::Awake();
    help.layer = layer_help;
    help.closeButton = btn_help_close;
    help.okButton = btn_help_ok;
    help.text = text_help;
    help.buttonLabel = text_btn_help;
    help.strip = panel_img_help;
    help.pages.assign(help_text_list.begin(), help_text_list.end());
    PageControls::OnClick(btn_begin, [this] {
        OnClick_sale_begin();
        OnClick_begin();
    });
    PageControls::OnClick(btn_sale, [this] { OnClick_sale(); });
    PageControls::OnClick(btn_help, [this] { OnClick_help(); });
    PageControls::OnClick(btn_help_ok, [this] { OnClick_help_ok(); });
    PageControls::OnClick(btn_help_close, [this] { OnClick_close_help(); });
    // The template itself stays hidden; AddChatLine switches on each copy it takes.
    if (item_danmu) item_danmu->SetActive(false);
}

engine::Random& PageZhubo::Draws() const {
    return random ? *random : engine::Random::Global();
}

// The heat is read back from the height of the line on screen, which Update writes, so a sale is
// judged by what the player sees. Without a line it is 0.
float PageZhubo::Heat() const {
    return hot_line ? hot_line->SizeDelta().y : 0;
}

bool PageZhubo::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    PageControls::Show(layer_1, true);
    if (btn_close) btn_close->GetGameObject().SetActive(true);
    PageControls::Show(layer_2, false);
    SetText(text_zhubo_name, PageControls::FillIn(zhubo_name, ""));
    const FactoryManager* factories = FactoryManager::Instance();
    if (!factories) engine::Log::Warn("PageZhubo: no factories in this scene, the show sells nothing");
    // Without a factory manager the target is zero, but the page still opens.
    show.Begin(factories ? factories->GetIncome(TargetSeconds) : BigNumber::Zero);
    sweeping = false;
    resultShown = false;
    heatTime = 0;
    ShowProgress();
    if (btn_sale) btn_sale->SetInteractable(true);
    if (hot_line) {
        hot_line->SetAnchoredPosition({0, 0});
        // The height is the heat, so it starts at 0; the width is kept.
        hot_line->SetSizeDelta({hot_line->SizeDelta().x, 0});
    }
    StopTip();
    if (img_hot_tip) img_hot_tip->SetColor({1, 1, 1, 0});
    if (!GlobalData::IsGuideZhubo()) {
        help.Show(false);
        GlobalData::SetIsGuideZhubo(true);
    }
    return opened;
}

void PageZhubo::ShowProgress() {
    if (!progressBar) return;
    if (progressBar->text_info)
        progressBar->text_info->SetText(show.Sales().ToString() + "/" + show.Target().ToString());
    progressBar->SetProgressValue(BigShare(show.Sales(), show.Target()));
    SetText(text_canSaleNum, std::to_string(show.SalesLeft()));
}

void PageZhubo::OnClick_sale_begin() {
    if (IsClose || sweeping) return;
    PageControls::Show(layer_1, false);
    if (btn_close) btn_close->GetGameObject().SetActive(false);
    PageControls::Show(layer_2, true);
    sweeping = true;
    heatTime = 0;
}

// Lowers the same counter that the trading game's invitation page reads, so with 3 plays left a
// show leaves 2 for either game.
void PageZhubo::OnClick_begin() {
    GlobalData::SetDailyCanStockNum(GlobalData::DailyCanStockNum() - 1);
}

// The heat is a function of the total time since the start, not a sum of steps, so the frame rate
// doesn't bend the sweep. It runs on after the last sale, until the page closes.
void PageZhubo::Update() {
    if (IsClose || !sweeping) return;
    const double dt = GetWorld().GetTime().UnscaledDeltaTime();
    heatTime += dt;
    if (hot_line) hot_line->SetSizeDelta({hot_line->SizeDelta().x, ZhuboShow::Heat(heatTime)});
    // Chat time stands still while the layer is hidden, whereas the heat has already moved on.
    if (!layer_2 || !layer_2->ActiveInHierarchy()) return;
    time_danmu += static_cast<float>(dt);
    if (time_danmu < time_danmu_interval) return;
    // Starting again from 0 drops the excess, so a frame adds at most one line: with an interval
    // of 0.5 s, reaching 0.6 s adds one line and forgets 0.1 s.
    time_danmu = 0;
    time_danmu_interval = Draws().Range(kChatMinSeconds, kChatMaxSeconds);
    AddChatLine();
}

void PageZhubo::OnClick_sale() {
    if (IsClose || !sweeping || show.IsOver()) return;
    // The sale comes first, since the progress, the tip and the end check all read the state it
    // leaves.
    const int band = show.Sale(Heat());
    ShowProgress();
    PlayTip(band);
    if (show.IsOver() && btn_sale) btn_sale->SetInteractable(false);
}

// Needs both keys: the scale and shake tweens run on the transform, the fade on the image. A
// replaced tip must not reach OnTipEnd.
void PageZhubo::StopTip() {
    if (!img_hot_tip) return;
    engine::Tweens().KillTarget(engine::TweenKey(img_hot_tip->GetTransform()));
    engine::Tweens().KillTarget(engine::TweenKey(*img_hot_tip));
}

// Shows the band's tip, then fades it and calls OnTipEnd. With no tip image it goes there at once,
// so the show can still end.
void PageZhubo::PlayTip(int band) {
    if (!img_hot_tip) {
        OnTipEnd();
        return;
    }
    StopTip();
    engine::Image& tip = *img_hot_tip;
    tip.SetColor({1, 1, 1, 1});
    tip.SetSprite(GeneralUtils::GetLanguagePictureName(ZhuboShow::TipSprite(band)));
    tip.SetNativeSize();
    engine::RectTransform& rect = tip.Rect();
    // A tip cut short may have stopped anywhere, so position and scale go back to rest before the
    // band sets its own start.
    rect.SetAnchoredPosition({0, 0});
    tip.GetTransform().SetLocalScale({1, 1, 1});
    engine::TweenHandle move;
    // Band 1 drops from 1000 to 0, band 2 shakes in place, and other bands shrink from scale 5 to
    // 1. Each takes 1 s; with the 1 s delay and the 0.3 s fade, the end comes about 2.3 s after
    // the sale.
    if (band == 1) {
        rect.SetAnchoredPosition({0, kTipDropFrom});
        move = DOAnchorPosY(rect, 0, TipSeconds).SetEase(engine::Ease::OutBack);
    } else if (band == 2) {
        engine::ShakeSettings shake;
        shake.strength = {3, 3, 0};
        shake.vibrato = 10;
        shake.randomness = 90;
        shake.snapping = false;
        shake.fadeOut = true;
        move = engine::DOShakePosition(tip.GetTransform(), TipSeconds, shake);
    } else {
        tip.GetTransform().SetLocalScale({kTipScaleFrom, kTipScaleFrom, 0});
        move = engine::DOScale(tip.GetTransform(), 1, TipSeconds).SetEase(engine::Ease::InCirc);
    }
    const engine::Ref<engine::Image> image(&tip);
    move.SetUpdate(true).OnComplete([this, image] {
        if (!image) return;
        DOFade(*image, 0, TipFadeSeconds).SetDelay(TipFadeDelay).SetUpdate(true).OnComplete([this] { OnTipEnd(); });
    });
}

void PageZhubo::OnTipEnd() {
    // Tips of earlier sales end here without effect; only once the show is over does the result
    // follow.
    if (show.IsOver()) EndShow();
}

void PageZhubo::EndShow() {
    if (resultShown || IsClose) return;
    resultShown = true;
    // The number of arguments carries the outcome: the target alone means a win, target and sales
    // a miss.
    PageArgs result;
    if (show.IsWin())
        result = {show.Target()};
    else
        result = {show.Target(), show.Sales()};
    ShowPage_noPool(PageConfig::PageZhuboResult, result);
    Close(false);
}

void PageZhubo::AddChatLine() {
    if (!item_danmu || !contentTransform) return;
    engine::GameObject* line = ui_pool::Take(PoolTemplate(*item_danmu), contentTransform->GetTransform());
    if (!line) return;
    line->SetActive(true);
    // A pooled line may come back at any place among its siblings, so it is moved to the end as
    // the newest.
    line->GetTransform().SetAsLastSibling();
    // The index has to stay within the 7 entries, 0 to 6; entry 6 is the gift, which SetInfo is
    // told about.
    const int index = Draws().Range(0, static_cast<int>(danmu_list.size()));
    if (auto* item = line->GetComponent<zhiboItem>())
        item->SetInfo(
            PageControls::FillIn(danmu_list[static_cast<std::size_t>(index)], GeneralUtils::GetRandomNickname()),
            index == GiftLine);
    lines.emplace_back(line);
    // With 5 lines kept, the sixth sends the front one, the oldest, back to the pool. Its
    // reference is dropped even if the object is already gone.
    if (lines.size() > MaxChatLines) {
        if (engine::GameObject* oldest = lines.front().Get()) GeneralUtils::RecylseToPool(*oldest, true);
        lines.pop_front();
    }
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(0);
}

void PageZhubo::ReturnChatLines() {
    for (const auto& line : lines)
        if (engine::GameObject* object = line.Get()) GeneralUtils::RecylseToPool(*object, true);
    // Forgetting the lines keeps a second Close from returning them to the pool twice.
    lines.clear();
}

void PageZhubo::Close(bool isEnableObserverClose) {
    PageBase::Close(isEnableObserverClose);
    sweeping = false;
    StopTip();
    help.StopTweens();
    ReturnChatLines();
}

void PageZhubo::OnClick_help() {
    // Passes the stored guide flag, which Open has set by then, whereas the automatic first help
    // passes false.
    help.Show(GlobalData::IsGuideZhubo());
}

void PageZhubo::OnClick_help_ok() {
    help.Next();
}

void PageZhubo::OnClick_close_help() {
    help.Close();
    // Resets the page number so that closing on a later page leaves no trace of it.
    help.curHelpPage = 1;
}
