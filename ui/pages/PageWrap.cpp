/*
 * Connects a page with its frame and applies the look and drawing order the page manager asks for.
 * Image and canvas references are optional: without them the matching calls change nothing.
 */
#include "ui/pages/PageWrap.h"

#include "engine/res/ComponentFields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/pages/PageBase.h"

namespace {

constexpr engine::Color kPopupDim{0, 0, 0, 0.7f};
constexpr engine::Color kPageCover{1, 1, 1, 1};

void SetBlocking(engine::Image* layer, bool blocks) {
    if (layer) layer->SetRaycastTarget(blocks);
}

} // namespace

void PageWrap::Describe(engine::ComponentFields<PageWrap>& fields) {
    fields.Bind("img_bg", &PageWrap::img_bg)
        .Bind("img_block_touchLayer", &PageWrap::img_block_touchLayer)
        .Bind("canvasGroup", &PageWrap::canvasGroup)
        .Bind("canvas", &PageWrap::canvas);
}

// Links both ways, so the page finds its frame through root and the manager finds the page through
// target. This happens even without a background image.
void PageWrap::SetTarget(PageBase& t) {
    target = &t;
    t.root = this;
    if (!img_bg) return;
    if (t.IsPopup) {
        img_bg->SetSprite("");
        img_bg->SetColor(kPopupDim);
    } else {
        img_bg->SetSprite("bg");
        img_bg->SetColor(kPageCover);
    }
}

void PageWrap::SetOrder(int order) {
    if (!canvas) return;
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(SortingLayer);
    canvas->SetSortingOrder(order);
}

// Without a canvas the order reads 0, below PageManager's base of 100, so such a frame ranks under
// properly ordered ones in PageIsTop.
int PageWrap::GetOrder() const {
    return canvas ? canvas->SortingOrder() : 0;
}

void PageWrap::OpenBlockTouch() {
    SetBlocking(img_block_touchLayer.Get(), true);
}

void PageWrap::CloseBlockTouch() {
    SetBlocking(img_block_touchLayer.Get(), false);
}
