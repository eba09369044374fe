/*
 * Shows one explainer topic, chosen by number from a fixed table, and on closing runs the shared
 * rating check. Topic 1 has a second page, reached by the same button that otherwise closes; no
 * page counter exists, since the button's label tells which step is showing.
 */
#include "economy/PageNewFunction.h"

#include "core/GameManager.h"
#include "core/GlobalData.h"
#include "economy/EconomyUi.h"
#include "engine/res/ComponentFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/ShowPage.h"

using namespace economy_ui;

namespace {

struct Topic {
    const char* info;
    const char* picture;
    const char* button;
};

// Doubles as state: OnClick turns the page while the button carries this label.
constexpr const char* kNextPage = "下一页";

// Topics count from 1, so topic 2 reads entry 1; a number outside 1 to 3, such as the default 0,
// gives null and Open leaves the template's content.
const Topic* TopicOf(int topic) {
    static const Topic topics[] = {{PageNewFunction::s2, "image_unlock_happy", kNextPage},
                                   {PageNewFunction::s4, "img_guaguale", "知道了"},
                                   {PageNewFunction::s1, "image_unlock_battle", "知道了"}};
    return topic >= 1 && topic <= 3 ? &topics[topic - 1] : nullptr;
}

} // namespace

void PageNewFunction::Describe(engine::ComponentFields<PageNewFunction>& fields) {
    DescribePage(fields);
    fields.Bind("Image_illustration", &PageNewFunction::Image_illustration)
        .Bind("text_info", &PageNewFunction::text_info)
        .Bind("text_btn", &PageNewFunction::text_btn)
        .Bind("text_title", &PageNewFunction::text_title)
        .Bind("btn", &PageNewFunction::btn);
}

void PageNewFunction::Awake() {
    PageBase::Awake();
    if (btn) btn->AddListener([this] { OnClick(); });
}

bool PageNewFunction::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    const Topic* topic = TopicOf(ArgsFrom<Args>(args).topic);
    if (!topic) return opened;
    SetText(text_info, Tr(topic->info));
    SetText(text_btn, Tr(topic->button));
    SetSprite(Image_illustration, topic->picture);
    return opened;
}

void PageNewFunction::OnClick() {
    // Compares translated text, so the label must be set through Tr as Open does. The new label
    // makes the next tap close the page.
    if (text_btn && text_btn->GetText() == Tr(kNextPage)) {
        SetText(text_btn, Tr("确定"));
        SetText(text_info, Tr(s3));
        SetSprite(Image_illustration, "img_stock");
    } else {
        Close(true);
    }
    Click();
}

void PageNewFunction::Close(bool isEnableObserverClose) {
    PageBase::Close(isEnableObserverClose);
    ShowFiveStarOnce();
}

void PageNewFunction::ShowFiveStarOnce() {
    const GameSceneData* scene = GameManager::CurGameSceneData;
    // Returning here leaves the flag unset, so a close at factory 1 or 2 does not use up the one
    // showing.
    if (GlobalData::IsShowFiveStar() || !scene || scene->CurFactoryID() <= 2) return;
    ShowPage_noPool(PageConfig::PageFiveStar);
    GlobalData::SetIsShowFiveStar(true);
}
