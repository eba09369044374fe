// The profile page, the nickname popup and the handbook over ManagerFixture's economy.
#include "core/GlobalData.h"
#include "economy/CarModelTable.h"
#include "economy/FactoryUnitTable.h"
#include "progression/HandbookItem.h"
#include "progression/PageHandbook.h"
#include "progression/PageNicknameChange.h"
#include "progression/PagePerson.h"
#include "tests/economy/ManagerFixture.h"
#include "tests/support/GameUi.h"
#include "ui/pages/PageConfig.h"
#include "ui/pages/PageManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace {

// The cast is unchecked, so the caller must pair `Page` with the matching name. A null from
// ShowPage comes back as null, and the half second lets the opening run before the test touches
// the page.
template <class Page> Page* Open(ManagerFixture& f, std::string_view name) {
    auto* page = static_cast<Page*>(PageManager::Instance()->ShowPage(name));
    f.game.world.Step(0.5);
    return page;
}

// Stepping after the requests are dropped gives the pages time to go, so that the next Open counts
// as a new visit.
void CloseAll(ManagerFixture& f) {
    ForgetPageRequests();
    f.game.world.Step(0.5);
}

TEST(PagePerson, TwentyHeadTapsInOneVisitOpenTheCopyrightPageAndReopeningRestartsTheCount) {
    ManagerFixture f;
    PagePerson* page = Open<PagePerson>(f, PageConfig::PagePerson);
    ASSERT_NE(page, nullptr);
    // Nineteen taps stop one short of the limit. If the count survived the reopening, the single
    // tap after it would be the twentieth and would open the page.
    for (int tap = 0; tap < 19; ++tap)
        page->OnClick_head();
    CloseAll(f);
    page = Open<PagePerson>(f, PageConfig::PagePerson);
    page->OnClick_head();
    EXPECT_FALSE(PageManager::Instance()->GetPageIsActive(PageConfig::PageCopyright))
        << "the count restarts at opening";
    // Starts at 1 because one tap of this visit is already made: 1 + 19 = 20.
    for (int tap = 1; tap < 20; ++tap)
        page->OnClick_head();
    EXPECT_TRUE(PageManager::Instance()->GetPageIsActive(PageConfig::PageCopyright));
    EXPECT_EQ(page->headClickNum, 0);
}

TEST(PagePerson, TheSwitchesFlipTheStoredSettingsAndTheirPictures) {
    ManagerFixture f;
    // The two settings start opposite, so one run covers both directions of the flip and would
    // show a button wired to the other setting.
    GlobalData::SetIsMusic(true);
    GlobalData::SetIsSound(false);
    PagePerson* page = Open<PagePerson>(f, PageConfig::PagePerson);
    EXPECT_EQ(page->img_music->SpriteName(), "btn_music_open");
    EXPECT_EQ(page->img_sound->SpriteName(), "btn_sound_close");
    page->OnClick_music();
    page->OnClick_sound();
    EXPECT_FALSE(GlobalData::IsMusic());
    EXPECT_TRUE(GlobalData::IsSound());
    EXPECT_EQ(page->img_music->SpriteName(), "btn_music_close");
    EXPECT_EQ(page->img_sound->SpriteName(), "btn_sound_open");
}

TEST(PageNicknameChange, AConfirmedNameIsStoredWithoutMarkupAndTheProfileFollowsIt) {
    ManagerFixture f;
    PagePerson* person = Open<PagePerson>(f, PageConfig::PagePerson);
    // The popup opens over the profile, which is not closed, so `person` can be checked for the
    // new name after the confirmation.
    PageNicknameChange* popup = Open<PageNicknameChange>(f, PageConfig::PageNicknameChange);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->input_name->characterLimit, GlobalData::NicknameCharacters) << "the field allows what is stored";
    // Only the angle brackets are dropped, not the whole tag: "<b>王小明" becomes "b王小明".
    popup->input_name->SetText("<b>王小明");
    popup->OnClick_ok();
    EXPECT_EQ(GlobalData::Nickname(), "b王小明");
    EXPECT_EQ(person->text_nickname->GetText(), "b王小明");
    EXPECT_FALSE(PageManager::Instance()->GetPageIsActive(PageConfig::PageNicknameChange));

    // Blanks of any script: an input method's full-width space, zero-width spaces and joiners, a byte-order mark.
    for (const char* blank :
         {"", "  ", "<>", "\u3000\u3000\u3000", "\u200b\u200b", "\u3000 \ufeff\u200d", "\u00a0\t"}) {
        // The case "<>" has visible characters as typed but none once the brackets are gone, so
        // whether a name is blank must be judged on the stripped text.
        popup = Open<PageNicknameChange>(f, PageConfig::PageNicknameChange);
        popup->input_name->SetText(blank);
        popup->OnClick_ok();
        EXPECT_EQ(GlobalData::Nickname(), "b王小明") << "a name with nothing to show keeps the stored one: " << blank;
    }
}

TEST(HandbookItem, AUnitReachesHalfItsStageRoundedUpAndAManagerListsEachWayToGetIt) {
    // Halves round up: stage 5 gives 3 and stage 6 also gives 3, while stage 0 stays at 0.
    for (const auto& [stage, reached] : {std::pair{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}})
        EXPECT_EQ(HandbookItem::ReachedStage(stage), reached) << stage;
    // The ids are separated by commas and each gives one line, with a line break between lines but
    // none after the last. An id without a known way is printed itself in the coloured part.
    EXPECT_EQ(HandbookItem::SourceLines("1,2"),
              "通过<color=#ffaa00>刮刮乐</color>获得\n通过<color=#ffaa00>商城雇佣</color>获得");
    EXPECT_EQ(HandbookItem::SourceLines("9"), "通过<color=#ffaa00>9</color>获得") << "not a known way";
}

TEST(PageHandbook, TheGridHoldsEveryUnitLookAndEveryManagerAndEachTabHidesTheRest) {
    ManagerFixture f;
    const int units = static_cast<int>(FactoryUnitTable::Instance().Rows().size());
    const int managers = static_cast<int>(CarModelTable::Instance().Rows().size());
    // Units and managers share the same cells, three per unit. The managers must be fewer than the
    // cells, or the manager tab would have nothing to hide and the count below would prove little.
    ASSERT_GT(3 * units, managers);
    PageHandbook* page = Open<PageHandbook>(f, PageConfig::PageHandbook);
    ASSERT_NE(page, nullptr);
    // Counts active cells, because a tab switch hides the cells it does not need and leaves them
    // in `items`.
    const auto shown = [page] {
        return std::count_if(page->items.begin(), page->items.end(),
                             [](const auto& cell) { return cell->GetGameObject().ActiveSelf(); });
    };
    EXPECT_EQ(static_cast<int>(page->items.size()), 3 * units);
    EXPECT_EQ(shown(), 3 * units);
    page->OnClick_manager();
    EXPECT_EQ(shown(), managers);
    EXPECT_EQ(page->btn_manager->SpriteName(), "btn_e_click");
    // The first cell showed a unit a moment ago; the switch has refilled the same cell with the
    // first manager.
    HandbookItem& first = *page->items.front();
    EXPECT_EQ(first.img_icon->SpriteName(), "manager_p_1");
    f.Manager(1).SetCollectNum(1);
    // Asks for a redraw after the count was changed behind the page, so the cell can show manager
    // 1 as collected.
    page->UpdataUI_manager();
    EXPECT_EQ(first.text_handbook->GetText(), "m1");

    CloseAll(f);
    // The page was left on the manager tab, so finding the unit tab here shows that opening resets
    // it. Building the grid a second time would give 6 * units cells instead of 3 * units.
    page = Open<PageHandbook>(f, PageConfig::PageHandbook);
    EXPECT_EQ(page->curPage, PageHandbook::UnitPage) << "every opening shows the units";
    EXPECT_EQ(static_cast<int>(page->items.size()), 3 * units) << "built once";
}

} // namespace
