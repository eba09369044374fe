/*
 * Tests how a message box splits a message around an icon key and how the number of elements it is
 * given decides its buttons. The box test runs as one sequence on a single reused box: four
 * elements, then five, three, two and one. Its order matters, because each step checks what the
 * one before may or may not leave behind.
 */
#include "ui/pages/MsgBox.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/GameFixture.h"
#include "ui/pages/MsgBoxManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(MsgBox, AMessageSplitsAroundItsIconKeyKeepingEmptyParts) {
    using Parts = MsgBox::IconMessage;
    // Either bracket ends a part, so "a]b[c" splits like "a[b]c", while a single bracket is no
    // split at all. Without a bar the last part is absent; with a bar and nothing after it, as in
    // "[coin]|", it is present but empty.
    const struct {
        const char* message;
        std::optional<Parts> parts;
    } cases[] = {
        {"plain text", std::nullopt},
        {"only [ one side", std::nullopt},
        {"花费[coin]即可|明天再来", Parts{"花费", "coin", "即可", "明天再来"}},
        {"获得[money]现金", Parts{"获得", "money", "现金", std::nullopt}},
        {"a[coin]", Parts{"a", "coin", "", std::nullopt}},
        {"[coin]|", Parts{"", "coin", "", ""}},
        {"a]b[c", Parts{"a", "b", "c", std::nullopt}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(MsgBox::ParseMessage(c.message), c.parts);
    }
}

class MsgBoxTest : public testing::Test {
protected:
    void SetUp() override {
        game.StartGame();
        manager = MsgBoxManager::Instance();
        ASSERT_NE(manager, nullptr);
    }
    // A part that is missing altogether counts as not shown.
    static bool Shown(const engine::Component* part) { return part && part->GetGameObject().ActiveSelf(); }

    GameFixture game;
    MsgBoxManager* manager = nullptr;
};

TEST_F(MsgBoxTest, TheButtonsFollowTheNumberOfElementsAndOkRunsItsActionThenReturnsTheBox) {
    int oks = 0, cancels = 0;
    // Four elements: title, message, the action for OK and the action for cancel.
    MsgBox* box =
        manager->ShowMsgBox({std::string("提示"), std::string("花费[coin]即可|明天再来"),
                             std::function<void()>([&] { ++oks; }), std::function<void()>([&] { ++cancels; })});
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text_title->GetText(), "提示");
    EXPECT_TRUE(box->layer_have_coin->ActiveSelf());
    EXPECT_EQ(box->Text_msg_1->GetText(), "花费");
    EXPECT_EQ(box->Text_msg_2->GetText(), "即可");
    EXPECT_EQ(box->Text_msg_3->GetText(), "明天再来");
    // The key between the brackets picks the sprite: "coin" gives "icon_coin".
    EXPECT_EQ(box->img_icon->SpriteName(), "icon_coin");
    EXPECT_TRUE(Shown(box->btn_cancel.Get()));
    EXPECT_FALSE(Shown(box->btn_close.Get()));

    // Five elements: the texts change, the buttons and actions stay.
    box->SetMsg({std::string("再次"), std::string("普通消息"), 1, 2, 3});
    EXPECT_EQ(box->text_msg->GetText(), "普通消息");
    // The new message has no brackets, so the icon layout has to give way to the plain text.
    EXPECT_FALSE(box->layer_have_coin->ActiveSelf());
    EXPECT_TRUE(Shown(box->btn_cancel.Get()));
    box->OnClickOK();
    // The numbers passed in the action positions did not replace the first OK action, which runs
    // exactly once.
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(cancels, 0);
    EXPECT_FALSE(box->GetGameObject().ActiveSelf());

    // Reused with three elements: OK only and the close button; cancel then runs nothing.
    MsgBox* again = manager->ShowMsgBox({std::string("提示"), std::string("确定吗"), std::string("not an action")});
    // The same object comes back, so whatever the first use left in it would show up below.
    ASSERT_EQ(again, box);
    EXPECT_TRUE(Shown(again->btn_ok.Get()));
    EXPECT_FALSE(Shown(again->btn_cancel.Get()));
    EXPECT_TRUE(Shown(again->btn_close.Get()));
    again->OnClickCancel();
    // Still 1 from the earlier OK. The first use's cancel action would raise it if it survived the
    // reuse.
    EXPECT_EQ(oks + cancels, 1);

    // Two elements: no button row; fewer change nothing.
    MsgBox* info = manager->ShowMsgBox({std::string("提示"), 42});
    // An element that is a number is shown as its text.
    EXPECT_EQ(info->text_msg->GetText(), "42");
    EXPECT_FALSE(info->btn_panel->ActiveSelf());
    info->SetMsg({std::string("只有标题")});
    // A list with only a title is ignored as a whole, so the old title stays.
    EXPECT_EQ(info->text_title->GetText(), "提示");
}

} // namespace
