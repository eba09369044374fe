#pragma once
// UiFixture: a started game in its main scene with the shipped interface, the tutorial over, and a few page
// templates of its own:
// - "Plain" and "Other": pages that are not popups; "Popup": a popup; all three record the first argument of each
//   opening (RecordingPage::Opened);
// - "MainOne" and "MainTwo": main pages (not popups);
// - "A", "B" and "C": plain popup stand-ins.
// Shown() lists the pages open now, in stacking order; Queue() the queued pages; Closes() every page_close.
#include "core/GlobalData.h"
#include "core/ObserverConfig.h"
#include "tests/support/GameFixture.h"
#include "ui/pages/PageBase.h"
#include "ui/pages/PageManager.h"
#include "ui/pages/PageWrap.h"

#include "engine/res/ComponentRegistry.h"

#include <fmt/format.h>

#include <string>
#include <variant>
#include <vector>

// A page that notes the first argument (an int, or -1) of every opening that showed it.
class RecordingPage : public PageBase {
public:
    bool Open(const PageArgs& args) override {
        const bool opened = PageBase::Open(args);
        if (opened)
            Opened.push_back(!args.empty() && std::holds_alternative<int>(args[0]) ? std::get<int>(args[0]) : -1);
        return opened;
    }
    static void Describe(engine::ComponentFields<RecordingPage>& fields) { DescribePage(fields); }

    std::vector<int> Opened;
};

class UiFixture {
public:
    UiFixture() {
        engine::ComponentRegistry::Global().Register<RecordingPage>("RecordingPage");
        for (const char* name : {"Plain", "Other"})
            game.ui.Add(std::string("Prefab/UI/Page/") + name, PageTemplate(name, false, false, "RecordingPage"));
        game.ui.Add("Prefab/UI/Page/Popup", PageTemplate("Popup", true, false, "RecordingPage"));
        for (const char* name : {"MainOne", "MainTwo"})
            game.ui.Add(std::string("Prefab/UI/Page/") + name, PageTemplate(name, false, true));
        for (const char* name : {"A", "B", "C"})
            game.ui.StandIn(name);
        game.StartGame();
        GlobalData::SetGuideStage(11);
        pages = PageManager::Instance();
        closes = game.bus.AddListener(ObserverConfig::page_close,
                                      [this](const std::string& name) { closed.push_back(name); });
    }

    static std::string PageTemplate(const std::string& name, bool popup, bool mainUi,
                                    const std::string& type = "PageBase") {
        return fmt::format(R"({{"name": "{}", "components": [
            {{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0],
              "anchoredPosition": [0, 0]}},
            {{"type": "{}", "IsPopup": {}, "IsMainUI": {}}}]}})",
                           name, type, popup, mainUi);
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < pages->UI_page->ChildCount(); ++i) {
            const auto* wrap = pages->UI_page->GetChild(i).GetGameObject().GetComponent<PageWrap>();
            const PageBase* page = wrap ? wrap->target.Get() : nullptr;
            if (page && page->IsShown() && !page->IsClose) names.push_back(page->PageName);
        }
        return names;
    }
    std::vector<std::string> Queue() const {
        std::vector<std::string> names;
        for (const auto& page : pages->PageQueue)
            names.push_back(page ? page->PageName : "?");
        return names;
    }
    PageBase& Page(const std::string& name) { return *pages->GetPage_name(name); }
    const std::vector<int>& Opened(const std::string& name) { return dynamic_cast<RecordingPage&>(Page(name)).Opened; }
    // Past a popup's 0.3 s fade.
    void Fade() { game.world.Step(0.4); }

    GameFixture game;
    PageManager* pages = nullptr;
    std::vector<std::string> closed;

private:
    Subscription closes;
};
