#pragma once
// PageManagerUI: the manager list ("PageManagerUI"): a row per manager group, the managers collected of all.
// - Open refreshes every row and, 0.5 s of game time later, centres the list on the first row that can be
//   activated or holds a manager with a one-key offer; with none the list stays where it was.
// - While open it refreshes the cells of a manager that levelled up (manager_upgrade), and the registry refreshes
//   it on every coin change.
#include "core/ObserverManager.h"
#include "engine/coro/Coroutine.h"
#include "engine/scene/Ref.h"
#include "ui/pages/PageBase.h"

#include <vector>

namespace engine {
class RectTransform;
class ScrollRect;
class Text;
template <class T> class ComponentFields;
} // namespace engine
class ManagerGroupItem;

class PageManagerUI : public PageBase {
public:
    static constexpr double CenterDelaySeconds = 0.5;

    engine::Ref<engine::RectTransform> panel_top;
    engine::Ref<engine::RectTransform> panel_middle;
    std::vector<engine::Ref<ManagerGroupItem>> groupList;
    engine::Ref<engine::Text> text_curNum;
    engine::Ref<engine::Text> text_maxNum;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> viewPointTransform;
    engine::Ref<engine::RectTransform> contentTransform;

    bool Open(const PageArgs& args) override;
    void Close(bool isEnableObserverClose) override;
    void Refresh();

    static void Describe(engine::ComponentFields<PageManagerUI>& fields);

protected:
    void Start() override;

private:
    void OnManagerUpgrade(int mid);
    engine::Coroutine CenterOn(engine::Ref<ManagerGroupItem> row);

    Subscription managerUpgrade;
};
