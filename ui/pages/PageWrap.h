#pragma once
// PageWrap: the frame every page is shown in: its own canvas and sorting order, a full-screen background,
// a fade group and, above the page, a full-screen layer that blocks touches while it takes hits.
// - The background is the wrapper's own image, so the page (its first child) is drawn over it and the
//   blocking layer (a later child) over the page.
// - SetTarget dims the screen for a popup (black at 0.7, no sprite) and covers it for any other page (the
//   atlas sprite "bg" in white).
// - SetOrder puts the canvas on the sorting layer "otherPage" with its own order.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
template <class T> class ComponentFields;
class Canvas;
class CanvasGroup;
class Image;
} // namespace engine
class PageBase;

class PageWrap : public engine::Behaviour {
public:
    static constexpr const char* SortingLayer = "otherPage";

    engine::Ref<PageBase> target;
    engine::Ref<engine::Image> img_bg;
    engine::Ref<engine::Image> img_block_touchLayer;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Canvas> canvas;

    void SetTarget(PageBase& t);
    void SetOrder(int order);
    int GetOrder() const;
    void OpenBlockTouch();
    void CloseBlockTouch();

    static void Describe(engine::ComponentFields<PageWrap>& fields);
};
