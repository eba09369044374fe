/*
 * Offers coins, diamonds and a manager in return for an advert while a countdown runs. Awake sets
 * the diamonds and the manager, Open works out the coins, and Update redraws the time left and
 * closes the page once it is used up. The countdown lives in GlobalData and is only read here,
 * except that onSuccess sets it to 0, which ends the offer and blocks a second payment.
 */
#include "progression/PageNoviceGiftBag.h"

#include "core/GameManager.h"
#include "core/GeneralUtils.h"
#include "core/GlobalData.h"
#include "core/LanguageManager.h"
#include "core/LocalSave.h"
#include "core/SoundController.h"
#include "economy/CarModelManager.h"
#include "economy/FactoryManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "progression/ClaimButton.h"
#include "services/AdVideoManager.h"
#include "ui/pages/PageMain.h"

namespace {

void PlayClick() {
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::click_btn);
}

// Turns an unbound image into null, so that the reward calls do not dereference an empty
// reference.
engine::GameObject* ObjectOf(const engine::Ref<engine::Image>& image) {
    return image ? &image->GetGameObject() : nullptr;
}

} // namespace

void PageNoviceGiftBag::Describe(engine::ComponentFields<PageNoviceGiftBag>& fields) {
    DescribePage(fields);
    fields.Bind("img_model", &PageNoviceGiftBag::img_model)
        .Bind("img_manager", &PageNoviceGiftBag::img_manager)
        .Bind("text_time", &PageNoviceGiftBag::text_time)
        .Bind("text_reward_coin", &PageNoviceGiftBag::text_reward_coin)
        .Bind("text_reward_diamond", &PageNoviceGiftBag::text_reward_diamond)
        .Bind("img_coin", &PageNoviceGiftBag::img_coin)
        .Bind("img_diamond", &PageNoviceGiftBag::img_diamond)
        .Bind("btn_wait", &PageNoviceGiftBag::btn_wait)
        .Bind("btn_open_ad", &PageNoviceGiftBag::btn_open_ad);
}

void PageNoviceGiftBag::Awake() {
    PageBase::Awake();
    diamond = GiftDiamonds;
    modelID = GiftManager;
    if (btn_wait) btn_wait->AddListener([this] { OnClick_wait(); });
    if (btn_open_ad) btn_open_ad->AddListener([this] { OnClick_open_ad(); });
}

bool PageNoviceGiftBag::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    const FactoryManager* factories = FactoryManager::Instance();
    // The coins are worked out once per opening and kept, so onSuccess pays the amount shown even
    // if the income changes while the advert runs.
    coin = factories ? factories->GetIncome(IncomeSeconds) : BigNumber();
    if (text_reward_coin) text_reward_coin->SetText(coin.ToString());
    if (text_reward_diamond) text_reward_diamond->SetText(std::to_string(diamond));
    ShowCountdown();
    return opened;
}

void PageNoviceGiftBag::Update() {
    if (IsClose) return;
    // Unscaled time keeps the display running when the game's time scale is lowered or zero.
    time += static_cast<float>(GetWorld().GetTime().UnscaledDeltaTime());
    if (time < 1) return;
    // The part above one second is dropped: 0.98 plus a frame of 0.05 makes 1.03 and starts again
    // from 0. The time shown does not drift, because it is read from GlobalData and not from this
    // timer.
    time = 0;
    ShowCountdown();
    if (GlobalData::NoviceGiftBagCountdown() <= 0) Close(true);
}

void PageNoviceGiftBag::ShowCountdown() {
    if (!text_time) return;
    const std::string left = GeneralUtils::GetTimeString(GlobalData::NoviceGiftBagCountdown());
    // The phrase is looked up with its placeholder still in it and filled afterwards, so the text
    // asked for is the same whatever time is left.
    text_time->SetText(
        ClaimButton::Fill(LanguageManager::GetLanguageString("（<color=#FFD000>{0}</color>后永久消失）"), left));
}

void PageNoviceGiftBag::OnClick_wait() {
    Close(true);
    PlayClick();
}

void PageNoviceGiftBag::OnClick_open_ad() {
    PlayClick();
    AdVideoManager::ViewVideoFor(
        *this, [this] { onSuccess(); }, [this] { OnFail(); }, AdPlacement);
}

void PageNoviceGiftBag::onSuccess() {
    // Lives until the method returns, so it spans the spent countdown and all three gifts.
    const LocalSave::OneCommit commit;
    // A countdown at zero, whether it ran out during the advert or was spent by an earlier
    // success, pays nothing.
    if (GlobalData::NoviceGiftBagCountdown() <= 0) return;
    // Set before the gifts are paid, so a repeated success stops at the test above.
    GlobalData::SetNoviceGiftBagCountdown(0);
    Close(true);
    if (PageMain* main = PageMain::Instance.Get()) main->CloseGiftBagPanel();
    GameManager::AddCoin(coin, true, true, false, false, ObjectOf(img_coin));
    GameManager::AddDiamond(diamond, true, false, false, ObjectOf(img_diamond));
    // Only the manager gift depends on CarModelManager; the coins and diamonds are already paid
    // when it is missing.
    if (CarModelManager* managers = CarModelManager::Instance()) {
        managers->AddModel(modelID);
        managers->PlayModelFlyEffect(modelID, 1, &CarModelManager::GuideModelOfScene);
    }
}

void PageNoviceGiftBag::OnFail() {}
