/*
 * Shows one day of the sign-in week and pays its reward. Refresh turns the global claim count and
 * today's flag into a highlight, a tick and a table row; SetReward then draws that row and stores
 * its amount in one of three reward fields. Receive pays from those stored fields without reading
 * the table again, so Refresh or SetReward must come first. Receive does not touch the claim count
 * or the tick.
 */
#include "progression/loginRewardItem.h"

#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/LanguageManager.h"
#include "economy/CarModelManager.h"
#include "progression/SignInTable.h"

#include <fmt/format.h>

#include <array>

namespace {

constexpr int kWeek = 7;
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kBlack{0, 0, 0, 1};
constexpr engine::Color kTitleGrey{0.8f, 0.8f, 0.8f, 1};
constexpr std::array<const char*, kWeek> kTitles{"第一天", "第二天", "第三天", "第四天", "第五天", "第六天", "第七天"};

void ShowSprite(engine::Image* image, const std::string& sprite, engine::Color tint) {
    if (!image) return;
    // The sprite is replaced only when it changes, but the tint is applied each time, since one
    // sprite can carry different tints.
    if (image->SpriteName() != sprite) image->SetSprite(sprite);
    image->SetColor(tint);
}

void Tint(engine::Text* text, engine::Color colour) {
    if (text) text->SetColor(colour);
}

} // namespace

// Places the cell in the running week. With 9 claims, inWeek is 2 and week is 1: days 1 and 2 are
// ticked, day 3 is highlighted if today is unclaimed, and day 3 looks up row 1 * 7 + 3 = 10.
loginRewardItem::CellState loginRewardItem::StateFor(int day, int claimed, bool claimedToday) {
    const int inWeek = claimed % kWeek;
    int week = claimed / kWeek;
    if (inWeek == 0 && claimed != 0) --week;
    return {!claimedToday && day == inWeek + 1, inWeek >= day, week * kWeek + day};
}

void loginRewardItem::Describe(engine::ComponentFields<loginRewardItem>& fields) {
    fields.Setting("day", &loginRewardItem::day)
        .Bind("img_gou", &loginRewardItem::img_gou)
        .Bind("img_icon", &loginRewardItem::img_icon)
        .Bind("text_day", &loginRewardItem::text_day)
        .Bind("text_info", &loginRewardItem::text_info)
        .Bind("img_bg", &loginRewardItem::img_bg)
        .Bind("img_bg_title", &loginRewardItem::img_bg_title)
        .Setting("color_bg_select", &loginRewardItem::color_bg_select)
        .Setting("color_bg_title_select", &loginRewardItem::color_bg_title_select)
        .Setting("color_bg_title_noSelect", &loginRewardItem::color_bg_title_noSelect)
        .Setting("sprite_coin", &loginRewardItem::sprite_coin)
        .Setting("sprite_diamond", &loginRewardItem::sprite_diamond);
}

void loginRewardItem::Start() {
    if (text_day) text_day->SetText(getTitle());
}

std::string loginRewardItem::getTitle() const {
    // The default day 0 would give index -1, which the cast turns into a huge one, so days outside
    // 1 to 7 get an empty title.
    if (day < 1 || day > kWeek) return {};
    return LanguageManager::GetLanguageString(kTitles[static_cast<std::size_t>(day - 1)]);
}

void loginRewardItem::SetIsSelect(bool value) {
    isSelect = value;
    ShowSprite(img_bg.Get(), value ? "panel_d_" : "panel_d", value ? color_bg_select : kWhite);
    ShowSprite(img_bg_title.Get(), value ? "panel_d_" : "panel_d", value ? color_bg_title_select : kTitleGrey);
    Tint(text_day.Get(), value ? kBlack : kWhite);
    Tint(text_info.Get(), value ? kBlack : kWhite);
}

void loginRewardItem::SetIsReceive(bool value) {
    isReceive = value;
    if (img_gou) img_gou->SetColor(engine::Color{1, 1, 1, value ? 1.0f : 0.0f});
    // The amount is hidden under a tick by deactivating its object. SetReward still writes the
    // text, so it is right when the tick goes.
    if (text_info) text_info->GetGameObject().SetActive(!value);
}

void loginRewardItem::Refresh() {
    const CellState state = StateFor(day, GlobalData::LoginRewardDay(), GlobalData::IsReceiveDailyLoginReward());
    SetIsSelect(state.isSelect);
    SetIsReceive(state.isReceive);
    if (const SignInInfo* info = SignInTable::Instance().GetSignInInfo(state.row)) {
        SetReward(*info);
        return;
    }
    // Clearing the amounts matters when the cell has shown a reward before: Receive would
    // otherwise pay that older one.
    coin = BigNumber();
    diamond = 0;
    modelID = 0;
    modelNum = 0;
}

void loginRewardItem::SetReward(const SignInInfo& info) {
    // All the amounts are cleared first, so at most one kind is set afterwards and Receive's chain
    // has a single match.
    coin = BigNumber();
    diamond = 0;
    modelID = 0;
    modelNum = 0;
    std::string icon;
    std::string amount = fmt::format("X{}", info.reward_number);
    if (info.reward_type == 1) {
        diamond = info.reward_number;
        icon = sprite_diamond;
    } else if (info.reward_type == 0) {
        coin = BigNumber(info.reward_number);
        icon = sprite_coin;
    } else {
        modelID = info.reward_id;
        modelNum = info.reward_number;
        icon = CarModelManager::GetModelPhoto(modelID);
        amount = fmt::format("{}X{}", CarModelManager::GetModelName(modelID), info.reward_number);
    }
    if (text_info) text_info->SetText(amount);
    if (!img_icon) return;
    img_icon->SetSprite(icon);
    // Sizing follows SetSprite because the native size is that of the sprite now shown.
    iconFit.SetNativeSize(*img_icon);
}

void loginRewardItem::Receive(bool isDouble) {
    const int times = isDouble ? 2 : 1;
    // A stored 500 coins pays 1000 when doubled. If no field is above zero, no branch is taken and
    // nothing is paid.
    if (coin > BigNumber()) {
        GameManager::AddCoin(coin * BigNumber(times), true, true, true, false, nullptr);
    } else if (diamond > 0) {
        GameManager::AddDiamond(diamond * times, true, true, false, nullptr);
    } else if (modelID > 0) {
        CarModelManager* managers = CarModelManager::Instance();
        if (!managers) return;
        managers->AddModel(modelID, modelNum * times);
        managers->PlayModelFlyEffect(modelID, modelNum * times, &CarModelManager::GuideModelOfScene);
    }
}
