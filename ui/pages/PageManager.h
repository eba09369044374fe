#pragma once
// PageManager: the scene's pages by name: made from their templates on first request, kept for the scene's life,
// opened at once or queued behind the pages already open, and stacked by request order.
// - A page is its template "Prefab/UI/Page/<name>" built inside a copy of the wrapper template, under UI_page.
//   A name without a template (or whose template has no page) is logged and the request does nothing.
// - ShowPage: once the tutorial is over, a request while any page is open (or the manager lesson runs) waits
//   in the queue; otherwise the page opens now. A main page closes the previous main page. ShowPage_noPool
//   always opens now and leaves the main page alone.
// - Every request moves the page's wrapper to the top: the i-th wrapper under UI_page is drawn at 100 + 10 i.
// - On page_close, with no page open, the first queued page opens with its oldest arguments, one per
//   announcement; with nothing queued the tutorial's waiting lesson start runs once.
#include "core/ObserverManager.h"
#include "core/SingletonMoonBehaviour.h"
#include "engine/scene/Ref.h"
#include "ui/pages/PageArgs.h"

#include <deque>
#include <map>
#include <string>
#include <string_view>

namespace engine {
template <class T> class ComponentFields;
class GameObject;
class Transform;
} // namespace engine
class PageBase;

class PageManager : public SingletonMoonBehaviour<PageManager> {
public:
    static constexpr std::string_view TemplatePath = "Prefab/UI/Page/";
    static constexpr int BaseOrder = 100;
    static constexpr int OrderStep = 10;

    std::string pageWrap = "Prefab/UI/PageWrap";
    engine::Ref<engine::Transform> UI_page;
    engine::Ref<engine::GameObject> UI_mask;
    std::map<std::string, engine::Ref<PageBase>, std::less<>> PageDic;
    std::deque<engine::Ref<PageBase>> PageQueue;
    engine::Ref<PageBase> curMainpage;

    PageBase* ShowPage(std::string_view pageName, PageArgs args = {});
    PageBase* ShowPage_noPool(std::string_view pageName, PageArgs args = {});
    PageBase* GetPage(std::string_view pageName);
    PageBase* GetPage_name(std::string_view pageName) const;
    bool GetPageIsActive(std::string_view pageName) const;
    bool IsHavePageActive() const;
    void ShowMask();
    void CloseMask();
    void OnHandleClosePage(const std::string& interfaceName);
    PageBase* BuildPage(std::string_view pageName, PageArgs args = {});
    void CloseAllPopPage();
    bool PageIsTop(const PageBase& page) const;

    static void Describe(engine::ComponentFields<PageManager>& fields);

protected:
    void Awake() override;

private:
    PageBase* PopPage(std::string_view pageName, PageArgs args);
    PageBase* GetOutPage();
    void ResetPopupPageOrder();
    PageBase* CreatePage(std::string_view pageName);

    Subscription pageClose;
};
