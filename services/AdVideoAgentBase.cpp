/*
 * Holds the common handling of a rewarded video's outcome. A showing starts by storing its
 * callbacks and id through Keep or FailAtOnce, and ends in OnHandleAdSuccess or OnHandleAdFail,
 * which close the mask and run the matching callback. Only the success path raises the advert
 * counts.
 */
#include "services/AdVideoAgentBase.h"

#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "core/LocalSave.h"
#include "core/SaturatingAdd.h"
#include "services/AnalyticsManager.h"
#include "ui/pages/FlyMsgManager.h"
#include "ui/pages/PageManager.h"
#include "ui/pages/RedDotManager.h"

#include <utility>

namespace {

void CloseMask() {
    if (PageManager* pages = PageManager::Instance()) pages->CloseMask();
}

void CountAdvert() {
    GameSceneData* scene = GameManager::CurGameSceneData;
    // Without a current scene none of the counts moves, not even the daily one kept in GlobalData.
    if (!scene) return;
    scene->SetAdsNum(SaturatingAdd(scene->AdsNum(), 1));
    GlobalData::SetShopDiamondNeedAdNum(SaturatingAdd(GlobalData::ShopDiamondNeedAdNum(), 1));
    if (RedDotManager* dots = RedDotManager::Instance()) dots->CheckShopRedDot();
    GlobalData::SetDailyViewADNum(SaturatingAdd(GlobalData::DailyViewADNum(), 1));
}

} // namespace

void AdVideoAgentBase::ViewVideo(Callback successCallback, Callback failCallback, std::string id) {
    if (GlobalData::DailyViewADNum() > DailyMaxViews) {
        Toast("今日广告次数已达上限！");
        // No mask has been shown yet and nothing was kept, so the callback is called directly; an
        // earlier showing's callbacks stay as they are.
        if (failCallback) failCallback();
        return;
    }
    if (PageManager* pages = PageManager::Instance()) pages->ShowMask();
    Toast("广告还未准备好");
    // Ends in OnHandleAdFail, which closes the mask shown above.
    FailAtOnce(std::move(successCallback), std::move(failCallback), std::move(id));
}

void AdVideoAgentBase::OnHandleAdSuccess() {
    // The reward and the advert counts are stored together.
    const LocalSave::OneCommit commit;
    CloseMask();
    // Sent before the success callback, which may start another showing and replace eventId.
    if (!eventId.empty()) AnalyticsManager::Track(eventId);
    // Taken out first: a callback that starts the next showing keeps that showing's callbacks.
    Callback success = std::exchange(SuccessCallback, nullptr);
    FailCallback = nullptr;
    if (success) success();
    // Counting comes last, so the success callback still sees the counts without this advert.
    CountAdvert();
}

void AdVideoAgentBase::OnHandleAdFail() {
    CloseMask();
    // Cleared before it runs, so a retry started inside the callback keeps its own callbacks, and
    // a repeated failure finds nothing to call.
    Callback fail = std::exchange(FailCallback, nullptr);
    SuccessCallback = nullptr;
    if (fail) fail();
}

void AdVideoAgentBase::FailAtOnce(Callback successCallback, Callback failCallback, std::string id) {
    eventId = std::move(id);
    Keep(std::move(successCallback), std::move(failCallback));
    OnHandleAdFail();
}

void AdVideoAgentBase::Keep(Callback successCallback, Callback failCallback) {
    SuccessCallback = std::move(successCallback);
    FailCallback = std::move(failCallback);
}

void AdVideoAgentBase::Toast(const std::string& text) {
    if (FlyMsgManager* toasts = FlyMsgManager::Instance()) toasts->PlayFlyMsg(text, FlyMsgManager::Delay);
}
