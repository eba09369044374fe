/*
 * Draws one chain's row from the achievement manager's data. UpdataUI finds the chain's current
 * achievement by GroupID, remembers its ID and writes the fixed texts, then Refresh sets the parts
 * that depend on progress and claim. A successful claim leads back through Refresh to UpdataUI,
 * which moves the row on to the next achievement. GroupID has to be set before UpdataUI; while ID
 * is 0, Refresh, the timed redraw and taps do nothing.
 */
#include "progression/AchiItem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "progression/AchiData.h"
#include "progression/AchievementManager.h"
#include "progression/AchievementTable.h"
#include "progression/ClaimButton.h"

#include <cmath>
#include <string>

namespace {

constexpr const char* kDiamondIcon = "icon_diamond";

void SetShown(engine::GameObject* object, bool shown) {
    if (object && object->ActiveSelf() != shown) object->SetActive(shown);
}

// The coin chain's need is an amount of money, written as every amount is (the bar under it writes it so too);
// the other kinds' needs are counts and ids, written as the table has them.
std::string NeedText(const AchiInfo& info, const AchiData& data) {
    return data.Kind() == EAchievementType::coin_owned ? data.AchievementNeed().ToString() : info.c_num;
}

// progress / need as a real; an overflowing ratio counts as full.
float Ratio(const BigNumber& progress, const BigNumber& need) {
    const BigNumber ratio = progress / need;
    // The BigNumber's value is number times ten to the level: number 2.5 at level -1 gives 0.25, a
    // quarter of the bar.
    const double value = ratio.number * std::pow(10.0, ratio.level);
    return std::isfinite(value) ? static_cast<float>(value) : 1.0f;
}

} // namespace

void AchiItem::Describe(engine::ComponentFields<AchiItem>& fields) {
    fields.Bind("img_icon", &AchiItem::img_icon)
        .Bind("text_title", &AchiItem::text_title)
        .Bind("text_name", &AchiItem::text_name)
        .Bind("progressBar", &AchiItem::progressBar)
        .Bind("text_reward", &AchiItem::text_reward)
        .Bind("img_reward", &AchiItem::img_reward)
        .Bind("img_btn", &AchiItem::img_btn)
        .Bind("text_btn", &AchiItem::text_btn)
        .Bind("img_new", &AchiItem::img_new)
        .Bind("panel_reward", &AchiItem::panel_reward)
        .Bind("btn_receive", &AchiItem::btn_receive);
}

void AchiItem::Awake() {
    if (btn_receive) btn_receive->AddListener([this] { OnClick_receive(); });
}

// Looks the data up by ID on each call. A kept pointer would dangle once AchievementManager::Init
// clears and refills the vectors that own the data.
AchiData* AchiItem::Shown() const {
    AchievementManager* manager = AchievementManager::Instance();
    return manager && ID ? manager->GetAchiData(ID) : nullptr;
}

void AchiItem::UpdataUI() {
    AchievementManager* manager = AchievementManager::Instance();
    const AchiData* data = manager ? manager->GetAchiDataInCurList(GroupID) : nullptr;
    const AchiInfo* info = data ? AchievementTable::Instance().GetAchiInfo(data->ID()) : nullptr;
    // With no manager, chain or table row, the row keeps whatever it showed before.
    if (!info) return;
    ID = data->ID();
    if (text_title) text_title->SetText(ClaimButton::Fill(info->condition, NeedText(*info, *data)));
    // Only reward type 1 is written here; for other types the reward text and icon stay as they
    // are.
    if (info->i_type == 1) {
        if (text_reward) text_reward->SetText(std::to_string(info->income));
        if (img_reward && img_reward->SpriteName() != kDiamondIcon) img_reward->SetSprite(kDiamondIcon);
    }
    c_num = data->AchievementNeed();
    if (img_icon && img_icon->SpriteName() != info->icon) img_icon->SetSprite(info->icon);
    Refresh();
}

void AchiItem::Refresh() {
    const AchiData* data = Shown();
    AchievementManager* manager = AchievementManager::Instance();
    if (!data || !manager) return;
    // After a claim the manager's current achievement has moved on while ID still names the
    // claimed one. UpdataUI takes the new ID and calls Refresh again, and that second pass finds
    // both equal, so the recursion ends there. At the end of a chain the current one stays the
    // claimed one, and the row goes on to draw it as finished.
    if (data->IsOver() && manager->GetAchiDataInCurList(GroupID) != data) {
        UpdataUI();
        return;
    }
    const bool reached = data->IsReached();
    const AchiInfo* info = AchievementTable::Instance().GetAchiInfo(data->ID());
    if (text_name) text_name->SetText(data->IsOver() && info ? info->name : std::string());
    SetShown(panel_reward.Get(), !data->IsOver());
    // Bar and button exclude each other: at 3/10 the bar shows, at 10/10 the button replaces it,
    // and after the claim the button stays with its claimed look.
    if (progressBar) SetShown(&progressBar->GetGameObject(), !data->IsOver() && !reached);
    if (img_btn) SetShown(&img_btn->GetGameObject(), data->IsOver() || reached);
    SetShown(img_new.Get(), !data->IsOver() && reached && data->IsNew());
    if (data->IsOver() || reached)
        ClaimButton::Show(img_btn.Get(), text_btn.Get(), ClaimButton::For(data->IsOver(), reached));
    else
        DrawBar(*data);
}

void AchiItem::DrawBar(const AchiData& data) {
    if (!progressBar) return;
    if (progressBar->text_info)
        progressBar->text_info->SetText(data.CurProgress().ToString() + "/" + data.AchievementNeed().ToString());
    progressBar->SetProgressValue(Ratio(data.CurProgress(), data.AchievementNeed()));
}

void AchiItem::Update() {
    time += GetWorld().GetTime().UnscaledDeltaTime();
    if (time < AchievementManager::CoinPollSeconds) return;
    // The surplus is dropped, not carried over: two frames of 0.6 s reach 1.2, redraw once, and
    // counting starts again from 0.
    time = 0;
    const AchiData* data = Shown();
    if (data && data->Kind() == EAchievementType::coin_owned && !data->IsOver()) DrawBar(*data);
}

void AchiItem::OnClick_receive() {
    const AchiData* data = Shown();
    // The button's look is tested besides the data, so a tap on a row already drawn as claimed is
    // ignored.
    if (!data || data->IsOver() || ClaimButton::Shows(img_btn.Get(), ClaimLook::Claimed)) return;
    AchievementManager* manager = AchievementManager::Instance();
    // Receive has already moved the chain on, which Refresh detects; when nothing was paid the row
    // stays as drawn.
    if (manager && manager->Receive(GroupID)) Refresh();
}
