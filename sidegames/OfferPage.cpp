/*
 * Turns button presses and finished adverts into at most one payment per opening. Open tells the
 * claim that a new opening has begun, OnClick_ad remembers which opening asked for the advert, and
 * Answer compares the two before it pays. Answer then runs Grant, the close and AfterGrant in that
 * order; subclasses fill in the two hooks and may call the shared helpers.
 */
#include "sidegames/OfferPage.h"

#include "core/GameManager.h"
#include "core/LocalSave.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "floor/ReputationTable.h"
#include "services/AdVideoManager.h"
#include "ui/boosts/PageControls.h"
#include "ui/effects/EffectManager.h"
#include "ui/pages/Panel_happy.h"

namespace {
constexpr const char* kReputationIcon = "icon_hand_up";
} // namespace

void OfferPage::Awake() {
    PageBase::Awake();
    PageControls::OnClick(btn_refuse, [this] { OnClick_refuse(); });
    PageControls::OnClick(btn_ad, [this] { OnClick_ad(); });
}

void OfferPage::ShowVisitorFace(const engine::Ref<engine::Image>& picture, const PageArgs& args) {
    const std::string* face = args.empty() ? nullptr : std::get_if<std::string>(&args.front());
    if (picture && face && !face->empty()) picture->SetSprite(*face);
}

bool OfferPage::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    if (opened) claim.Opened();
    return opened;
}

void OfferPage::OnClick_refuse() {
    Close(true);
    PageControls::PlayClick();
}

void OfferPage::OnClick_ad() {
    // The opening's number is captured at the press, not when the advert ends, so Answer can
    // recognise a late result.
    AdVideoManager::ViewVideoFor(
        *this, [this, opening = claim.Current()] { Answer(opening); }, [this] { OnFail(); }, placement);
    PageControls::PlayClick();
}

void OfferPage::onSuccess() {
    Answer(claim.Current());
}

void OfferPage::Answer(int opening) {
    // A grant and what it sets off are stored together.
    const LocalSave::OneCommit commit;
    // The comparison comes first: an advert asked for in opening 3 that ends in opening 4 returns
    // before ClaimOpening and leaves the claim of opening 4 unspent.
    if (opening != claim.Current() || !ClaimOpening()) return;
    Grant();
    // Grant may have closed the page already; a second Close is avoided.
    if (!IsClose) Close(true);
    AfterGrant();
}

bool OfferPage::ClaimOpening() {
    return !IsClose && claim.Claim(claim.Current());
}

void OfferPage::RaiseReputation(int amount, const engine::Ref<engine::Image>& origin) {
    GameSceneData* scene = GameManager::CurGameSceneData;
    if (!scene) return;
    scene->SetHappy(scene->Happy() + amount);
    if (EffectManager* effects = EffectManager::Instance())
        effects->PlaySingleFlyPath(kReputationIcon, effects->happyFlyTarget.Get(),
                                   origin ? &origin->GetGameObject() : nullptr, false);
}

bool OfferPage::ShowNextStage(const engine::Ref<engine::Text>& percentNow, const engine::Ref<engine::Text>& percentNext,
                              ReputationInfo& next) {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    const int stage = scene ? scene->CurHappyStage() : 0;
    ReputationTable& table = ReputationTable::Instance();
    const ReputationInfo* now = table.GetReputationInfo(stage);
    const ReputationInfo* after = table.GetReputationInfo(stage + 1);
    if (!now || !after) return false;
    // Written only when both rows exist, so after a false result `next` still holds its earlier
    // value.
    next = *after;
    if (percentNow) percentNow->SetText(Panel_happy::PercentText(now->profitPercent));
    if (percentNext) percentNext->SetText(Panel_happy::PercentText(after->profitPercent));
    return true;
}
