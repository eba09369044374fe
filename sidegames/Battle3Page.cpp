/*
 * Shows a running contest and lets the player boost it with a video or collect its result. Open
 * checks the contest, subscribes to two battle events, then draws the page and starts the entrance
 * animation. From there the events and Update keep it current: new progress redraws reports and
 * income, the countdown's end reveals the result button, and Update rewrites the clock. Income,
 * countdown and video count are read from the shared save record behind Running, while the project
 * name is kept in curSelectName.
 */
#include "sidegames/Battle3Page.h"

#include "core/GeneralUtils.h"
#include "core/GlobalData.h"
#include "core/LanguageManager.h"
#include "core/NumberText.h"
#include "core/ObserverConfig.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/RankTable.h"
#include "services/AdVideoManager.h"
#include "sidegames/BattleManager.h"
#include "sidegames/BattlePageParts.h"
#include "sidegames/BattleReport.h"
#include "ui/UiTweens.h"
#include "ui/boosts/PageControls.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/ShowPage.h"

#include <algorithm>
#include <vector>

using BattlePageParts::SetPicture;
using BattlePageParts::SetText;

namespace {

// Horizontal panel positions, mirrored for the two sides: the player's panel slides from -400 to
// -173, the rival's from 400 to 173.
constexpr float kSlideFrom = 400;
constexpr float kSlideTo = 173;
constexpr engine::Vector2 kEmblemFrom{252, 336};
constexpr float kMarkerY = 12;

BattleSaveNewData& Running() {
    return GlobalData::CurBattleSaveNewData();
}

void SetAlpha(engine::Image& image, float alpha) {
    engine::Color color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}

} // namespace

void Battle3Page::Describe(engine::ComponentFields<Battle3Page>& fields) {
    DescribePage(fields);
    fields.Setting("pregress_width", &Battle3Page::pregress_width)
        .Bind("img_vs", &Battle3Page::img_vs)
        .Bind("panel_my", &Battle3Page::panel_my)
        .Bind("panel_npc", &Battle3Page::panel_npc)
        .Bind("Image_icon_my", &Battle3Page::Image_icon_my)
        .Bind("Image_icon_npc", &Battle3Page::Image_icon_npc)
        .Bind("Text_project_name_my", &Battle3Page::Text_project_name_my)
        .Bind("Text_project_name_npc", &Battle3Page::Text_project_name_npc)
        .Bind("Text_income", &Battle3Page::Text_income)
        .Bind("Image_myHead", &Battle3Page::Image_myHead)
        .Bind("Image_npcHead", &Battle3Page::Image_npcHead)
        .Bind("Text_myName", &Battle3Page::Text_myName)
        .Bind("Text_npcName", &Battle3Page::Text_npcName)
        .Bind("Image_fire", &Battle3Page::Image_fire)
        .Bind("Image_vs_pregress", &Battle3Page::Image_vs_pregress)
        .Bind("text_countdown", &Battle3Page::text_countdown)
        .Bind("text_baogao", &Battle3Page::text_baogao)
        .Bind("layer_3_btn_viewResult", &Battle3Page::layer_3_btn_viewResult)
        .Bind("btn_viewVideo", &Battle3Page::btn_viewVideo)
        .Bind("layer_3_Text_curViewVideoNum", &Battle3Page::layer_3_Text_curViewVideoNum)
        .Bind("layer_3_Text_viewVideoMaxNum", &Battle3Page::layer_3_Text_viewVideoMaxNum);
}

void Battle3Page::Awake() {
    PageBase::Awake();
    PageControls::OnClick(layer_3_btn_viewResult, [this] { OnClick_receive(); });
    PageControls::OnClick(btn_viewVideo, [this] { OnClick_viewVideo(); });
}

std::string Battle3Page::ReportsText(const std::string& progress) {
    const std::vector<std::string> lines = BattleReport::SplitAt(progress, '|');
    std::string newestFirst;
    // New reports are appended at the end of the text, so it is walked backwards: "a|b|c" becomes
    // c, b, a on separate lines.
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (line != lines.rbegin()) newestFirst += '\n';
        newestFirst += *line;
    }
    return PageControls::FillIn("<color=#ffaa00>最新消息</color>，{0}", newestFirst);
}

std::string Battle3Page::IncomeText(const std::string& name, bool english, float income) {
    // Only income above zero gets the added plus and the first color: 12.5 ends in "+12.50%",
    // while 0 ends in "0.00%" in the second color. A negative number brings its own minus.
    return name + (english ? " " : "") + LanguageManager::GetLanguageString("盈利率") +
           (income > 0 ? "<color=#B74123>+" : "<color=#437C34>") + NumberText::Fixed(income, 2) + "%</color>";
}

float Battle3Page::BarShare(float income) {
    // Maps income in percent onto the bar: 0 gives the middle, 200 the full bar and -200 an empty
    // one. For 50 it is 0.5 + 0.25 * 0.5 = 0.625.
    return 0.5f + income / 200 * 0.5f;
}

bool Battle3Page::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    index = ArgsFrom<Args>(args).contest;
    BattleManager* war = BattleManager::Instance();
    if (!war || !war->GetBattleData(index)) {
        Close(true);
        return opened;
    }
    // Dropping old subscriptions first keeps a second Open without a Close from handling each
    // event twice.
    listeners.clear();
    if (ObserverManager* bus = ObserverManager::Instance()) {
        listeners.push_back(
            bus->AddListener(ObserverConfig::CUR_BATTLE_NEW_PROGRESS, [this] { OnHandleNewProgress(); }));
        listeners.push_back(
            bus->AddListener(ObserverConfig::CUR_BATTLE_COUNTDOWN_OVER, [this] { OnHandleCountdownOver(); }));
    }
    // Fill has to precede OnHandleNewProgress, because it sets the curSelectName that the income
    // line starts with.
    Fill();
    // A contest that ended before the page began listening sends it no event, so the countdown is
    // checked here as well.
    ShowReceive(Running().BattleCountDown() < 1);
    // Called directly to show the reports already saved, without waiting for the next event.
    OnHandleNewProgress();
    PlayEntrance();
    return opened;
}

void Battle3Page::Fill() {
    // Dereferenced without a test because Open returns early when there is no manager; a new
    // caller has to make the same check.
    BattleManager& war = *BattleManager::Instance();
    SetPicture(Image_icon_my, myIconFit, war.GetCurSelectBattleIcon());
    SetPicture(Image_icon_npc, npcIconFit, war.GetCurNPCSelectBattleIcon());
    // Kept because ShowIncome and the boost toast use the name later without asking the manager.
    curSelectName = war.GetCurSelectBattleName();
    SetText(Text_project_name_my, curSelectName);
    SetText(Text_project_name_npc, war.GetCurNPCSelectBattleName());
    SetPicture(Image_myHead, myHeadFit, GeneralUtils::GetSelfPhoto());
    SetText(Text_myName, GlobalData::Nickname());
    const BattleData* data = war.GetBattleData(index);
    // Missing contest data gives a null rival too, so both cases end in the branch that clears the
    // head.
    if (const RankInfo* rival = data ? RankTable::Instance().GetRankInfo(data->RankId) : nullptr) {
        SetPicture(Image_npcHead, npcHeadFit, rival->head);
        SetText(Text_npcName, rival->name);
    } else if (Image_npcHead) {
        // No row, no head: an earlier rival's would stand for this one. The name is left as it was.
        Image_npcHead->SetSprite("");
    }
    SetText(text_countdown, GeneralUtils::GetTimeString(Running().BattleCountDown()));
    SetText(layer_3_Text_curViewVideoNum, std::to_string(Running().CurViewVideoNum()));
    SetText(layer_3_Text_viewVideoMaxNum, std::to_string(BattleManager::BattleViewVideoMaxNum));
}

void Battle3Page::ShowReceive(bool shown) {
    if (!layer_3_btn_viewResult) return;
    engine::GameObject& button = layer_3_btn_viewResult->GetGameObject();
    button.SetActive(shown);
    // Shows the button at full size, whatever scale it was left with.
    if (shown) button.GetTransform().SetLocalScale({1, 1, 1});
}

void Battle3Page::OnHandleNewProgress() {
    SetText(text_baogao, ReportsText(Running().BattleProgress()));
    ShowIncome();
}

void Battle3Page::ShowIncome() {
    const float income = Running().Income();
    SetText(Text_income,
            IncomeText(curSelectName, GeneralUtils::GetSystemLanguage() == SystemLanguage::English, income));
    const float share = BarShare(income);
    // Income beyond 200 or below -200 takes the share outside 0 to 1, hence the clamp for the
    // fill.
    if (Image_vs_pregress) Image_vs_pregress->SetFillAmount(std::clamp(share, 0.0f, 1.0f));
    // The marker's x is a share of the bar's width: with a width of 400, a share of 0.625 puts it
    // at 250.
    if (Image_fire) Image_fire->SetAnchoredPosition({share * pregress_width, kMarkerY});
}

void Battle3Page::OnHandleCountdownOver() {
    ShowReceive(true);
}

void Battle3Page::Update() {
    if (IsClose) return;
    // Unscaled time keeps the clock going while game time is slowed or stopped. Frame times add up
    // here, and the text is rewritten only once they reach a second.
    time += static_cast<float>(GetWorld().GetTime().UnscaledDeltaTime());
    if (time < 1) return;
    time = 0;
    SetText(text_countdown, GeneralUtils::GetTimeString(Running().BattleCountDown()));
}

void Battle3Page::OnClick_viewVideo() {
    PageControls::PlayClick();
    // Tested before the advert starts, so the player does not watch one that can no longer count.
    if (Running().CurViewVideoNum() >= BattleManager::BattleViewVideoMaxNum) {
        BattlePageParts::Toast("次数已达上限！");
        return;
    }
    AdVideoManager::ViewVideoFor(
        *this, [this] { OnSuccess(); }, {}, "Ad_war_probability");
}

void Battle3Page::OnSuccess() {
    BattleManager* war = BattleManager::Instance();
    // The page may have closed while the advert ran; then no boost is applied. A refused boost
    // also ends here, before the toast can announce it.
    if (IsClose || !war || !war->ApplyAdBoost()) return;
    // Read back after ApplyAdBoost so that the count and the income line show the saved result.
    SetText(layer_3_Text_curViewVideoNum, std::to_string(Running().CurViewVideoNum()));
    ShowIncome();
    BattlePageParts::Toast(
        PageControls::FillIn("老板，您投资的{0}收益率猛增<color=#ffaa00ff>20%</color>！", curSelectName));
}

void Battle3Page::OnClick_receive() {
    BattleManager* war = BattleManager::Instance();
    if (!war) return;
    // Leaving the page is up to Settle's callback, so this page stays until Settle runs it.
    war->Settle([this] {
        Close(false);
        ShowPage_noPool(PageConfig::PAGE_BATTLE_4);
    });
    PageControls::PlayClick();
}

void Battle3Page::PlayEntrance() {
    if (!panel_my || !panel_npc) return;
    engine::Image* emblem = img_vs ? img_vs->GetGameObject().GetComponent<engine::Image>() : nullptr;
    // Hidden while the panels slide in; the rival panel's completion makes it visible again.
    if (emblem) SetAlpha(*emblem, 0);
    // Only x is set to the start position; y keeps its current value.
    panel_my->SetAnchoredPosition({-kSlideFrom, panel_my->AnchoredPosition().y});
    DOAnchorPosX(*panel_my, -kSlideTo, SlideSeconds).SetEase(engine::Ease::InOutBounce).SetUpdate(true);
    panel_npc->SetAnchoredPosition({kSlideFrom, panel_npc->AnchoredPosition().y});
    // The completion runs after this method has returned, so it holds Refs and tests them rather
    // than using raw pointers to objects that may be gone.
    const engine::Ref<engine::RectTransform> vs = img_vs;
    const engine::Ref<engine::Image> vsImage(emblem);
    DOAnchorPosX(*panel_npc, kSlideTo, SlideSeconds)
        .SetEase(engine::Ease::InOutBounce)
        .SetUpdate(true)
        .OnComplete([vs, vsImage] {
            if (vsImage) SetAlpha(*vsImage, 1);
            if (!vs) return;
            // The emblem starts from (252, 336) and moves to the anchor's origin only after the
            // rival's panel has arrived.
            vs->SetAnchoredPosition(kEmblemFrom);
            DOAnchorPos(*vs, {0, 0}, EmblemSeconds).SetEase(engine::Ease::InOutBack).SetUpdate(true);
        });
}

void Battle3Page::Close(bool isEnableObserverClose) {
    PageBase::Close(isEnableObserverClose);
    // Ends both subscriptions, so battle events no longer redraw a closed page; the next Open
    // makes new ones.
    listeners.clear();
}
