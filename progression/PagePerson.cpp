/*
 * Fills the profile page when it opens and turns taps into setting changes or further pages. Awake
 * wires the taps once; each Open resets the head counter, subscribes to the nickname and head
 * announcements, then draws both by calling the handlers those announcements use. The figures come
 * from the scene data and several managers, and an absent source leaves its text as it was. The
 * music and sound states live in GlobalData, which the page only mirrors in sprites. Close drops
 * the subscriptions, and the next Open makes them again.
 */
#include "progression/PagePerson.h"

#include "core/GameManager.h"
#include "core/GeneralUtils.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "core/SoundController.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryUnitManager.h"
#include "engine/scene/GameObject.h"
#include "progression/AchievementManager.h"
#include "progression/PageNicknameChange.h"
#include "progression/RankManager.h"
#include "ui/pages/FlyMsgManager.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/ShowPage.h"

#include <fmt/format.h>

namespace {

constexpr float kToastSeconds = 2;

void PlayClick() {
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::click_btn);
}

// The head and the two switches are bound as images, so the button is looked up on the image's own
// game object. Without an image or a button there, no listener is added.
void OnTap(const engine::Image* image, std::function<void()> tap) {
    if (auto* button = image ? image->GetGameObject().GetComponent<engine::Button>() : nullptr)
        button->AddListener(std::move(tap));
}

// The name is compared first, so a switch that already shows the right sprite is not set again.
void ShowSprite(engine::Image* image, const char* sprite) {
    if (image && image->SpriteName() != sprite) image->SetSprite(sprite);
}

void SetNumber(engine::Text* text, int value) {
    if (text) text->SetText(std::to_string(value));
}

} // namespace

void PagePerson::Describe(engine::ComponentFields<PagePerson>& fields) {
    DescribePage(fields);
    fields.Bind("text_nickname", &PagePerson::text_nickname)
        .Bind("img_head", &PagePerson::img_head)
        .Bind("img_music", &PagePerson::img_music)
        .Bind("img_sound", &PagePerson::img_sound)
        .Bind("text_totelCoin", &PagePerson::text_totelCoin)
        .Bind("text_coinSpeed", &PagePerson::text_coinSpeed)
        .Bind("text_buyNum", &PagePerson::text_buyNum)
        .Bind("text_managerNum", &PagePerson::text_managerNum)
        .Bind("text_achiNum", &PagePerson::text_achiNum)
        .Bind("text_adNum", &PagePerson::text_adNum)
        .Bind("btn_business", &PagePerson::btn_business)
        .Bind("btn_handbook", &PagePerson::btn_handbook)
        .Bind("btn_nameChange", &PagePerson::btn_nameChange);
}

void PagePerson::Awake() {
    PageBase::Awake();
    OnTap(img_head.Get(), [this] { OnClick_head(); });
    OnTap(img_music.Get(), [this] { OnClick_music(); });
    OnTap(img_sound.Get(), [this] { OnClick_sound(); });
    if (btn_business) btn_business->AddListener([this] { OnClick_business(); });
    if (btn_handbook) btn_handbook->AddListener([this] { OnClick_handbook(); });
    if (btn_nameChange) btn_nameChange->AddListener([this] { OnClick_nameChange(); });
}

bool PagePerson::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    headClickNum = 0;
    // The flag stops a second Open without a Close from subscribing twice. Without a bus it stays
    // false, so a later Open tries again.
    if (ObserverManager* bus = ObserverManager::Instance(); bus && !listening) {
        listening = true;
        nicknameChange = bus->AddListener(ObserverConfig::nickname_change, this, &PagePerson::onNicknameChange);
        headChange = bus->AddListener(ObserverConfig::head_change, this, &PagePerson::onHeadChange);
    }
    // Announcements report changes only, so the current nickname and head are drawn here by hand.
    onNicknameChange();
    onHeadChange();
    SetMusic(GlobalData::IsMusic());
    SetSound(GlobalData::IsSound());
    ShowFigures();
    return opened;
}

void PagePerson::Close(bool isEnableObserverClose) {
    PageBase::Close(isEnableObserverClose);
    // The flag is cleared together with the two handles; left true, it would make the next Open
    // skip subscribing, and the page would no longer follow changes.
    listening = false;
    nicknameChange = Subscription();
    headChange = Subscription();
}

void PagePerson::ShowFigures() {
    if (GameSceneData* scene = GameManager::CurGameSceneData) {
        if (text_totelCoin) text_totelCoin->SetText(scene->TotalCoin().ToString());
        SetNumber(text_adNum.Get(), scene->AdsNum());
    }
    // CoinSpeed is divided by 60 for the per-second label: a value of 120 is shown as 2.
    if (const FactoryManager* factories = FactoryManager::Instance(); factories && text_coinSpeed)
        text_coinSpeed->SetText(fmt::format("{}/秒", (factories->CoinSpeed() / 60.0).ToString()));
    if (const RankManager* ranks = RankManager::Instance()) SetNumber(text_buyNum.Get(), ranks->GetBuyNum());
    if (const FactoryUnitManager* units = FactoryUnitManager::Instance())
        SetNumber(text_managerNum.Get(), units->GetUsedManagerNum());
    if (const AchievementManager* achievements = AchievementManager::Instance())
        SetNumber(text_achiNum.Get(), achievements->GetOverAchiNum());
}

void PagePerson::onHeadChange() {
    if (!img_head) return;
    // The sprite goes in before SetNativeSize, which takes its size from the sprite now set.
    img_head->SetSprite(GeneralUtils::GetSelfHead());
    img_head->SetNativeSize();
}

void PagePerson::onNicknameChange() {
    if (text_nickname) text_nickname->SetText(PageNicknameChange::PlainName(GlobalData::Nickname()));
}

void PagePerson::SetMusic(bool isOpen) {
    ShowSprite(img_music.Get(), isOpen ? "btn_music_open" : "btn_music_close");
}

void PagePerson::SetSound(bool isOpen) {
    ShowSprite(img_sound.Get(), isOpen ? "btn_sound_open" : "btn_sound_close");
}

void PagePerson::OnClick_music() {
    // The new state is stored first, so both the sprite and the listeners of music_set_change read
    // the flipped value.
    GlobalData::SetIsMusic(!GlobalData::IsMusic());
    SetMusic(GlobalData::IsMusic());
    if (ObserverManager* bus = ObserverManager::Instance()) bus->Broadcast(ObserverConfig::music_set_change);
    PlayClick();
}

void PagePerson::OnClick_sound() {
    // Works like the music switch, but nothing is broadcast: code that needs the sound state has
    // to read it from GlobalData.
    GlobalData::SetIsSound(!GlobalData::IsSound());
    SetSound(GlobalData::IsSound());
    PlayClick();
}

void PagePerson::OnClick_business() {
    PlayClick();
    // The refusal returns before the map is shown, so the profile page stays as it is.
    if (GameManager::IsCrizying) {
        if (FlyMsgManager* toasts = FlyMsgManager::Instance()) toasts->PlayFlyMsg("热卖结束后才能查看", kToastSeconds);
        return;
    }
    ShowPage_noPool(PageConfig::PageMap, PageArgs{false});
}

void PagePerson::OnClick_handbook() {
    ShowPage_noPool(PageConfig::PageHandbook);
    PlayClick();
}

void PagePerson::OnClick_nameChange() {
    ShowPage_noPool(PageConfig::PageNicknameChange);
    PlayClick();
}

void PagePerson::OnClick_head() {
    // The count rises before the comparison: taps 1 to 19 return here and tap 20 goes on. Zeroing
    // it then means another twenty taps are needed for the next time.
    if (++headClickNum < CopyrightTaps) return;
    headClickNum = 0;
    ShowPage_noPool(PageConfig::PageCopyright);
}
