// The profile page and the handbook in a real window, opened from the head picture of the main screen.
#include "app/DesktopGame.h"
#include "engine/store/SqlitePrefsStore.h"
#include "progression/PageHandbook.h"
#include "progression/PagePerson.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/WindowTest.h"
#include "ui/pages/PageMain.h"
#include "ui/pages/PageManager.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

namespace {

class ProfileWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A skip in the base class does not end this function, so no save is prepared for a
        // skipped run.
        if (IsSkipped()) return;
        engine::SqlitePrefsStore save(options.savePath);
        save.SetInt("KELMAR2_guideStep", 11);
        save.SetInt("KELMAR2_isReceiveDailyLoginReward", 1);
        // The name is put in the save so that the profile can be shown to read it from there.
        save.SetString("KELMAR2_nickname", "王小明");
        // Unit 1 at its third look's level reaches two looks; manager 1101 is collected.
        save.SetInt("KELMAR2_UnitData_isUnlock_1_0", 1);
        save.SetInt("KELMAR2_UnitData_level_1_0", 20);
        save.SetInt("KELMAR2_collectNum_1101_0", 1);
        save.Save();
    }
};

TEST_F(ProfileWindow, TheHeadOpensTheProfileWhoseButtonOpensTheHandbook) {
    // Declared before `run`, which keeps a callback bound to its address. Locals are destroyed in
    // reverse order, so the game outlives the run that calls into it.
    DesktopGame game(options);
    const auto run = engine::WindowedRun::Open(options, std::bind_front(&DesktopGame::SetUp, &game), game.Extras());
    ASSERT_NE(run, nullptr);
    ASSERT_TRUE(EnterMainScene(*run));
    // Gives the page only while it is ready for input: present, done with its animation and not
    // closing. Otherwise it gives null, so the same lambda serves as the condition to wait for and
    // as the way to fetch the page.
    const auto shown = [](const char* name) {
        PageBase* page = PageManager::Instance()->GetPage_name(name);
        return page && !page->isPlayAni && !page->IsClose ? page : nullptr;
    };
    // The handler is called directly here, whereas the handbook button below is clicked in the
    // window.
    PageMain::Instance->OnClick_head();
    ASSERT_TRUE(RunUntil(*run, [&] { return shown(PagePerson::Name) != nullptr; }));
    auto* person = static_cast<PagePerson*>(shown(PagePerson::Name));
    EXPECT_EQ(person->text_nickname->GetText(), "王小明");
    const engine::SurfaceHandle profile = Screenshot(*run, "page_person.png");
    ASSERT_NE(profile, nullptr) << IMG_GetError();
    EXPECT_GE(testing_support::DistinctColours(profile.get()), 8u);

    ASSERT_TRUE(ClickOn(*run, *person->btn_handbook->TargetGraphic()));
    ASSERT_TRUE(RunUntil(*run, [&] { return shown(PageHandbook::Name) != nullptr; }));
    auto* handbook = static_cast<PageHandbook*>(shown(PageHandbook::Name));
    EXPECT_FALSE(handbook->items.empty());
    ASSERT_NE(Screenshot(*run, "page_handbook_units.png"), nullptr);
    ASSERT_TRUE(ClickOn(*run, *handbook->btn_manager));
    // The click takes effect in a later frame, so the test waits for the tab to change before it
    // takes the picture; otherwise it could still show the units.
    ASSERT_TRUE(RunUntil(*run, [&] { return handbook->curPage == PageHandbook::ManagerPage; }));
    ASSERT_NE(Screenshot(*run, "page_handbook_managers.png"), nullptr);
}

} // namespace
