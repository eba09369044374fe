#pragma once
// PageTitle: every title of the table with the lifetime coins it needs, the current one marked.
// - The rows are made once, when the page is made, from the rows loaded then, in table order.
// - Each opening marks the row of the scene's current title and, at the end of that frame, scrolls the list to
//   centre it (1 s of real time).
#include "engine/scene/Ref.h"
#include "ui/pages/PageBase.h"

#include <string>
#include <vector>

namespace engine {
class RectTransform;
class ScrollRect;
class Transform;
} // namespace engine
class TitleItem;

class PageTitle : public PageBase {
public:
    engine::Ref<engine::Transform> sv_panel;
    std::string TitleItemTemplate = "Prefab/UI/TitleItem";
    std::vector<engine::Ref<TitleItem>> items;
    engine::Ref<TitleItem> curSelectItem;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> viewPointTransform;
    engine::Ref<engine::RectTransform> contentTransform;

    bool Open(const PageArgs& args) override;

    static void Describe(engine::ComponentFields<PageTitle>& fields);

protected:
    void Awake() override;

private:
    engine::Coroutine CenterLater();
};
