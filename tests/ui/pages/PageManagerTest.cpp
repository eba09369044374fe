/*
 * Checks which pages the manager shows, keeps waiting or stacks on top when requests and closes
 * come in different orders. ShowPage queues a request while another page is open, and an announced
 * close takes the next page from the queue; ShowPage_noPool opens at once. A popup's close is
 * announced when its fade-out ends, so the tests step the world between closing a page and looking
 * at the result. The fixture's lists of shown, queued and announced pages are what the cases
 * compare.
 */
#include "ui/pages/PageManager.h"

#include "engine/platform/Log.h"
#include "progression/GuideManager.h"
#include "tests/ui/pages/UiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Names = std::vector<std::string>;

// One action of a scripted case. Fade acts on no page in particular, so its page name is left
// empty.
struct Step {
    enum Kind { Show, NoPool, Close, QuietClose, Fade } kind;
    std::string page;
};

// Close and QuietClose differ only in the flag given to PageBase::Close: true announces the close,
// false does not when the page is a popup.
void Apply(UiFixture& ui, const Step& step) {
    switch (step.kind) {
    case Step::Show:
        ui.pages->ShowPage(step.page);
        return;
    case Step::NoPool:
        ui.pages->ShowPage_noPool(step.page);
        return;
    case Step::Close:
        ui.Page(step.page).Close(true);
        return;
    case Step::QuietClose:
        ui.Page(step.page).Close(false);
        return;
    case Step::Fade:
        ui.Fade();
        return;
    }
}

TEST(PageManager, RequestsOpenAtOnceOrWaitTheirTurn) {
    struct Case {
        const char* name;
        int guideStep;
        std::vector<Step> steps;
        Names shown, queue, closed;
    };
    // For example, with A open, B and C both wait. The announced close of A takes only B from the
    // queue, and C stays there until B closes in its turn.
    const Case cases[] = {
        {"nothing open: at once", 11, {{Step::Show, "A"}}, {"A"}, {}, {}},
        {"behind an open page", 11, {{Step::Show, "A"}, {Step::Show, "B"}}, {"A"}, {"B"}, {}},
        {"its turn comes on the close",
         11,
         {{Step::Show, "A"}, {Step::Show, "B"}, {Step::Close, "A"}, {Step::Fade, ""}},
         {"B"},
         {},
         {"A"}},
        {"one page per announcement",
         11,
         {{Step::Show, "A"}, {Step::Show, "B"}, {Step::Show, "C"}, {Step::Close, "A"}, {Step::Fade, ""}},
         {"B"},
         {"C"},
         {"A"}},
        {"the next on the next close",
         11,
         {{Step::Show, "A"},
          {Step::Show, "B"},
          {Step::Show, "C"},
          {Step::Close, "A"},
          {Step::Fade, ""},
          {Step::Close, "B"},
          {Step::Fade, ""}},
         {"C"},
         {},
         {"A", "B"}},
        {"a popup asked again in its fade-out opens alone; the queue waits for its next close",
         11,
         {{Step::Show, "A"},
          {Step::Show, "B"},
          {Step::Fade, ""},
          {Step::Close, "A"},
          {Step::Show, "A"},
          {Step::Fade, ""}},
         {"A"},
         {"B"},
         {"A"}},
        {"... and its next close opens the queued page",
         11,
         {{Step::Show, "A"},
          {Step::Show, "B"},
          {Step::Close, "A"},
          {Step::Show, "A"},
          {Step::Fade, ""},
          {Step::Close, "A"},
          {Step::Fade, ""}},
         {"B"},
         {},
         {"A", "A"}},
        {"during the tutorial: over the others, announcing nothing",
         5,
         {{Step::Show, "A"}, {Step::Show, "B"}, {Step::Close, "A"}, {Step::Fade, ""}},
         {"B"},
         {},
         {}},
        {"a popup replaces a popup",
         11,
         {{Step::Show, "A"}, {Step::QuietClose, "A"}, {Step::NoPool, "B"}, {Step::Fade, ""}},
         {"B"},
         {},
         {}},
        {"a quiet close leaves the queue waiting",
         11,
         {{Step::Show, "A"}, {Step::Show, "B"}, {Step::QuietClose, "A"}, {Step::Fade, ""}},
         {},
         {"B"},
         {}},
        {"a main page closes the main page",
         11,
         {{Step::Show, "MainOne"}, {Step::Show, "MainTwo"}},
         {"MainTwo"},
         {},
         {"MainOne"}},
        {"at once over open pages, the main page kept",
         11,
         {{Step::Show, "MainOne"}, {Step::NoPool, "MainTwo"}},
         {"MainOne", "MainTwo"},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiFixture ui;
        // At step 11 requests wait behind an open page. At step 5, in the tutorial, B opens
        // straight over A, nothing is queued and the close of A is not announced.
        GlobalData::SetGuideStage(c.guideStep);
        for (const Step& step : c.steps)
            Apply(ui, step);
        EXPECT_EQ(ui.Shown(), c.shown);
        // The queue moves on the announcement, not on the page going away: after a quiet close of
        // A nothing is shown and B is still waiting.
        EXPECT_EQ(ui.Queue(), c.queue);
        // A popup asked for again during its fade-out comes back ahead of the queue. Its first
        // close is announced and A reopens; the second close adds another "A" to this list and
        // lets B in.
        EXPECT_EQ(ui.closed, c.closed);
    }
}

TEST(PageManager, APageRequestedAgainOpensWithTheNewArguments) {
    // Plain closes at once and Popup only after its fade, and both must come back with the second
    // set of arguments.
    for (const char* name : {"Plain", "Popup"}) {
        SCOPED_TRACE(name);
        UiFixture ui;
        ui.pages->ShowPage(name, {1});
        ui.pages->ShowPage(name, {2});
        // The second request waits under the same name and does not touch the page that is open.
        EXPECT_EQ(ui.Queue(), Names{name});

        ui.Page(name).Close(true);
        ui.Fade();

        EXPECT_EQ(ui.Shown(), Names{name});
        EXPECT_EQ(ui.Opened(name), (std::vector<int>{1, 2}));
        ASSERT_EQ(ui.Page(name).args.size(), 1u);
        EXPECT_EQ(GetPageArg<int>(ui.Page(name).GetCurArgs(), 0, name), 2);
    }
}

TEST(PageManager, APopupRequestedDuringItsFadeOutOpensAfterTheFade) {
    UiFixture ui;
    PageBase& page = *ui.pages->ShowPage("Popup", {1});
    ui.Fade();
    page.Close(true);
    ui.game.world.Step(0.1);
    EXPECT_TRUE(ui.pages->GetPageIsActive("Popup"));
    // A page that is fading out still counts as active when asked for by name, but no longer as an
    // open page that others must wait for.
    EXPECT_FALSE(ui.pages->IsHavePageActive());

    ui.pages->ShowPage("Popup", {2});
    // One second covers the rest of the fade-out and the whole reopening.
    ui.game.world.Step(1);

    EXPECT_EQ(ui.Shown(), Names{"Popup"});
    EXPECT_EQ(ui.closed, Names{"Popup"});
    EXPECT_EQ(ui.Opened("Popup"), (std::vector<int>{1, 2}));
    EXPECT_EQ(GetPageArg<int>(page.GetCurArgs(), 0, "Popup"), 2);
    EXPECT_EQ(page.args.size(), 1u);
}

TEST(PageManager, EveryRequestPutsItsPageOnTopQueuedOrNot) {
    UiFixture ui;
    for (const char* name : {"A", "B", "C"})
        ui.pages->ShowPage(name);
    EXPECT_EQ(ui.Page("A").root->GetOrder(), 100);
    // The orders go up in tens: A has 100 and C has 120.
    EXPECT_EQ(ui.Page("C").root->GetOrder(), 120);

    ui.pages->ShowPage("B");

    EXPECT_TRUE(ui.pages->PageIsTop(ui.Page("B")));
    // Asking for B again moves it to the top and C down to 110. The orders are dealt out anew, so
    // the highest stays at 120.
    EXPECT_EQ(ui.Page("B").root->GetOrder(), 120);
    EXPECT_EQ(ui.Page("C").root->GetOrder(), 110);
    // A repeated request is added to the queue and not merged with the one already there, so B
    // will have two turns.
    EXPECT_EQ(ui.Queue(), (Names{"B", "C", "B"}));
}

TEST(PageManager, TheWaitingLessonStartsOnceWhenTheLastPageHasClosed) {
    UiFixture ui;
    int started = 0;
    GuideManager& guide = ui.game.AddGuideManager();
    guide.GuideManagerBeginCallback = [&started] { ++started; };
    ui.pages->ShowPage("A");
    ui.pages->ShowPage("B");
    ui.Page("A").Close(true);
    ui.Fade();
    // The close of A let B in, so a page is still open and the lesson has to wait.
    EXPECT_EQ(started, 0);

    ui.Page("B").Close(true);
    ui.Fade();
    // A repeated close event must not start the lesson again, because the callback is cleared once
    // it has run.
    ui.game.bus.Broadcast(ObserverConfig::page_close, std::string("B"));

    EXPECT_EQ(started, 1);
    EXPECT_FALSE(guide.GuideManagerBeginCallback);
}

TEST(PageManager, PagesWaitWhileTheManagerLessonRuns) {
    UiFixture ui;
    ui.game.AddGuideManager().IsGuideManagerIng = true;
    ui.pages->ShowPage("A");
    // Nothing is open here; the running lesson alone holds the request back.
    EXPECT_EQ(ui.Queue(), Names{"A"});
}

TEST(PageManager, ATemplateWithoutAPageShowsNothing) {
    UiFixture ui;
    ui.game.ui.Add("Prefab/UI/Page/Broken", R"({"name": "Broken", "components": [{"type": "RectTransform"}]})");
    engine::LogCapture log;

    EXPECT_EQ(ui.pages->ShowPage("Broken"), nullptr);

    EXPECT_TRUE(log.Contains("page Broken has no page component"));
    // The failed build leaves no page registered under the name.
    EXPECT_EQ(ui.pages->GetPage_name("Broken"), nullptr);
    EXPECT_TRUE(ui.Shown().empty());
}

} // namespace
