// A text field typed into through Input's text, focused and let go by taps through the interface's event system.
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEntry.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using engine::TextKey;
using engine::Vector2;

namespace {

// Drives the field through whole frames: the tests feed Input as a backend would, and the
// installed interface and text entry carry it on to the field.
class InputFieldTest : public ::testing::Test {
protected:
    InputFieldTest() {
        engine::InstallUi(world, [this] {
            const engine::ScreenPoint at = input.PointerPosition();
            return engine::PointerState{{at.x, at.y}, input.PointerDown(), input.PointerUp(), input.PointerHeld()};
        });
        engine::TextEntry::Install(world, input.Text());
        engine::Image& box = uitest::MakeImage(world, canvas.GetGameObject(), "box", {}, {400, 80});
        shown = &uitest::MakeRect(world, box.GetGameObject(), "text").GetGameObject().AddComponent<engine::Text>();
        field = &box.GetGameObject().AddComponent<engine::InputField>();
        field->textComponent = shown;
        field->characterLimit = 8;
        uitest::MakeImage(world, canvas.GetGameObject(), "elsewhere", {0, -300});
    }

    // One frame, with what the backend fed before it.
    void Frame(const std::function<void()>& feed = {}) {
        // The order counts: BeginFrame opens the frame, the feed goes into it, and the world then
        // runs once and reads it.
        input.BeginFrame();
        if (feed) feed();
        test.RunFrames(1);
    }
    // The offset is from the screen's centre, (360, 640). Press and release go into separate
    // frames, so each is seen as its own event.
    void Tap(Vector2 offset) {
        const engine::ScreenPoint at{360 + offset.x, 640 + offset.y};
        Frame([&] { input.FeedPointerDown(0, at); });
        Frame([&] { input.FeedPointerUp(0, at); });
    }
    void Type(const std::string& text) {
        Frame([&] { input.Text().FeedText(text); });
    }
    void Press(TextKey key, int times = 1) {
        // All the presses fall in one frame, so the field has to take several keys at once.
        Frame([&] {
            for (int i = 0; i < times; ++i)
                input.Text().FeedKey(key);
        });
    }

    engine::Input input; // outlives the world, as the backend's does
    TestWorld test;
    engine::World& world = test.GetWorld();
    engine::Canvas& canvas = uitest::MakeCanvas(world, "Canvas");
    engine::Text* shown = nullptr;
    engine::InputField* field = nullptr;
};

TEST_F(InputFieldTest, ATapTakesTheTypingUpToTheLimitAndBackspaceTakesWholeCharacters) {
    Type("ignored");
    EXPECT_EQ(field->GetText(), "") << "typing before the tap";
    EXPECT_FALSE(input.Text().Wanted());

    Tap({});
    EXPECT_TRUE(field->IsFocused());
    EXPECT_TRUE(input.Text().Wanted());
    Type("福福李");
    // Three characters are in and the limit is 8, so of these nine just the first five fit.
    Type("Boss99xyz");
    EXPECT_EQ(field->GetText(), "福福李Boss9") << "eight characters, whatever their bytes";
    // The caret is part of what is shown, not of the field's own text.
    EXPECT_EQ(shown->GetText(), "福福李Boss9|");
    Press(TextKey::Backspace, 5);
    EXPECT_EQ(field->GetText(), "福福李");
    Frame([&] {
        input.Text().FeedKey(TextKey::Backspace);
        input.Text().FeedText("<b>");
    });
    EXPECT_EQ(field->GetText(), "福福<b>") << "edits of one frame in their order";
    EXPECT_EQ(shown->VisibleText(), "福福<b>|") << "shown as typed, not as markup";
    // Five characters are left; the four presses too many do nothing.
    Press(TextKey::Backspace, 9);
    EXPECT_EQ(field->GetText(), "");
}

TEST_F(InputFieldTest, AnInputMethodsCompositionShowsAfterTheTextAndKeepsItsKeys) {
    Tap({});
    Type("ab");
    Frame([&] { input.Text().FeedComposition("li"); });
    EXPECT_EQ(shown->GetText(), "abli|");
    // With a composition open, Backspace does not shorten the text and Enter does not end the
    // focus.
    Press(TextKey::Backspace);
    Press(TextKey::Enter);
    EXPECT_EQ(field->GetText(), "ab") << "the method's keys";
    EXPECT_TRUE(field->IsFocused());
    // A composition is finished this way: its result arrives as text and the composition becomes
    // empty in the same frame.
    Frame([&] {
        input.Text().FeedText("李");
        input.Text().FeedComposition("");
    });
    EXPECT_EQ(field->GetText(), "ab李");
    EXPECT_EQ(shown->GetText(), "ab李|");
    Frame([&] { input.Text().FeedComposition("x"); });
    Tap({0, -300});
    EXPECT_EQ(shown->GetText(), "ab李") << "an unfinished composition goes with the focus";
    EXPECT_EQ(input.Text().Composition(), "");
}

TEST_F(InputFieldTest, EnterAPressElsewhereOrTheFieldGoingLetsTheTypingGo) {
    const struct {
        const char* what;
        std::function<void()> end;
    } cases[] = {
        {"Enter", [this] { Press(TextKey::Enter); }},
        {"a tap elsewhere",
         [this] {
             Tap({0, -300});
         }},
        {"the field deactivated", [this] { field->GetGameObject().SetActive(false); }},
        {"Blur", [this] { field->Blur(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes what the case before left: one of them switches the field off, and each leaves an
        // "a" in it.
        field->GetGameObject().SetActive(true);
        field->SetText("");
        Tap({});
        // 150 is still inside the box, which reaches 200 to either side.
        Tap({150, 0});
        ASSERT_TRUE(field->IsFocused()) << "a tap on the field keeps it";
        Type("a");
        c.end();
        // Two of the cases end the typing by a direct call outside a frame; this lets a frame pass
        // before the focus is read.
        Frame();
        EXPECT_FALSE(field->IsFocused());
        EXPECT_FALSE(input.Text().Wanted());
        EXPECT_EQ(shown->GetText(), "a") << "no caret";
        Type("c");
        EXPECT_EQ(field->GetText(), "a");
    }
}

TEST_F(InputFieldTest, ASetTextKeepsTheLimitAndLeavesOutLineBreaks) {
    // Nine characters and a break: the break goes before the limit is applied, or just seven
    // characters would be left.
    field->SetText("一二三\n四五六七八九");
    EXPECT_EQ(field->GetText(), "一二三四五六七八");
    EXPECT_EQ(shown->GetText(), "一二三四五六七八");
}

} // namespace
