/*
 * Connects the page's button to the store call; Awake runs PageBase's version first, which gives
 * the close button its listener.
 */
#include "ui/pages/PageFiveStar.h"

#include "core/GeneralUtils.h"
#include "engine/res/ComponentFields.h"
#include "engine/ui/Button.h"

void PageFiveStar::Describe(engine::ComponentFields<PageFiveStar>& fields) {
    DescribePage(fields);
    fields.Bind("btn_go", &PageFiveStar::btn_go);
}

void PageFiveStar::Awake() {
    PageBase::Awake();
    if (btn_go) btn_go->AddListener([this] { OnClick_go(); });
}

void PageFiveStar::OnClick_go() {
    GeneralUtils::ToAndroidStore();
}
