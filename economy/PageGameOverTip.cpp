/*
 * Shows a panel whose button opens a web address taken from the settings. Awake connects the
 * button and Open makes the panel visible. A click reads the address, stops with a warning when
 * there is none, and otherwise hands it to an Application built with the chosen launcher.
 */
#include "economy/PageGameOverTip.h"

#include "core/GameContext.h"
#include "economy/EconomyUi.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/platform/Settings.h"
#include "engine/res/ComponentFields.h"
#include "engine/ui/Button.h"

void PageGameOverTip::Describe(engine::ComponentFields<PageGameOverTip>& fields) {
    DescribePage(fields);
    fields.Bind("panel_otherGame", &PageGameOverTip::panel_otherGame)
        .Bind("btn_otherGame", &PageGameOverTip::btn_otherGame);
}

void PageGameOverTip::Awake() {
    PageBase::Awake();
    if (btn_otherGame) btn_otherGame->AddListener([this] { OnClick_otherGame(); });
}

bool PageGameOverTip::Open(const PageArgs& args) {
    const bool opened = PageBase::Open(args);
    economy_ui::Show(panel_otherGame, true);
    return opened;
}

void PageGameOverTip::OnClick_otherGame() {
    // Read at each click, so a changed setting takes effect without opening the page again.
    const std::string url = GameContext::GetSettings().GetString("store.otherGameUrl");
    if (url.empty()) {
        engine::Log::Warn("PageGameOverTip: no store.otherGameUrl is set; nothing to open");
        return;
    }
    // Application refuses anything but an http(s) address before any launcher sees it.
    engine::Application(std::string(), openUrl ? openUrl : engine::UrlLauncher(engine::LaunchWithXdgOpen)).OpenURL(url);
}
