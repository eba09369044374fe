#include "ui/pages/PageFiveStar.h"

#include "core/GameContext.h"
#include "core/SoundController.h"
#include "engine/platform/Log.h"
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
    if (SoundController* sound = SoundController::Instance()) sound->PlaySound(EnSound::click_btn);
    const std::string url = GameContext::GetSettings().GetString(StoreSetting);
    if (url.empty()) {
        engine::Log::Warn("no store page set ({}); nothing opened", StoreSetting);
        return;
    }
    engine::Application({}, launcher).OpenURL(url);
}
