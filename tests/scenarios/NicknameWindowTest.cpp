// The nickname typed in a real window: the profile's name button, a click in the field, typing, an input method's
// composition, Backspace and Enter as the window's events, the confirmation; then the game started again. The
// pictures are kept in <build>/screenshots/nickname-*.png for review.
#include "core/GlobalData.h"
#include "core/ProcessReset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/PageNicknameChange.h"
#include "progression/PagePerson.h"
#include "tests/support/ScreenPixels.h"
#include "tests/support/WindowTest.h"
#include "ui/pages/PageMain.h"
#include "ui/pages/PageManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Drives the real window through queued SDL events and reads the results from the page objects.
// The fixture's helpers click a button and wait for the page it opens, giving null when a step
// fails, so the test asserts on each page before using it. Pushed events take effect only once
// frames run, which is why each batch is followed by Frames before anything is checked.
class NicknameWindow : public WindowTest {
protected:
    template <class Page> Page* TapOpen(const engine::Button& button) {
        if (!ClickOn(*run, *button.TargetGraphic())) return nullptr;
        engine::World& world = run->GetWorld();
        RunUntil(*run, [&world] {
            const Page* page = world.FindObjectOfType<Page>();
            return page && !page->IsClose && !page->isPlayAni;
        });
        // Looked up afresh because the wait can also end with no page, or with one that is
        // closing.
        Page* page = world.FindObjectOfType<Page>();
        return page && !page->IsClose ? page : nullptr;
    }

    PagePerson* OpenTheProfile() {
        const PageMain* main = run->GetWorld().FindObjectOfType<PageMain>();
        return main ? TapOpen<PagePerson>(*main->btn_head) : nullptr;
    }

    Uint32 Window() { return run->Window().WindowId(); }
    bool FullScreen() {
        // The desktop flag includes the plain full-screen bit, so a nonzero result covers both
        // full-screen modes.
        return (SDL_GetWindowFlags(SDL_GetWindowFromID(Window())) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    }
};

TEST_F(NicknameWindow, ANameTypedInTheFieldIsStoredAndShownOnTheProfileAfterARestart) {
    StorePastTheTutorial();
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(EnterMainScene(*run));
    PagePerson* person = OpenTheProfile();
    ASSERT_NE(person, nullptr);
    PageNicknameChange* popup = TapOpen<PageNicknameChange>(*person->btn_nameChange);
    ASSERT_NE(popup, nullptr);
    engine::InputField& field = *popup->input_name;
    // The drawn text differs from the field's value while editing: it also carries the composition
    // and the caret.
    const engine::Text& shown = *field.textComponent;

    testing_support::PushText(Window(), "x");
    ASSERT_TRUE(Frames(*run, 2));
    EXPECT_EQ(field.GetText(), GlobalData::Nickname()) << "typing before the field is clicked";

    ASSERT_TRUE(ClickOn(*run, *field.GetGameObject().GetComponent<engine::Image>()));
    ASSERT_TRUE(Frames(*run, 1));
    // Twelve presses outnumber the eight characters the field takes; the surplus falls on an empty
    // field.
    for (int i = 0; i < 12; ++i)
        testing_support::PushKey(Window(), SDLK_BACKSPACE);
    testing_support::PushText(Window(), "Boss");
    testing_support::PushText(Window(), "990");
    testing_support::PushKey(Window(), SDLK_BACKSPACE);
    testing_support::PushComposition(Window(), "li");
    ASSERT_TRUE(Frames(*run, 2));
    // "Boss" and "990" less one Backspace leave "Boss99"; the uncommitted "li" and the caret
    // follow.
    EXPECT_EQ(shown.GetText(), "Boss99li|") << "the composition after the text, and the caret";
    Screenshot(*run, "nickname-composing.png");

    testing_support::PushText(Window(), "李");
    // An empty composition ends the pending "li", so that only committed text remains.
    testing_support::PushComposition(Window(), "");
    testing_support::PushText(Window(), "王小明");
    testing_support::PushKey(Window(), SDLK_F11);
    ASSERT_TRUE(Frames(*run, 2));
    // "Boss99" is six characters and "李" the seventh, so of "王小明" only "王" fits. The limit counts
    // characters, not UTF-8 bytes.
    EXPECT_EQ(field.GetText(), "Boss99李王") << "eight characters";
    EXPECT_FALSE(FullScreen()) << "the field's keys do not reach the window";
    testing_support::PushKey(Window(), SDLK_RETURN);
    ASSERT_TRUE(Frames(*run, 2));
    EXPECT_FALSE(field.IsFocused());
    // With the focus gone, the drawn text has no caret.
    EXPECT_EQ(shown.GetText(), "Boss99李王");

    ASSERT_TRUE(ClickOn(*run, *popup->btn_ok->TargetGraphic()));
    EXPECT_EQ(GlobalData::Nickname(), "Boss99李王");
    EXPECT_EQ(person->text_nickname->GetText(), "Boss99李王");
    Wait(*run, 0.5);
    Screenshot(*run, "nickname-profile.png");

    // From here popup, field, shown and the old person belong to a game that is gone; person is
    // looked up again below.
    run.reset();
    game.reset();
    ProcessReset::ResetAll();
    ASSERT_TRUE(OpenDesktopGame());
    ASSERT_TRUE(EnterMainScene(*run));
    person = OpenTheProfile();
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(person->text_nickname->GetText(), "Boss99李王") << "stored";
    Screenshot(*run, "nickname-restarted.png");
}

} // namespace
