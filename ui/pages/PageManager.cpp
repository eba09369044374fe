/*
 * Creates pages on request, stacks their wrappers and decides whether a page opens now or waits.
 * ShowPage, ShowPage_noPool and BuildPage share PopPage, which finds or builds the page, stores
 * the arguments on it and raises its wrapper. PageDic keeps the built pages for reuse and is what
 * IsHavePageActive scans. Waiting pages sit in PageQueue until a page_close event finds no page
 * open and takes out the next one.
 */
#include "ui/pages/PageManager.h"

#include "core/GameContext.h"
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "engine/platform/Log.h"
#include "engine/res/ComponentFields.h"
#include "engine/res/Templates.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "progression/GuideManager.h"
#include "ui/pages/PageBase.h"
#include "ui/pages/PageWrap.h"

#include <utility>
#include <vector>

namespace {

// Equal to PageMain::GuideOverStep, so the two must change together. ShowPage tests for greater
// than, so at stage 10 itself pages still open without queueing.
constexpr int kGuideOverStep = 10;

// Null for a child without a PageWrap and for a wrapper whose page is gone; the callers skip both.
PageBase* PageOf(const engine::Transform& wrapper) {
    const auto* wrap = wrapper.GetGameObject().GetComponent<PageWrap>();
    return wrap ? wrap->target.Get() : nullptr;
}

void Discard(engine::GameObject& object) {
    object.SetActive(false);
    object.GetWorld().Destroy(object);
}

} // namespace

void PageManager::Describe(engine::ComponentFields<PageManager>& fields) {
    fields.Setting("pageWrap", &PageManager::pageWrap)
        .Bind("UI_page", &PageManager::UI_page)
        .Bind("UI_mask", &PageManager::UI_mask);
}

void PageManager::Awake() {
    if (ObserverManager* bus = ObserverManager::Instance())
        pageClose = bus->AddListener(ObserverConfig::page_close, this, &PageManager::OnHandleClosePage);
}

PageBase* PageManager::GetPage_name(std::string_view pageName) const {
    const auto found = PageDic.find(pageName);
    return found == PageDic.end() ? nullptr : found->second.Get();
}

PageBase* PageManager::GetPage(std::string_view pageName) {
    if (PageBase* page = GetPage_name(pageName)) return page;
    return CreatePage(pageName);
}

PageBase* PageManager::CreatePage(std::string_view pageName) {
    engine::Templates* templates = GameContext::GetTemplates();
    if (!templates || !UI_page) {
        engine::Log::Error("PageManager: no templates or no page parent; page {} not shown", pageName);
        return nullptr;
    }
    // Looked up before the wrapper is made, so an unknown name leaves nothing to clean up.
    const auto build = templates->Builder(std::string(TemplatePath) + std::string(pageName));
    if (!build) {
        engine::Log::Warn("PageManager: page {} has no template; not shown", pageName);
        return nullptr;
    }
    engine::GameObject* wrapper = templates->Instantiate(GetWorld(), pageWrap, UI_page.Get());
    PageWrap* wrap = wrapper ? wrapper->GetComponent<PageWrap>() : nullptr;
    if (!wrap) {
        engine::Log::Error("PageManager: the wrapper {} has no PageWrap; page {} not shown", pageWrap, pageName);
        if (wrapper) Discard(*wrapper);
        return nullptr;
    }
    engine::GameObject& object = GetWorld().Instantiate(*build, &wrapper->GetTransform());
    // The page has to be the first child, or it would be drawn over the wrapper's touch-blocking
    // layer.
    object.GetTransform().SetAsFirstSibling();
    PageBase* page = object.GetComponent<PageBase>();
    if (!page) {
        engine::Log::Error("PageManager: the template of page {} has no page component; not shown", pageName);
        // The page object is a child of the wrapper and goes with it.
        Discard(*wrapper);
        return nullptr;
    }
    object.SetName(std::string(pageName));
    page->PageName = std::string(pageName);
    if (page->IsMainUI && page->IsPopup) engine::Log::Warn("PageManager: main page {} is a popup", pageName);
    // Sets page->root, which PopPage, the ordering code and PageIsTop depend on. It also reads
    // IsPopup to choose the background.
    wrap->SetTarget(*page);
    wrap->SetOrder(BaseOrder);
    engine::Transform& placed = wrapper->GetTransform();
    placed.SetLocalPosition({0, 0, 0});
    placed.SetLocalScale({1, 1, 1});
    if (auto* rect = wrapper->GetComponent<engine::RectTransform>()) rect->Stretch();
    // Replaces a possible old entry whose page no longer exists; a plain insert would keep that
    // empty reference.
    PageDic.insert_or_assign(std::string(pageName), engine::Ref<PageBase>(page));
    wrapper->SetActive(false);
    return page;
}

PageBase* PageManager::PopPage(std::string_view pageName, PageArgs args) {
    PageBase* page = GetPage(pageName);
    if (!page) return nullptr;
    page->args.push_back(std::move(args));
    if (page->root) page->root->GetTransform().SetAsLastSibling();
    // Must follow the move to last sibling, since orders come from child positions. With A, B, C
    // at 100, 110, 120, requesting A gives B 100, C 110 and A 120.
    ResetPopupPageOrder();
    return page;
}

PageBase* PageManager::ShowPage(std::string_view pageName, PageArgs args) {
    // Passes a copy, because Open below needs the same arguments again.
    PageBase* page = PopPage(pageName, args);
    if (!page) return nullptr;
    const bool waits =
        GlobalData::GuideStage() > kGuideOverStep && (IsHavePageActive() || GuideManager::IsGuideManagerRunning());
    // The same page may be queued more than once; each request has already added its own arguments
    // to the page's list.
    if (waits)
        PageQueue.emplace_back(page);
    else
        page->Open(args);
    if (!page->IsPopup && page->IsMainUI) {
        if (curMainpage && curMainpage.Get() != page) curMainpage->Close(false);
        curMainpage = page;
    }
    return page;
}

PageBase* PageManager::ShowPage_noPool(std::string_view pageName, PageArgs args) {
    PageBase* page = PopPage(pageName, args);
    if (page) page->Open(args);
    return page;
}

// Prepares a page without opening it: the wrapper is hidden and IsClose set, so IsHavePageActive
// does not count it, while its arguments stay stored.
PageBase* PageManager::BuildPage(std::string_view pageName, PageArgs args) {
    PageBase* page = PopPage(pageName, std::move(args));
    if (!page) return nullptr;
    if (page->root) page->root->GetGameObject().SetActive(false);
    page->IsClose = true;
    return page;
}

bool PageManager::GetPageIsActive(std::string_view pageName) const {
    const PageBase* page = GetPage_name(pageName);
    return page && page->IsShown();
}

bool PageManager::IsHavePageActive() const {
    for (const auto& [name, page] : PageDic) {
        if (page && !page->IsClose) return true;
    }
    return false;
}

void PageManager::ShowMask() {
    if (UI_mask) UI_mask->SetActive(true);
}

void PageManager::CloseMask() {
    if (UI_mask) UI_mask->SetActive(false);
}

void PageManager::OnHandleClosePage(const std::string&) {
    if (IsHavePageActive()) return;
    if (PageQueue.empty()) {
        GuideManager* guide = GuideManager::Instance();
        // The callback is cleared before it runs, so a page closing inside it cannot start it
        // again, and a new callback set inside it is kept.
        if (guide && guide->GuideManagerBeginCallback) std::exchange(guide->GuideManagerBeginCallback, nullptr)();
        return;
    }
    if (PageBase* page = GetOutPage()) page->Open(page->GetCurArgs());
}

// Drops entries whose page was destroyed while waiting, and returns null once the queue is used
// up.
PageBase* PageManager::GetOutPage() {
    while (!PageQueue.empty()) {
        const engine::Ref<PageBase> first = PageQueue.front();
        PageQueue.pop_front();
        if (first) return first.Get();
    }
    return nullptr;
}

void PageManager::ResetPopupPageOrder() {
    if (!UI_page) return;
    for (std::size_t i = 0; i < UI_page->ChildCount(); ++i) {
        PageBase* page = PageOf(UI_page->GetChild(i));
        if (!page || !page->root) continue;
        // The index counts children without a page too, so orders may have gaps but still rise
        // with the child position.
        page->root->SetOrder(BaseOrder + OrderStep * static_cast<int>(i));
        page->RefreshOrder();
    }
}

// Closes main pages as well as popups, as long as they are shown. They are gathered first because
// closing may change the children being walked, and each reference is tested again before its
// turn.
void PageManager::CloseAllPopPage() {
    if (!UI_page) return;
    std::vector<engine::Ref<PageBase>> shown;
    for (std::size_t i = 0; i < UI_page->ChildCount(); ++i) {
        PageBase* page = PageOf(UI_page->GetChild(i));
        if (page && page->IsShown()) shown.emplace_back(page);
    }
    for (const auto& page : shown) {
        if (page) page->Close(false);
    }
}

bool PageManager::PageIsTop(const PageBase& page) const {
    if (!UI_page || !page.root) return false;
    const PageWrap* top = nullptr;
    for (std::size_t i = 0; i < UI_page->ChildCount(); ++i) {
        const PageBase* other = PageOf(UI_page->GetChild(i));
        // Hidden wrappers take part as well, since built pages stay under UI_page. On equal orders
        // the earlier child wins.
        if (other && other->root && (!top || other->root->GetOrder() > top->GetOrder())) top = other->root.Get();
    }
    return top == page.root.Get();
}
