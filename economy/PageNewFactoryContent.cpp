/*
 * Opening plays the level-up sound and stages up to three slots for the scene's current factory,
 * each pairing a product that drops in with a guest that scales up beside it. A slot is an index
 * into the factory's unit list and into the bound image, text, smoke and guest lists; those may be
 * shorter, so their sizes are tested before use. Each slot first takes its starting look, then
 * gets delayed tweens that bring it in. Closing picks the follow-up by factory number: an
 * explainer page for 2 to 4, the rating check for the rest.
 */
#include "economy/PageNewFactoryContent.h"

#include "core/GameManager.h"
#include "core/SoundController.h"
#include "economy/EconomyUi.h"
#include "economy/FactoryItem.h"
#include "economy/FactoryManager.h"
#include "economy/FactoryUnitManager.h"
#include "economy/FactoryUnitTable.h"
#include "economy/PageNewFunction.h"
#include "engine/components/ArmatureComponent.h"
#include "engine/components/TransformTweens.h"
#include "engine/res/ComponentFields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "floor/NpcManager.h"
#include "ui/UiTweens.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageWrap.h"
#include "ui/pages/ShowPage.h"

#include <algorithm>

using namespace economy_ui;

namespace {

// Also the length of kGuestX, which ShowSlot indexes without a test of its own, so slot numbers
// must stay below it.
constexpr std::size_t kSlots = 3;
constexpr float kGuestX[kSlots] = {-300, 0, 300};
constexpr float kGuestY = 15;
// The outer guests slide inwards from 300 to 100 units off the centre; the middle one starts at 0
// and stays there.
constexpr float kGuestLandX = 100;

// Without scene data the page falls back to factory 1.
int CurrentFactory() {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    return scene ? scene->CurFactoryID() : 1;
}

} // namespace

void PageNewFactoryContent::Describe(engine::ComponentFields<PageNewFactoryContent>& fields) {
    DescribePage(fields);
    fields.Bind("img_products", &PageNewFactoryContent::img_products)
        .Bind("text_products", &PageNewFactoryContent::text_products)
        .Bind("yanwus", &PageNewFactoryContent::yanwus)
        .Bind("img_guests", &PageNewFactoryContent::img_guests)
        .Bind("btn_ok", &PageNewFactoryContent::btn_ok);
}

void PageNewFactoryContent::Awake() {
    PageBase::Awake();
    if (btn_ok) btn_ok->AddListener([this] { OnClick_OK(); });
}

bool PageNewFactoryContent::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::level_up);
    ShowFactory(CurrentFactory());
    return opened;
}

void PageNewFactoryContent::ShowFactory(int fid) {
    const auto* units = FactoryUnitTable::Instance().GetUnitsInFactory(fid);
    if (!units) return;
    FactoryManager* factories = FactoryManager::Instance();
    // The floor supplies just the guests' bodies; when it is missing, products and guest tweens
    // still run and the figures stay as they are.
    const auto* floor = factories ? dynamic_cast<const FactoryItem*>(factories->GetFactoryItem(fid)) : nullptr;
    float delay = FirstDelay;
    for (std::size_t i = 0; i < std::min(units->size(), kSlots); ++i) {
        ShowSlot(i, (*units)[i]->id, delay);
        if (floor && i < floor->guest_db_data_list.size()) UpdateBody(i, floor->guest_db_data_list[i]);
        delay += DelayStep;
    }
}

void PageNewFactoryContent::ShowSlot(std::size_t i, int uid, float delay) {
    if (i < img_products.size() && img_products[i]) {
        engine::Image& product = *img_products[i];
        SetSprite(img_products[i], FactoryUnitManager::GetUnitIcon(uid, 1));
        if (const FactoryUnitManager* units = FactoryUnitManager::Instance(); i < text_products.size())
            SetText(text_products[i], units ? units->GetUnitCurName(uid) : "");
        // The product has to be invisible while its delay runs, or it would hang in view at
        // DropHeight before falling.
        product.SetColor(Clear);
        if (auto* rect = engine::RectTransform::Of(product.GetGameObject())) {
            rect->SetAnchoredPosition({0, DropHeight});
            engine::Ref<engine::ArmatureComponent> smoke;
            // The lambda holds its own Ref, empty when the slot has no smoke, and tests it at
            // landing, well after this method has returned.
            if (i < yanwus.size()) smoke = yanwus[i];
            // The first product falls in 0.5 s and the others in 0.4 s, so they land at about 0.8,
            // 1.0 and 1.3 s.
            DOAnchorPosY(*rect, 0, i == 0 ? 0.5f : 0.4f)
                .SetDelay(delay)
                .SetEase(engine::Ease::InCirc)
                .SetUpdate(true)
                .OnComplete([smoke] {
                    if (smoke) smoke->GetArmature().Play("yanwu", 1);
                });
        }
        DOFade(product, 1, 0.3f).SetDelay(delay).SetUpdate(true);
    }
    // The guest does not depend on the product: a slot without a product image still shows its
    // guest.
    if (i >= img_guests.size() || !img_guests[i]) return;
    engine::CanvasGroup& guest = *img_guests[i];
    guest.SetAlpha(0);
    engine::Transform& holder = guest.GetTransform();
    holder.SetLocalScale({3, 3, 1});
    auto* rect = engine::RectTransform::Of(guest.GetGameObject());
    if (rect) rect->SetAnchoredPosition({kGuestX[i], kGuestY});
    engine::DOScale(holder, 1.5f, 0.5f).SetDelay(delay).SetUpdate(true);
    DOFade(guest, 1, 0.3f).SetDelay(delay).SetUpdate(true);
    if (rect && i != 1)
        DOAnchorPosX(*rect, i == 0 ? -kGuestLandX : kGuestLandX, 0.5f)
            .SetDelay(delay)
            .SetEase(engine::Ease::OutCirc)
            .SetUpdate(true);
}

// Swaps the figure under a guest's holder for an armature built from body. An empty name or a
// missing slot changes nothing.
void PageNewFactoryContent::UpdateBody(std::size_t index, const std::string& body) {
    if (body.empty() || index >= img_guests.size() || !img_guests[index]) return;
    engine::Transform& holder = img_guests[index]->GetTransform();
    // Counting down keeps the remaining indices valid even if a destroyed child leaves the list at
    // once.
    for (std::size_t c = holder.ChildCount(); c > 0; --c)
        GetWorld().Destroy(holder.GetChild(c - 1).GetGameObject());
    engine::GameObject& figure = GetWorld().CreateGameObject("guest");
    auto& armature = figure.AddComponent<engine::ArmatureComponent>();
    // The old figure is already gone here, so a body that fails to build leaves the holder empty.
    if (!armature.GetArmature().Build(body)) {
        GetWorld().Destroy(figure);
        return;
    }
    figure.GetTransform().SetParent(&holder, false);
    figure.GetTransform().SetLocalScale({100, 100, 1});
    armature.SetSortingLayerName("otherPage");
    // One above the page's own order, so that the figure draws over the page.
    armature.SetSortingOrder((root ? root->GetOrder() : 0) + 1);
    armature.GetArmature().Play("hold", -1);
}

void PageNewFactoryContent::Close(bool isEnableObserverClose) {
    const int f = CurrentFactory();
    // Factories 2, 3 and 4 map to topics 1, 2 and 3. The rating check is left to the explainer's
    // own Close in this branch, so the two pages do not open together.
    if (f >= 2 && f <= 4) {
        PageBase::Close(false);
        ShowPage_noPool(PageNewFunction::Args{f - 1});
    } else {
        PageBase::Close(isEnableObserverClose);
        PageNewFunction::ShowFiveStarOnce();
    }
    if (NpcManager* npcs = NpcManager::Instance()) npcs->ShowRankNpc();
}

void PageNewFactoryContent::OnClick_OK() {
    Close(true);
}
